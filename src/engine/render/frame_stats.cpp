/*
 * Gathers frame times and drawing counts while the game runs and boils them down to one line of
 * text. The first skip_ frames are left out of both. add_frame() advances the frame counter that
 * add_drawing() checks, so a frame's time has to be added before its drawing counts.
 */
#include "engine/render/frame_stats.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace eng {

void FrameStats::add_frame(double ms, double busy_ms) {
  if (seen_++ < skip_) return;
  times_ms_.push_back(float(ms));
  busy_ms_.push_back(float(busy_ms));
}

void FrameStats::add_drawing(uint64_t draw_calls, uint64_t target_switches) {
  // With skip_ at 2, the third add_frame() is the first one recorded and leaves seen_ at 3, so its
  // drawing counts pass here too.
  if (seen_ <= skip_) return;
  ++drawn_;
  draw_calls_ += draw_calls;
  target_switches_ += target_switches;
}

FrameStats::Summary FrameStats::summary() const {
  Summary s;
  s.frames = times_ms_.size();
  s.frames_drawn = drawn_;
  if (drawn_ > 0) {
    s.draw_calls = double(draw_calls_) / double(drawn_);
    s.target_switches = double(target_switches_) / double(drawn_);
  }
  // The ranks and back() below need at least one time.
  if (times_ms_.empty()) return s;
  // Nearest rank: the smallest time that at least p of the frames do not exceed.
  auto rank = [](const std::vector<float>& v, double p) {
    // For 150 frames and p 0.99 the product is 148.5, so i is 149 and the value at index 148 is
    // taken. The clamp keeps the index inside the vector.
    const size_t i = size_t(std::ceil(p * double(v.size())));
    return double(v[std::clamp<size_t>(i, 1, v.size()) - 1]);
  };
  // Sorting works on copies, as the method is const. Busy and total times are sorted apart, so
  // their percentiles may come from different frames.
  std::vector<float> busy = busy_ms_;
  std::sort(busy.begin(), busy.end());
  s.busy_median_ms = rank(busy, 0.5);
  s.busy_p99_ms = rank(busy, 0.99);
  std::vector<float> sorted = times_ms_;
  std::sort(sorted.begin(), sorted.end());
  s.median_ms = rank(sorted, 0.5);
  s.p99_ms = rank(sorted, 0.99);
  s.max_ms = sorted.back();
  s.over_budget =
      uint64_t(std::count_if(sorted.begin(), sorted.end(), [](float t) { return t > kBudgetMs; }));
  return s;
}

std::string FrameStats::report() const {
  const Summary s = summary();
  return fmt::format(
      "frame-stats: frames {}, median {:.2f} ms, p99 {:.2f} ms, max {:.2f} ms, over {:.0f} ms {}, "
      "drawn {}, draw calls {:.1f}, target switches {:.1f} per drawn frame, busy median {:.2f} ms, "
      "p99 {:.2f} ms",
      s.frames, s.median_ms, s.p99_ms, s.max_ms, kBudgetMs, s.over_budget, s.frames_drawn,
      s.draw_calls, s.target_switches, s.busy_median_ms, s.busy_p99_ms);
}

}  // namespace eng
