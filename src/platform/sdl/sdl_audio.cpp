/*
 * Decodes sound files to stereo floats at the mix rate and feeds the mixer's output to an SDL
 * queue. A file goes through load_sound_file to the WAV or Ogg reader, then convert, then resample
 * if its rate differs. SdlAudio works in one of two states, told apart by device_: with a device,
 * pump() fills the queue; without one, the mixer is advanced by elapsed time. A device that fails
 * while playing moves the object from the first state to the second.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng::sdl {

namespace {

// One frame is a left and a right float, 8 bytes.
constexpr int kFrameBytes = 2 * int(sizeof(float));

// Stereo `in` at `rate` -> kMixRate, by Catmull-Rom interpolation.
std::vector<float> resample(const std::vector<float>& in, int rate) {
  const int64_t n_in = int64_t(in.size() / 2);
  // Half a second at 44100 Hz is 22050 frames and becomes 22050 * 48000 / 44100 = 24000. The floor
  // of 1 keeps a very short sound from vanishing.
  const int64_t n_out = std::max<int64_t>(1, n_in * eng::kMixRate / rate);
  std::vector<float> out(size_t(n_out) * 2);
  // The curve reads one frame before and two after the current one; clamping repeats the end
  // frames there. It needs at least one input frame, which convert() checks first.
  auto at = [&](int64_t i, int ch) {
    return in[size_t(std::clamp<int64_t>(i, 0, n_in - 1)) * 2 + size_t(ch)];
  };
  const double step = double(rate) / eng::kMixRate;
  for (int64_t o = 0; o < n_out; ++o) {
    // Computed from o each time, so rounding errors do not add up. From 44100 Hz the step is
    // 0.91875: output frame 2 falls at 1.8375, giving i = 1 and t = 0.8375.
    const double p = double(o) * step;
    const int64_t i = int64_t(p);
    const float t = float(p - double(i));
    for (int ch = 0; ch < 2; ++ch) {
      const float y0 = at(i - 1, ch), y1 = at(i, ch), y2 = at(i + 1, ch), y3 = at(i + 2, ch);
      // The cubic passes through the samples themselves: t = 0 gives y1, and at t = 1 the terms
      // add up to y2.
      const float a = -0.5f * y0 + 1.5f * y1 - 1.5f * y2 + 0.5f * y3;
      const float b = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
      const float c = -0.5f * y0 + 0.5f * y2;
      out[size_t(o) * 2 + size_t(ch)] = ((a * t + b) * t + c) * t + y1;
    }
  }
  return out;
}

// Any PCM SDL understands, any rate, any channel count -> 48 kHz float stereo.
std::optional<eng::Sample> convert(const uint8_t* data, size_t bytes, SDL_AudioFormat format,
                                   int channels, int rate, const std::string& what) {
  if (channels < 1 || rate < 1000 || rate > 384000) {
    std::fprintf(stderr, "sound: %s has %d channels at %d Hz; not used\n", what.c_str(), channels,
                 rate);
    return std::nullopt;
  }
  // Keep the front pair of a surround file; SDL's stream wants 1, 2, 4 or 6 channels.
  std::vector<uint8_t> front;
  // With six 16-bit channels a frame is 12 bytes, of which the first 4 are kept. The division for
  // n drops an incomplete frame at the end.
  if (channels > 2) {
    const int sample_bytes = SDL_AUDIO_BITSIZE(format) / 8;
    const size_t frame_in = size_t(sample_bytes) * size_t(channels);
    const size_t n = bytes / frame_in;
    front.resize(n * size_t(sample_bytes) * 2);
    for (size_t i = 0; i < n; ++i) {
      SDL_memcpy(front.data() + i * size_t(sample_bytes) * 2, data + i * frame_in,
                 size_t(sample_bytes) * 2);
    }
    // data now points into front, which therefore has to live until the stream has taken the
    // bytes.
    data = front.data();
    bytes = front.size();
    channels = 2;
  }
  // SDL converts the sample format and channels; the rate change is ours, since SDL's
  // stream resampler drops part of the end of a short sound.
  SDL_AudioStream* stream =
      SDL_NewAudioStream(format, Uint8(channels), rate, AUDIO_F32SYS, 2, rate);
  if (!stream) {
    std::fprintf(stderr, "sound: cannot convert %s: %s\n", what.c_str(), SDL_GetError());
    return std::nullopt;
  }
  std::vector<float> out;
  // Without the flush the stream could hold back the tail of the sound.
  if (SDL_AudioStreamPut(stream, data, int(bytes)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
    // The converter hands its output over in pieces; keep asking until it is empty.
    for (int avail; (avail = SDL_AudioStreamAvailable(stream)) > 0;) {
      const size_t have = out.size();
      // Grown to the size announced, then cut to what really arrived, so no unwritten floats
      // remain. The break on an error or an empty read keeps the loop from spinning.
      out.resize(have + size_t(avail) / sizeof(float));
      const int got = SDL_AudioStreamGet(stream, out.data() + have, avail);
      out.resize(have + (got > 0 ? size_t(got) / sizeof(float) : 0));
      if (got <= 0) break;
    }
  }
  SDL_FreeAudioStream(stream);
  if (out.size() < 2) {
    std::fprintf(stderr, "sound: %s holds no audio; not used\n", what.c_str());
    return std::nullopt;
  }
  if (rate != eng::kMixRate) out = resample(out, rate);
  return eng::Sample(std::move(out));
}

std::optional<eng::Sample> load_wav(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
    std::fprintf(stderr, "sound: cannot read %s: %s\n", path.c_str(), SDL_GetError());
    return std::nullopt;
  }
  auto s = convert(buf, len, spec.format, spec.channels, spec.freq, path);
  // convert() returns its own floats, so SDL's buffer can go whether or not it succeeded.
  SDL_FreeWAV(buf);
  return s;
}

std::optional<eng::Sample> load_ogg(const std::string& path) {
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  // The result counts frames, not single samples, hence the factor of channels in the byte size
  // below. The decoder allocates pcm with malloc, so it is released with free.
  const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &pcm);
  if (frames <= 0 || !pcm) {
    std::free(pcm);
    std::fprintf(stderr, "sound: %s is not a readable Ogg Vorbis file\n", path.c_str());
    return std::nullopt;
  }
  auto s = convert(reinterpret_cast<const uint8_t*>(pcm),
                   size_t(frames) * size_t(channels) * sizeof(short), AUDIO_S16SYS, channels, rate,
                   path);
  std::free(pcm);
  return s;
}

}  // namespace

std::optional<eng::Sample> load_sound_file(const std::string& path) {
  // The extension alone picks the reader, in upper or lower case; the contents are not looked at
  // here.
  const auto dot = path.find_last_of('.');
  std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
  for (char& c : ext)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "wav") return load_wav(path);
  if (ext == "ogg") return load_ogg(path);
  std::fprintf(stderr, "sound: %s is neither .wav nor .ogg; not used\n", path.c_str());
  return std::nullopt;
}

int64_t SdlAudio::steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The mixer is held by reference and must outlive this object.
SdlAudio::SdlAudio(eng::Mixer& mixer, Clock clock) : mixer_(mixer), clock_(std::move(clock)) {}

SdlAudio::~SdlAudio() {
  close();
}

bool SdlAudio::open(bool mute) {
  // Opening again starts afresh: the old device goes, and the muted clock and its fraction of a
  // frame are reset.
  close();
  clock_started_ = false;
  owed_frames_ = 0;
  if (mute) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio system (%s); playing muted\n", SDL_GetError());
    return false;
  }
  // Remembered so that close() gives back SDL's counted subsystem exactly once.
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = eng::kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = nullptr;  // queued: the device thread only drains what pump() made
  SDL_AudioSpec have{};
  // With no changes allowed (the last 0), SDL converts for the hardware itself, so the queue takes
  // exactly the format in want.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    std::fprintf(stderr, "sound: cannot open an audio device (%s); playing muted\n",
                 SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  // SDL opens devices paused. Filling the queue before unpausing gives playback something to start
  // on.
  pump();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
}

double SdlAudio::queued_seconds() const {
  if (device_ == 0) return 0.0;
  return double(SDL_GetQueuedAudioSize(device_)) / kFrameBytes / eng::kMixRate;
}

void SdlAudio::pump() {
  if (device_ == 0) {
    const int64_t t = clock_();
    // The first muted pump only notes the time; there is no earlier reading to measure from.
    if (!clock_started_) {
      clock_started_ = true;
      last_tick_ns_ = t;
      return;
    }
    const double dt = double(t - last_tick_ns_) * 1e-9;
    last_tick_ns_ = t;
    advance_muted(dt);
    return;
  }
  const int queued = int(SDL_GetQueuedAudioSize(device_) / kFrameBytes);
  const int target = int(kTargetSeconds * eng::kMixRate);
  // The target is about 3120 frames: with 1000 still queued, about 2120 are mixed now. A full
  // queue mixes nothing.
  const int want = target - queued;
  if (want <= 0) return;
  buffer_.resize(size_t(want) * 2);
  mixer_.mix(buffer_.data(), want);
  if (SDL_QueueAudio(device_, buffer_.data(), Uint32(want * kFrameBytes)) != 0) {
    std::fprintf(stderr, "sound: the device refused audio (%s); playing muted\n", SDL_GetError());
    // Clearing the device sends later pumps down the muted branch, whose clock starts at the next
    // call.
    close();
  }
}

void SdlAudio::pump_for(double seconds) {
  // A real device sets its own pace, so `seconds` is ignored here.
  if (device_ != 0) {
    pump();
    return;
  }
  advance_muted(seconds);
}

void SdlAudio::advance_muted(double seconds) {
  // A hitch of more than a second is not worth catching up on frame by frame.
  if (!(seconds > 0)) return;
  // The mixer takes whole frames, so the fraction is carried over. Steps of 1/256 s are worth
  // 187.5 frames each and advance it by 187, then 188.
  owed_frames_ += std::min(seconds, 1.0) * eng::kMixRate;
  const int frames = int(owed_frames_);
  owed_frames_ -= frames;
  mixer_.advance(frames);
}

}  // namespace eng::sdl
