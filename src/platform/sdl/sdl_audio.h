#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

namespace eng::sdl {

// The sound device. The main loop calls pump() once per frame; it mixes just enough to keep
// the device queue a little ahead of playback, so the device thread only ever drains samples
// that the main thread made. Without a device (--mute, or none could be opened) the mixer
// still moves on with time, so positions, finishes and one-shot frees happen as they would.
class SdlAudio {
 public:
  // Keep this much audio queued: enough to ride out a slow frame, little enough that a
  // sound still starts with the thing that caused it.
  static constexpr double kTargetSeconds = 0.065;

  // Nanoseconds on a clock that only goes forward; the muted pump follows it.
  using Clock = std::function<int64_t()>;
  static int64_t steady_ns();

  explicit SdlAudio(eng::Mixer& mixer = eng::mixer(), Clock clock = steady_ns);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device (48 kHz, float, stereo) unless `mute`. Returns whether a device plays;
  // a device that cannot be opened is reported once on stderr and the game runs muted.
  bool open(bool mute);
  void close();
  bool has_device() const { return device_ != 0; }
  // SDL's id of the open device, 0 without one.
  uint32_t device_id() const { return device_; }

  // Once per frame. With a device: tops the queue up to kTargetSeconds. Muted: advances the
  // mixer by the clock's time since the last pump.
  void pump();
  // Muted only: advances the mixer by exactly `seconds` (for a virtual clock); with a device
  // it is the same as pump().
  void pump_for(double seconds);
  double queued_seconds() const;

 private:
  void advance_muted(double seconds);

  eng::Mixer& mixer_;
  Clock clock_;
  uint32_t device_ = 0;
  bool subsystem_ = false;
  bool clock_started_ = false;
  int64_t last_tick_ns_ = 0;
  double owed_frames_ = 0;
  std::vector<float> buffer_;
};

// Reads a WAV (through SDL) or an OGG Vorbis file into 48 kHz stereo floats; nullopt, with
// one line on stderr naming the file, when it cannot. Fits eng::SoundLibrary::set_decoder.
std::optional<eng::Sample> load_sound_file(const std::string& path);

}  // namespace eng::sdl
