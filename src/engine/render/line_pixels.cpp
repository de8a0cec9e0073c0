/*
 * Turns a line into a list of whole pixels in two stages: the ends are first clipped to the bounds
 * with integer arithmetic, then Bresenham walks between the clipped ends. The pixels run from the
 * first end to the second.
 */
#include "engine/render/line_pixels.h"

#include <cstdlib>

namespace eng {

namespace {

enum Outside : int { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8 };

// At most one vertical and one horizontal bit are set, so a corner region gives two, and 0 means
// inside.
int outside(const PixelRect& r, int x, int y) {
  int code = 0;
  if (y < r.y)
    code |= kTop;
  else if (y >= r.y + r.h)
    code |= kBottom;
  if (x < r.x)
    code |= kLeft;
  else if (x >= r.x + r.w)
    code |= kRight;
  return code;
}

// Moves the outside end of a line onto the edge it crosses, in whole pixels.
void move_to_edge(const PixelRect& r, int code, int ox, int oy, int& x, int& y) {
  const int right = r.x + r.w - 1, bottom = r.y + r.h - 1;
  int nx = x, ny = y;
  if (code & kTop) {
    ny = r.y;
    // The divisor is not 0: clip_line calls this only when the ends share no outside bit, so oy
    // lies at or below the top edge and y above it.
    nx = x + (ox - x) * (ny - y) / (oy - y);
  } else if (code & kBottom) {
    ny = bottom;
    nx = x + (ox - x) * (ny - y) / (oy - y);
  } else if (code & kLeft) {
    nx = r.x;
    ny = y + (oy - y) * (nx - x) / (ox - x);
  } else if (code & kRight) {
    nx = right;
    ny = y + (oy - y) * (nx - x) / (ox - x);
  }
  x = nx;
  y = ny;
}

// Cohen–Sutherland in whole pixels; false when the line misses.
bool clip_line(const PixelRect& r, int& x1, int& y1, int& x2, int& y2) {
  if (r.empty()) return false;
  const int right = r.x + r.w - 1, bottom = r.y + r.h - 1;
  if ((x1 < r.x && x2 < r.x) || (x1 > right && x2 > right) || (y1 < r.y && y2 < r.y) ||
      (y1 > bottom && y2 > bottom))
    return false;
  int c1 = outside(r, x1, y1), c2 = outside(r, x2, y2);
  if (y1 == y2 || x1 == x2) {
    // Straight lines clamp.
    auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; };
    // The shared coordinate is already inside after the test above, so clamping only shortens the
    // line and cannot bend it.
    x1 = clamp(x1, r.x, right), x2 = clamp(x2, r.x, right);
    y1 = clamp(y1, r.y, bottom), y2 = clamp(y2, r.y, bottom);
    return true;
  }
  while (c1 || c2) {
    if (c1 & c2) return false;
    if (c1) {
      move_to_edge(r, c1, x2, y2, x1, y1);
      c1 = outside(r, x1, y1);
    } else {
      move_to_edge(r, c2, x1, y1, x2, y2);
      c2 = outside(r, x2, y2);
    }
  }
  return true;
}

}  // namespace

void line_pixels(int x1, int y1, int x2, int y2, const PixelRect& bounds,
                 std::vector<PixelPoint>& out) {
  out.clear();
  if (!clip_line(bounds, x1, y1, x2, y2)) return;
  // Bresenham, stepping along the longer axis.
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const bool along_x = dx >= dy;
  const int n = (along_x ? dx : dy) + 1;
  // From (0, 0) to (4, 1), d starts at -2 and the steps are 2 and -6, which gives (0, 0), (1, 0),
  // (2, 1), (3, 1), (4, 1).
  int d = along_x ? 2 * dy - dx : 2 * dx - dy;
  const int d_straight = along_x ? 2 * dy : 2 * dx;
  const int d_diagonal = along_x ? 2 * (dy - dx) : 2 * (dx - dy);
  const int sx = x1 > x2 ? -1 : 1, sy = y1 > y2 ? -1 : 1;
  int x = x1, y = y1;
  out.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    out.push_back({x, y});
    if (d < 0) {
      d += d_straight;
      if (along_x)
        x += sx;
      else
        y += sy;
    } else {
      d += d_diagonal;
      x += sx;
      y += sy;
    }
  }
}

}  // namespace eng
