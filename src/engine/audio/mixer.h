#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"

namespace eng {

// Names a voice of one mixer. A stale id (its voice ended and the slot went to another sound)
// is simply ignored by every call.
struct VoiceId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: no voice
  bool valid() const { return generation != 0; }
  bool operator==(const VoiceId&) const = default;
};

struct PlayParams {
  int bus = 1;  // effects
  double volume_db = 0.0;
  double pitch = 1.0;
  double from_seconds = 0.0;
};

// The one mixer of the program. It runs on the main thread: the main loop plays, stops and
// changes voices, and the platform calls mix() to render what the device is about to need.
// Buses belong to the mixer, not to a scene, so the music level survives scene changes.
class Mixer {
 public:
  static constexpr int kMasterBus = 0;
  static constexpr int kEffectsBus = 1;
  static constexpr int kMusicBus = 2;
  static constexpr int kBusCount = 3;
  // A pitch outside this range is brought back into it: a pitch that keeps growing (the
  // pickup chimes rise with every pickup) must never turn into noise or a stalled voice.
  static constexpr double kMinPitch = 0.05;
  static constexpr double kMaxPitch = 8.0;
  static constexpr int kMaxVoices = 128;

  Mixer();

  // Bus levels in dB; kSilenceDb or less silences the bus. An unknown bus index does nothing
  // (and reads as 0 dB).
  void set_bus_db(int bus, double db);
  double bus_db(int bus) const;

  // Starts `source` and returns its voice; invalid when the source is empty or all voices are
  // busy. The voice belongs to the caller until stop() or release().
  VoiceId play(AudioSourcePtr source, const PlayParams& params = {});
  // Fire and forget: the voice frees itself when it ends.
  VoiceId play_one_shot(AudioSourcePtr source, const PlayParams& params = {});
  // Ends the voice (with a few milliseconds of fade so it does not click) and frees its id.
  void stop(VoiceId id);
  // The caller no longer needs the id; the voice plays on and frees itself when it ends.
  void release(VoiceId id);

  // True while the voice sounds; false after it ran out, was stopped, or for a stale id.
  bool is_playing(VoiceId id) const;
  // True once after a voice reached the end of its source by itself (never for a loop).
  bool take_finished(VoiceId id);

  void set_pitch(VoiceId id, double pitch);
  double pitch(VoiceId id) const;
  void set_volume_db(VoiceId id, double db);
  double volume_db(VoiceId id) const;
  void set_bus(VoiceId id, int bus);
  // Playback position in seconds within the source; a seek past the end of a one-time source
  // ends it, a seek on a looping source wraps into the loop.
  double position(VoiceId id) const;
  void seek(VoiceId id, double seconds);

  // Renders `frames` interleaved stereo frames into `out` (overwriting it) and moves every
  // voice on. The master output never leaves [-1, 1].
  void mix(float* out, int frames);
  // Moves every voice on as mix() would, for when there is no device to hear it: positions,
  // ends, fades and frees happen on the same frames, without making any sample.
  void advance(int frames);

  int active_voices() const;
  int64_t frames_mixed() const { return frames_mixed_; }

 private:
  struct VoiceState {
    AudioSourcePtr source;
    double pos = 0;  // in source frames
    double pitch = 1;
    double volume_db = 0;
    int bus = kEffectsBus;
    float gain = 0;  // gain reached at the end of the last block
    bool gain_set = false;
    bool playing = false;
    bool finished = false;
    bool owned = true;
    bool in_use = false;
    uint32_t generation = 1;
    int fade_left = -1;  // stopped voices fade out over this many frames, then vanish
  };
  static constexpr int kBlock = 256;
  static constexpr int kFadeFrames = 240;

  VoiceState* find(VoiceId id);
  const VoiceState* find(VoiceId id) const;
  void free_slot(uint32_t slot);
  float target_gain(const VoiceState& v) const;
  // Adds `frames` frames of `v` into `acc` (or only moves it on, when `acc` is null); returns
  // false once the voice has nothing left.
  bool render_voice(VoiceState& v, float* acc, int frames);
  // One block (at most kBlock frames) of every voice, playing and fading.
  void run_voices(float* acc, int frames);
  void fetch(const VoiceState& v, int64_t first, int count);
  void limit(float* buf, int frames);

  std::vector<VoiceState> voices_;
  std::vector<uint32_t> free_slots_;
  std::vector<VoiceState> fading_;
  std::array<double, kBusCount> bus_db_{};
  std::vector<float> scratch_;
  float limiter_env_ = 0;
  int64_t frames_mixed_ = 0;
};

Mixer& mixer();

// An owner's grip on one voice, for the player objects of a scene: it keeps the settings
// between plays, restarts cleanly, and stops its sound when it goes away. The mixer must
// outlive it.
class Voice {
 public:
  explicit Voice(Mixer& m = mixer()) : mixer_(&m) {}
  ~Voice() { stop(); }
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  Voice(Voice&& other) noexcept;
  Voice& operator=(Voice&& other) noexcept;

  void set_source(AudioSourcePtr source) { source_ = std::move(source); }
  const AudioSourcePtr& source() const { return source_; }
  // Starts from `from_seconds`, replacing a sound that is still playing.
  void play(double from_seconds = 0.0);
  void stop();
  bool is_playing() const;
  // Polled by the owner each frame: true once after the sound reached its end by itself.
  bool poll_finished();

  void set_pitch(double pitch);
  double pitch() const { return pitch_; }
  void set_volume_db(double db);
  double volume_db() const { return volume_db_; }
  void set_bus(int bus);
  int bus() const { return bus_; }
  // Position in seconds while playing; otherwise where the last play stopped or ended.
  double position() const;
  void seek(double seconds);

 private:
  Mixer* mixer_;
  AudioSourcePtr source_;
  VoiceId id_;
  double pitch_ = 1.0;
  double volume_db_ = 0.0;
  int bus_ = Mixer::kEffectsBus;
  double last_position_ = 0.0;
};

}  // namespace eng
