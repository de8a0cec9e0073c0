/*
 * Converts between decibels and linear gain, and implements Sample, an in-memory stereo source
 * whose positions count frames of two floats each.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

double db_to_linear(double db) {
  if (!(db > kSilenceDb)) return 0.0;  // also catches NaN
  return std::pow(10.0, db / 20.0);
}

double linear_to_db(double gain) {
  if (!(gain > 0.0)) return kSilenceDb;
  return std::max(kSilenceDb, 20.0 * std::log10(gain));
}

Sample::Sample(std::vector<float> interleaved_stereo) : data_(std::move(interleaved_stereo)) {
  // An odd trailing float has no partner channel and is dropped, so data_ holds whole frames.
  if (data_.size() % 2) data_.pop_back();
  loop_end_ = frames();
}

Sample Sample::from_mono(const std::vector<float>& mono) {
  std::vector<float> st(mono.size() * 2);
  for (size_t i = 0; i < mono.size(); ++i)
    st[2 * i] = st[2 * i + 1] = mono[i];
  return Sample(std::move(st));
}

void Sample::read(int64_t start, int count, float* out) const {
  if (count <= 0) return;
  std::memcpy(out, data_.data() + size_t(start) * 2, size_t(count) * 2 * sizeof(float));
}

void Sample::set_loop(int64_t start, int64_t end) {
  start = std::clamp<int64_t>(start, 0, frames());
  end = std::clamp<int64_t>(end, 0, frames());
  // Clamping can empty the range: on a 1000-frame sample, 1500 to 2000 becomes 1000 to 1000, which
  // turns looping off.
  if (end - start < 1) {
    loop_ = false;
    return;
  }
  loop_ = true;
  loop_start_ = start;
  loop_end_ = end;
}

}  // namespace eng
