// Fitting the 320×180 canvas into windows of every size.

#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"

namespace eng::sdl {
namespace {

TEST(Letterbox, LargestWholeScaleCentred) {
  struct Case {
    int w, h;
    Letterbox expected;
  };
  const Case cases[] = {
      {320, 180, {1, 0, 0, 320, 180}},       {1280, 720, {4, 0, 0, 1280, 720}},
      {1920, 1080, {6, 0, 0, 1920, 1080}},   {1366, 768, {4, 43, 24, 1280, 720}},
      {1279, 720, {3, 159, 90, 960, 540}},    // one pixel short of ×4
      {640, 480, {2, 0, 60, 640, 360}},       // 4:3: bars above and below
      {1080, 1920, {3, 60, 690, 960, 540}},   // portrait
      {2560, 1440, {8, 0, 0, 2560, 1440}},    // a high-DPI drawable of a 1280×720 window
      {3440, 1440, {8, 440, 0, 2560, 1440}},  // ultra-wide
  };
  for (const Case& c : cases)
    EXPECT_EQ(fit_canvas(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(Letterbox, TinyOrEmptyWindows) {
  const Letterbox tiny = fit_canvas(160, 120);
  EXPECT_DOUBLE_EQ(tiny.scale, 0.5);
  EXPECT_EQ(tiny.w, 160);
  EXPECT_EQ(tiny.h, 90);
  EXPECT_EQ(tiny.y, 15);
  EXPECT_EQ(fit_canvas(0, 0), Letterbox{});
  EXPECT_EQ(fit_canvas(-5, 100), Letterbox{});
}

TEST(Letterbox, WindowPointsToCanvasPixels) {
  struct Case {
    Vec2 window, drawable, point, canvas;
  };
  const Case cases[] = {
      {{1280, 720}, {1280, 720}, {0, 0}, {0, 0}},
      {{1280, 720}, {1280, 720}, {640, 360}, {160, 90}},
      {{1280, 720}, {1280, 720}, {1279, 719}, {319.75, 179.75}},
      // Same window on a high-DPI display: 2 drawable pixels per point, scale 8.
      {{1280, 720}, {2560, 1440}, {640, 360}, {160, 90}},
      {{1280, 720}, {2560, 1440}, {4, 4}, {1, 1}},
      // Letterboxed: the bar's edge is the canvas's edge, points in the bar fall outside.
      {{1366, 768}, {1366, 768}, {43, 24}, {0, 0}},
      {{1366, 768}, {1366, 768}, {39, 24}, {-1, 0}},
      {{1366, 768}, {1366, 768}, {1323, 744}, {320, 180}},
  };
  for (const Case& c : cases) {
    const Letterbox box = fit_canvas(int(c.drawable.x), int(c.drawable.y));
    const Vec2 p = window_to_canvas(box, c.point, c.window, c.drawable);
    EXPECT_DOUBLE_EQ(p.x, c.canvas.x) << c.point.x << "," << c.point.y;
    EXPECT_DOUBLE_EQ(p.y, c.canvas.y) << c.point.x << "," << c.point.y;
  }
}

}  // namespace
}  // namespace eng::sdl
