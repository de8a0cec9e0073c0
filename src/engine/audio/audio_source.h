#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

// Everything the mixer plays runs at this rate, as interleaved stereo floats.
inline constexpr int kMixRate = 48000;
// A level at or below this is silence, not merely quiet.
inline constexpr double kSilenceDb = -80.0;

// Linear gain of a level in dB: 0 dB is 1, -6 dB about a half, kSilenceDb or less exactly 0.
double db_to_linear(double db);
// Level in dB of a linear gain; 0 or less gives kSilenceDb.
double linear_to_db(double gain);

// Something a voice can play: stereo frames at kMixRate that can be read at any position, so a
// player can seek and the mixer can resample without the source keeping any state. A looping
// source repeats [loop_start, loop_end) after reaching loop_end.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual int64_t frames() const = 0;
  virtual bool loops() const { return false; }
  virtual int64_t loop_start() const { return 0; }
  virtual int64_t loop_end() const { return frames(); }
  // Writes `count` interleaved stereo frames starting at frame `start` into `out`. Callers keep
  // 0 <= start and start + count <= frames().
  virtual void read(int64_t start, int count, float* out) const = 0;

  double length_seconds() const { return double(frames()) / kMixRate; }
};

// Stereo PCM held in memory.
class Sample final : public AudioSource {
 public:
  Sample() = default;
  explicit Sample(std::vector<float> interleaved_stereo);
  // Duplicates a mono signal into both channels.
  static Sample from_mono(const std::vector<float>& mono);

  int64_t frames() const override { return int64_t(data_.size() / 2); }
  bool loops() const override { return loop_; }
  int64_t loop_start() const override { return loop_start_; }
  int64_t loop_end() const override { return loop_end_; }
  void read(int64_t start, int count, float* out) const override;

  // Repeats [start, end) once playback reaches `end`; the range is clamped to the sample and
  // a loop shorter than one frame is refused.
  void set_loop(int64_t start, int64_t end);
  void set_loop_all() { set_loop(0, frames()); }
  void clear_loop() { loop_ = false; }

  const std::vector<float>& data() const { return data_; }
  float left(int64_t frame) const { return data_[size_t(frame) * 2]; }
  float right(int64_t frame) const { return data_[size_t(frame) * 2 + 1]; }

 private:
  std::vector<float> data_;
  bool loop_ = false;
  int64_t loop_start_ = 0;
  int64_t loop_end_ = 0;
};

using AudioSourcePtr = std::shared_ptr<const AudioSource>;

}  // namespace eng
