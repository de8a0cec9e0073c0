#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Frame times a windowed run measures on itself, and what drawing cost per frame, summed up at
// the end of the run for the measuring script (`--frame-stats`).
class FrameStats {
 public:
  struct Summary {
    uint64_t frames = 0;   // frames counted (after the skipped start)
    double median_ms = 0;  // frame time: from the start of one frame to the next
    double p99_ms = 0;     // 99th percentile frame time
    double max_ms = 0;
    uint64_t over_budget = 0;  // frames longer than the budget
    double draw_calls = 0;     // per drawn frame
    double target_switches = 0;
    uint64_t frames_drawn = 0;  // frames that drew a picture (none while the window is hidden)
    double busy_median_ms = 0;  // of each frame, the time before the loop waits for the next
    double busy_p99_ms = 0;
  };

  static constexpr double kBudgetMs = 20.0;

  // The first `skip` frames (the first scene loading) are not counted.
  explicit FrameStats(uint64_t skip = 60) : skip_(skip) {}

  // A frame's time from its start to the next frame's start, and the part of it spent working.
  void add_frame(double ms, double busy_ms);
  // What one drawn frame cost the renderer.
  void add_drawing(uint64_t draw_calls, uint64_t target_switches);

  Summary summary() const;
  // One line: "frame-stats: frames 1200, median 16.7 ms, p99 17.9 ms, ...".
  std::string report() const;

 private:
  uint64_t skip_;
  uint64_t seen_ = 0;
  std::vector<float> times_ms_, busy_ms_;
  uint64_t drawn_ = 0;
  uint64_t draw_calls_ = 0;
  uint64_t target_switches_ = 0;
};

}  // namespace eng
