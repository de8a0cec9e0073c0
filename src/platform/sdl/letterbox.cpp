/*
 * Places the canvas inside a drawable area and maps points the other way, using the same Letterbox
 * for both.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

Letterbox fit_canvas(int drawable_w, int drawable_h, int canvas_w, int canvas_h) {
  Letterbox box;
  // The default box keeps scale 1, so window_to_canvas never divides by zero.
  if (drawable_w <= 0 || drawable_h <= 0 || canvas_w <= 0 || canvas_h <= 0) return box;
  // The tighter axis decides: a 640x360 canvas in 1366x768 gives min(2, 2) = 2, a 1280x720 box
  // with bars of 43 and 24 pixels.
  const int whole = std::min(drawable_w / canvas_w, drawable_h / canvas_h);
  if (whole >= 1) {
    box.scale = whole;
    box.w = canvas_w * whole;
    box.h = canvas_h * whole;
  } else {
    box.scale = std::min(double(drawable_w) / canvas_w, double(drawable_h) / canvas_h);
    // Rounding could reach 0 in a tiny window, hence the floor of 1.
    box.w = std::max(1, int(std::lround(canvas_w * box.scale)));
    box.h = std::max(1, int(std::lround(canvas_h * box.scale)));
  }
  box.x = (drawable_w - box.w) / 2;
  box.y = (drawable_h - box.h) / 2;
  return box;
}

Vec2 window_to_canvas(const Letterbox& box, Vec2 window_point, Vec2 window_size,
                      Vec2 drawable_size) {
  const double sx = window_size.x > 0 ? drawable_size.x / window_size.x : 1.0;
  const double sy = window_size.y > 0 ? drawable_size.y / window_size.y : 1.0;
  const Vec2 drawable{window_point.x * sx, window_point.y * sy};
  return {(drawable.x - box.x) / box.scale, (drawable.y - box.y) / box.scale};
}

}  // namespace eng::sdl
