/*
 * Mixes playing sources into one stereo stream. play() fills a slot in voices_, and mix() walks
 * the slots in blocks of up to kBlock frames: render_voice() resamples and adds a voice,
 * run_voices() retires those that ended, and limit() applies the master level and the ceiling to
 * the sum. stop() copies a sounding voice to fading_, so its slot is free at once while the tail
 * dies away. Callers hold ids instead of pointers, and an id works only while its generation
 * matches its slot. Voice wraps one such id and keeps its settings between plays.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

constexpr double kMaxVolumeDb = 24.0;
// Soft limiter: unity below the knee, then a smooth bend that never passes the ceiling.
constexpr float kLimiterKnee = 0.6f;
constexpr float kLimiterCeiling = 0.98f;

double sane_pitch(double pitch) {
  // NaN would pass through clamp unchanged, so it is caught first. The result is never zero, which
  // render_voice() relies on when it divides by the pitch.
  if (!std::isfinite(pitch)) return 1.0;
  return std::clamp(pitch, Mixer::kMinPitch, Mixer::kMaxPitch);
}

double sane_db(double db) {
  if (std::isnan(db)) return kSilenceDb;
  return std::min(db, kMaxVolumeDb);
}

// A source whose loop range fails this test plays once instead. seek(), fetch() and render_voice()
// take remainders by the loop length, so it must be at least one frame.
bool valid_loop(const AudioSource& s) {
  return s.loops() && s.loop_start() >= 0 && s.loop_end() <= s.frames() &&
         s.loop_end() - s.loop_start() >= 1;
}

}  // namespace

Mixer::Mixer() {
  bus_db_.fill(0.0);
  // Room for 5120 frames. A full block at pitch 8 needs at most 2042, so fetch() does not allocate
  // while mixing.
  scratch_.reserve(kBlock * 2 * 20);
}

Mixer& mixer() {
  static Mixer m;
  return m;
}

void Mixer::set_bus_db(int bus, double db) {
  if (bus < 0 || bus >= kBusCount) return;
  bus_db_[size_t(bus)] = sane_db(db);
}

double Mixer::bus_db(int bus) const {
  if (bus < 0 || bus >= kBusCount) return 0.0;
  return bus_db_[size_t(bus)];
}

Mixer::VoiceState* Mixer::find(VoiceId id) {
  if (!id.valid() || id.slot >= voices_.size()) return nullptr;
  VoiceState& v = voices_[id.slot];
  return v.in_use && v.generation == id.generation ? &v : nullptr;
}

const Mixer::VoiceState* Mixer::find(VoiceId id) const {
  return const_cast<Mixer*>(this)->find(id);
}

void Mixer::free_slot(uint32_t slot) {
  VoiceState& v = voices_[slot];
  v.source.reset();
  v.in_use = false;
  v.playing = false;
  // Bumping the generation makes ids already handed out stale. Zero is skipped on wraparound
  // because it means "no voice".
  if (++v.generation == 0) v.generation = 1;
  free_slots_.push_back(slot);
}

VoiceId Mixer::play(AudioSourcePtr source, const PlayParams& params) {
  if (!source || source->frames() <= 0) return {};
  uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else if (voices_.size() < kMaxVoices) {
    slot = uint32_t(voices_.size());
    voices_.emplace_back();
  } else {
    return {};
  }
  VoiceState& v = voices_[slot];
  // The generation must survive the reset; starting again at 1 could make an old id for this slot
  // match the new sound.
  const uint32_t gen = v.generation;
  v = VoiceState{};
  v.generation = gen;
  v.source = std::move(source);
  v.pitch = sane_pitch(params.pitch);
  v.volume_db = sane_db(params.volume_db);
  v.bus = (params.bus >= 0 && params.bus < kBusCount) ? params.bus : kEffectsBus;
  v.in_use = true;
  v.playing = true;
  VoiceId id{slot, gen};
  // Goes through seek() so that a start past the end is clamped or wrapped; it needs the source
  // and in_use set above.
  seek(id, params.from_seconds);
  return id;
}

VoiceId Mixer::play_one_shot(AudioSourcePtr source, const PlayParams& params) {
  VoiceId id = play(std::move(source), params);
  release(id);
  return id;
}

void Mixer::stop(VoiceId id) {
  VoiceState* v = find(id);
  if (!v) return;
  // A voice that has not been rendered yet, or is at zero gain, has nothing to fade. Beyond 32
  // tails the oldest is cut short.
  if (v->playing && v->gain_set && v->gain > 0.0f) {
    if (fading_.size() >= 32) fading_.erase(fading_.begin());
    VoiceState tail = *v;
    tail.fade_left = kFadeFrames;
    fading_.push_back(std::move(tail));
  }
  free_slot(id.slot);
}

void Mixer::release(VoiceId id) {
  VoiceState* v = find(id);
  if (!v) return;
  v->owned = false;
  // A voice that has already ended will not pass through run_voices() again, so its slot has to be
  // freed here.
  if (!v->playing) free_slot(id.slot);
}

bool Mixer::is_playing(VoiceId id) const {
  const VoiceState* v = find(id);
  return v && v->playing;
}

bool Mixer::take_finished(VoiceId id) {
  VoiceState* v = find(id);
  if (!v || !v->finished) return false;
  v->finished = false;
  return true;
}

void Mixer::set_pitch(VoiceId id, double pitch) {
  if (VoiceState* v = find(id)) v->pitch = sane_pitch(pitch);
}

double Mixer::pitch(VoiceId id) const {
  const VoiceState* v = find(id);
  return v ? v->pitch : 1.0;
}

void Mixer::set_volume_db(VoiceId id, double db) {
  if (VoiceState* v = find(id)) v->volume_db = sane_db(db);
}

double Mixer::volume_db(VoiceId id) const {
  const VoiceState* v = find(id);
  return v ? v->volume_db : 0.0;
}

void Mixer::set_bus(VoiceId id, int bus) {
  if (bus < 0 || bus >= kBusCount) return;
  if (VoiceState* v = find(id)) v->bus = bus;
}

double Mixer::position(VoiceId id) const {
  const VoiceState* v = find(id);
  return v ? v->pos / kMixRate : 0.0;
}

void Mixer::seek(VoiceId id, double seconds) {
  VoiceState* v = find(id);
  if (!v) return;
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  const AudioSource& src = *v->source;
  double pos = seconds * kMixRate;
  if (valid_loop(src)) {
    const double ls = double(src.loop_start()), le = double(src.loop_end());
    // With a loop from frame 100 to 300, a seek to frame 750 is 450 past the end; 450 mod 200 is
    // 50, so it lands on frame 150.
    if (pos >= le) pos = ls + std::fmod(pos - le, le - ls);
  } else if (pos >= double(src.frames())) {
    pos = double(src.frames());
  }
  v->pos = pos;
  if (!v->playing && !valid_loop(src) && pos < double(src.frames())) {
    // Seeking a voice that ran out back into its sound plays it again.
    v->playing = true;
    v->finished = false;
  }
}

int Mixer::active_voices() const {
  int n = 0;
  for (const VoiceState& v : voices_)
    n += v.in_use && v.playing;
  return n;
}

float Mixer::target_gain(const VoiceState& v) const {
  double g = db_to_linear(v.volume_db);
  // The master level is left out because limit() applies it to the whole sum; a voice on the
  // master bus would otherwise get it twice.
  if (v.bus != kMasterBus) g *= db_to_linear(bus_db_[size_t(v.bus)]);
  return float(g);
}

// Fills scratch_ with consecutive source frames, unrolling the loop as often as needed. Past the
// end of a one-time source it writes silence, which gives the interpolation a neighbour for the
// last frame.
void Mixer::fetch(const VoiceState& v, int64_t first, int count) {
  const AudioSource& src = *v.source;
  const bool loops = valid_loop(src);
  const int64_t ls = src.loop_start(), le = src.loop_end();
  const int64_t limit = loops ? le : src.frames();
  scratch_.resize(size_t(count) * 2);
  float* out = scratch_.data();
  int64_t k = first;
  int done = 0;
  while (done < count) {
    if (loops && k >= le) k = ls + (k - le) % (le - ls);
    if (k < 0 || k >= limit) {
      std::fill(out + size_t(done) * 2, out + size_t(count) * 2, 0.0f);
      break;
    }
    const int take = int(std::min<int64_t>(count - done, limit - k));
    src.read(k, take, out + size_t(done) * 2);
    done += take;
    k += take;
  }
}

bool Mixer::render_voice(VoiceState& v, float* acc, int frames) {
  const AudioSource& src = *v.source;
  const bool loops = valid_loop(src);
  const double len = double(src.frames());
  const double step = v.pitch;
  int n = frames;
  bool ends = false;
  if (!loops) {
    const double left = (len - v.pos) / step;  // output frames until the source runs out
    if (left <= 0) {
      n = 0;
      ends = true;
    } else if (left <= n) {
      // Rounded up so the last fraction of the source is heard: 100 frames left at pitch 1.5 is
      // 66.7, so 67 output frames are made.
      n = int(std::ceil(left));
      ends = true;
    }
  }
  const bool fading = v.fade_left >= 0;
  if (fading && v.fade_left <= n) {
    n = v.fade_left;
    ends = true;
  }

  const float target = target_gain(v);
  // The first block starts right at the target. Later changes ramp across a block, since a sudden
  // step in gain would click.
  if (!v.gain_set) {
    v.gain = target;
    v.gain_set = true;
  }
  const float g0 = v.gain;
  // Scaling by the share of the fade that remains gives a straight line over several blocks: after
  // 100 of 240 frames the gain is 140/240, after 200 it is 40/240 of the start.
  const float g1 = fading ? g0 * float(v.fade_left - n) / float(std::max(1, v.fade_left)) : target;

  // With a null acc or a silent voice only the sampling is skipped; the gain, fade and position
  // below still move.
  if (acc && n > 0 && (g0 > 0.0f || g1 > 0.0f)) {
    const int64_t base = int64_t(std::floor(v.pos));
    double p = v.pos - double(base);
    // Each output frame blends source frames j and j + 1, hence the 2. From 0.25 at pitch 1.5,
    // four frames end at 4.75, which reads frames 4 and 5, so 6 are fetched.
    const int need = int(std::floor(p + double(n - 1) * step)) + 2;
    fetch(v, base, need);
    const float* s = scratch_.data();
    const float dg = (g1 - g0) / float(n);
    float g = g0;
    for (int i = 0; i < n; ++i) {
      const int j = int(p);
      const float f = float(p - double(j));
      const float* a = s + size_t(j) * 2;
      g += dg;
      acc[2 * i] += (a[0] + (a[2] - a[0]) * f) * g;
      acc[2 * i + 1] += (a[1] + (a[3] - a[1]) * f) * g;
      p += step;
    }
  }
  v.gain = g1;
  if (fading) v.fade_left -= n;

  v.pos += double(n) * step;
  if (loops) {
    const double ls = double(src.loop_start()), le = double(src.loop_end());
    // One block can step over a short loop several times, so the overshoot is reduced by a
    // remainder, not a single subtraction.
    if (v.pos >= le) v.pos = ls + std::fmod(v.pos - le, le - ls);
  } else if (v.pos >= len) {
    v.pos = len;
  }
  return !ends;
}

void Mixer::limit(float* buf, int frames) {
  // Instant attack, ~120 ms release; the envelope is never below the current peak, so the
  // bent gain keeps every sample under the ceiling.
  static const float release = float(std::exp(-1.0 / (0.12 * kMixRate)));
  const float master = float(db_to_linear(bus_db_[kMasterBus]));
  float env = limiter_env_;
  for (int i = 0; i < frames; ++i) {
    float l = buf[2 * i] * master, r = buf[2 * i + 1] * master;
    // Must come before the envelope: infinity would stay there through every release step and hold
    // the gain at zero.
    if (!std::isfinite(l)) l = 0.0f;
    if (!std::isfinite(r)) r = 0.0f;
    const float peak = std::max(std::fabs(l), std::fabs(r));
    env = std::max(peak, env * release);
    float gain = 1.0f;
    if (env > kLimiterKnee) {
      const float room = kLimiterCeiling - kLimiterKnee;
      // At an envelope of 0.98 the bend gives 0.6 + 0.38 * tanh(1), about 0.889, so the gain is
      // about 0.907.
      gain = (kLimiterKnee + room * std::tanh((env - kLimiterKnee) / room)) / env;
    }
    buf[2 * i] = l * gain;
    buf[2 * i + 1] = r * gain;
  }
  limiter_env_ = env < 1e-9f ? 0.0f : env;
}

void Mixer::run_voices(float* acc, int frames) {
  for (uint32_t slot = 0; slot < voices_.size(); ++slot) {
    VoiceState& v = voices_[slot];
    if (!v.in_use || !v.playing) continue;
    if (!render_voice(v, acc, frames)) {
      v.playing = false;
      v.finished = true;
      // An owned voice keeps its slot after ending, so take_finished() can still report it, until
      // stop() or release().
      if (!v.owned) free_slot(slot);
    }
  }
  for (size_t i = 0; i < fading_.size();) {
    if (render_voice(fading_[i], acc, frames) && fading_[i].fade_left > 0) {
      ++i;
    } else {
      fading_.erase(fading_.begin() + std::ptrdiff_t(i));
    }
  }
}

void Mixer::mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + size_t(frames) * 2, 0.0f);
  for (int done = 0; done < frames; done += kBlock)
    run_voices(out + size_t(done) * 2, std::min(kBlock, frames - done));
  // The limiter runs once over the finished sum, since its envelope has to see all voices
  // together.
  limit(out, frames);
  frames_mixed_ += frames;
}

void Mixer::advance(int frames) {
  if (frames <= 0) return;
  // The same blocks as mix(), so every voice ends, fades and frees on the very frame it would
  // have; only the samples are not made. Nothing was heard, so the limiter lets go as it does
  // through silence.
  for (int done = 0; done < frames; done += kBlock)
    run_voices(nullptr, std::min(kBlock, frames - done));
  static const double release_per_frame = -1.0 / (0.12 * kMixRate);
  // The per-frame release raised to the number of frames: 5760 frames scale the envelope by
  // exp(-1), about 0.37.
  limiter_env_ *= float(std::exp(release_per_frame * double(frames)));
  if (limiter_env_ < 1e-9f) limiter_env_ = 0.0f;
  frames_mixed_ += frames;
}

// --- Voice -----------------------------------------------------------------

Voice::Voice(Voice&& other) noexcept
    : mixer_(other.mixer_),
      source_(std::move(other.source_)),
      id_(other.id_),
      pitch_(other.pitch_),
      volume_db_(other.volume_db_),
      bus_(other.bus_),
      last_position_(other.last_position_) {
  // Exactly one Voice may hold the id; otherwise the moved-from object's destructor would stop the
  // sound.
  other.id_ = {};
}

Voice& Voice::operator=(Voice&& other) noexcept {
  if (this != &other) {
    // The old id is about to be overwritten, and its voice could no longer be stopped through this
    // object.
    stop();
    mixer_ = other.mixer_;
    source_ = std::move(other.source_);
    id_ = other.id_;
    pitch_ = other.pitch_;
    volume_db_ = other.volume_db_;
    bus_ = other.bus_;
    last_position_ = other.last_position_;
    other.id_ = {};
  }
  return *this;
}

void Voice::play(double from_seconds) {
  stop();
  id_ = mixer_->play(source_, PlayParams{bus_, volume_db_, pitch_, from_seconds});
  last_position_ = mixer_->position(id_);
}

void Voice::stop() {
  if (!id_.valid()) return;
  // Read before the mixer frees the voice; afterwards the stale id would report 0.
  last_position_ = mixer_->position(id_);
  mixer_->stop(id_);
  id_ = {};
}

bool Voice::is_playing() const {
  return mixer_->is_playing(id_);
}

bool Voice::poll_finished() {
  return mixer_->take_finished(id_);
}

void Voice::set_pitch(double pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, Mixer::kMinPitch, Mixer::kMaxPitch) : 1.0;
  mixer_->set_pitch(id_, pitch_);
}

void Voice::set_volume_db(double db) {
  // Kept without the mixer's upper cap, so volume_db() can return more than the level actually
  // played.
  volume_db_ = std::isnan(db) ? kSilenceDb : db;
  mixer_->set_volume_db(id_, volume_db_);
}

void Voice::set_bus(int bus) {
  if (bus < 0 || bus >= Mixer::kBusCount) return;
  bus_ = bus;
  mixer_->set_bus(id_, bus);
}

double Voice::position() const {
  return id_.valid() ? mixer_->position(id_) : last_position_;
}

void Voice::seek(double seconds) {
  if (id_.valid()) {
    mixer_->seek(id_, seconds);
  } else {
    // Without a voice this only changes what position() reports; play() starts from its own
    // argument.
    last_position_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
  }
}

}  // namespace eng
