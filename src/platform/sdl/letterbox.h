#pragma once

#include "engine/math/vec2.h"
#include "engine/render/canvas_size.h"

namespace eng::sdl {

// Where the logical canvas lands in the window's drawable area: scaled by the largest whole
// number that fits, centred, black bars around it. Only a window smaller than the canvas itself
// gets a fractional (shrinking) scale, so that something is still visible.
struct Letterbox {
  double scale = 1.0;
  int x = 0;  // top-left of the canvas in drawable pixels
  int y = 0;
  int w = 0;  // size of the scaled canvas in drawable pixels
  int h = 0;
  constexpr bool operator==(const Letterbox&) const = default;
};

Letterbox fit_canvas(int drawable_w, int drawable_h, int canvas_w = eng::kCanvasWidth,
                     int canvas_h = eng::kCanvasHeight);

// A point in window coordinates (screen points, what mouse events report) to canvas pixels.
// On a high-DPI display the drawable area has more pixels than the window has points.
// Points over the bars map outside the canvas.
Vec2 window_to_canvas(const Letterbox& box, Vec2 window_point, Vec2 window_size,
                      Vec2 drawable_size);

}  // namespace eng::sdl
