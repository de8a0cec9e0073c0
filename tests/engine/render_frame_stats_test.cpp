#include <gtest/gtest.h>

#include "engine/render/frame_stats.h"

namespace {

using eng::FrameStats;

TEST(FrameStats, MedianPercentileAndSlowFramesOfTheCountedFrames) {
  FrameStats stats(2);
  // The first two frames (loading) are left out, however slow.
  stats.add_frame(400, 390);
  stats.add_frame(90, 80);
  // 100 frames: 97 of 16 ms, 17 ms, 25 ms and 40 ms; most of each spent waiting.
  for (int i = 0; i < 97; ++i)
    stats.add_frame(16, 2);
  stats.add_frame(17, 3);
  stats.add_frame(25, 9);
  stats.add_frame(40, 30);
  const FrameStats::Summary s = stats.summary();
  EXPECT_EQ(s.frames, 100u);
  EXPECT_DOUBLE_EQ(s.median_ms, 16);
  EXPECT_DOUBLE_EQ(s.p99_ms, 25);  // 99 of the 100 frames take at most 25 ms
  EXPECT_DOUBLE_EQ(s.max_ms, 40);
  EXPECT_EQ(s.over_budget, 2u);
  EXPECT_DOUBLE_EQ(s.busy_median_ms, 2);
  EXPECT_DOUBLE_EQ(s.busy_p99_ms, 9);
}

TEST(FrameStats, DrawingCostIsAveragedOverDrawnFrames) {
  FrameStats stats(1);
  stats.add_frame(16, 1);
  stats.add_drawing(1000, 50);  // during the skipped start
  stats.add_frame(16, 1);
  stats.add_drawing(100, 3);
  stats.add_frame(16, 1);  // a hidden window: a frame without drawing
  stats.add_frame(16, 1);
  stats.add_drawing(200, 5);
  const FrameStats::Summary s = stats.summary();
  EXPECT_EQ(s.frames, 3u);
  EXPECT_EQ(s.frames_drawn, 2u);
  EXPECT_DOUBLE_EQ(s.draw_calls, 150);
  EXPECT_DOUBLE_EQ(s.target_switches, 4);
}

TEST(FrameStats, EmptyRunReportsZeros) {
  FrameStats stats;
  const FrameStats::Summary s = stats.summary();
  EXPECT_EQ(s.frames, 0u);
  EXPECT_EQ(s.median_ms, 0);
  EXPECT_NE(stats.report().find("frames 0"), std::string::npos);
}

}  // namespace
