/*
 * Draws the basic shapes and finishing passes from which pictures are made, pixel by pixel and
 * without smoothing. Shapes write straight into the image, mostly in palette colours. The
 * finishing passes then read the drawn pixels back: shading and outlining find a colour's palette
 * entry and step it lighter or darker, and finish_onto runs both on a separate layer before laying
 * it onto the picture.
 */
#include "art/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

void px(eng::Image& img, int x, int y, P c) {
  img.set(x, y, rgba(c));
}
// Unlike the palette version, this blends, so a translucent colour lets the old pixel show
// through.
void px(eng::Image& img, int x, int y, eng::Rgba c) {
  img.blend(x, y, c);
}

// Bresenham's line, both ends included. From (0, 0) to (2, 1) it sets (0, 0), (1, 1) and (2, 1).
void line(eng::Image& img, int x0, int y0, int x1, int y1, P c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (true) {
    px(img, x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    // Taken before err changes, so both tests see the same value and one pass can step diagonally.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void hline(eng::Image& img, int x, int y, int w, P c) {
  rect(img, x, y, w, 1, c);
}
void vline(eng::Image& img, int x, int y, int h, P c) {
  rect(img, x, y, 1, h, c);
}

void rect(eng::Image& img, int x, int y, int w, int h, P c) {
  const eng::Rgba col = rgba(c);
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx)
      img.set(xx, yy, col);
}

void outline_rect(eng::Image& img, int x, int y, int w, int h, P c) {
  hline(img, x, y, w, c);
  hline(img, x, y + h - 1, w, c);
  vline(img, x, y, h, c);
  vline(img, x + w - 1, y, h, c);
}

namespace {
// Tests the pixel's centre, hence the 0.5. In a 4×4 box the corner gives 0.75² + 0.75² = 1.125 and
// stays out. Width and height must not be zero, as the radii divide.
bool inside_ellipse(int x, int y, int bx, int by, int w, int h) {
  const double cx = bx + w / 2.0, cy = by + h / 2.0;
  const double rx = w / 2.0, ry = h / 2.0;
  const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}
}  // namespace

void ellipse(eng::Image& img, int x, int y, int w, int h, P c) {
  ellipse(img, x, y, w, h, rgba(c));
}

void ellipse(eng::Image& img, int x, int y, int w, int h, eng::Rgba c) {
  if (w <= 0 || h <= 0) return;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx)
      if (inside_ellipse(xx, yy, x, y, w, h)) {
        if (c.a == 255)
          img.set(xx, yy, c);
        else
          img.blend(xx, yy, c);
      }
}

void ellipse_outline(eng::Image& img, int x, int y, int w, int h, P c) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      if (!inside_ellipse(xx, yy, x, y, w, h)) continue;
      // An inside pixel is edge when one of its four direct neighbours is outside.
      const bool edge =
          !inside_ellipse(xx - 1, yy, x, y, w, h) || !inside_ellipse(xx + 1, yy, x, y, w, h) ||
          !inside_ellipse(xx, yy - 1, x, y, w, h) || !inside_ellipse(xx, yy + 1, x, y, w, h);
      if (edge) px(img, xx, yy, c);
    }
}

// Level 0 gives all a, level 4 all b, and level 2 a checkerboard.
void dither(eng::Image& img, int x, int y, int w, int h, P a, P b, int level) {
  // 2x2 Bayer thresholds: which cells take `b` at each level.
  static constexpr int kOrder[2][2] = {{0, 2}, {3, 1}};
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      // Uses image coordinates, not the area's own, so neighbouring areas continue one pattern.
      const int t = kOrder[(yy & 1)][(xx & 1)];
      px(img, xx, yy, t < level ? b : a);
    }
}

void lit_box(eng::Image& img, int x, int y, int w, int h, P base) {
  rect(img, x, y, w, h, base);
  hline(img, x, y, w, lighter(base));
  vline(img, x, y, h, lighter(base));
  // The dark edges start one pixel in, leaving the top-right and bottom-left corners light.
  hline(img, x + 1, y + h - 1, w - 1, darker(base));
  vline(img, x + w - 1, y + 1, h - 1, darker(base));
}

void drop_shadow(eng::Image& img, int x, int y, int w, int h, uint8_t alpha) {
  ellipse(img, x, y, w, h, rgba(P::Black, alpha));
}

void shade_top_left(eng::Image& img) {
  // Neighbours are read from an untouched copy, so pixels already shaded don't influence later
  // ones.
  const eng::Image src = img;
  auto open = [&](int x, int y) { return src.get(x, y).a < 128; };
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const eng::Rgba c = src.get(x, y);
      if (c.a < 128) continue;
      const auto p = palette_index(c);
      if (!p) continue;
      // Light wins over dark: a part one pixel thick turns lighter.
      if (open(x, y - 1) || open(x - 1, y))
        img.set(x, y, rgba(lighter(*p), c.a));
      else if (open(x, y + 1) || open(x + 1, y))
        img.set(x, y, rgba(darker(*p), c.a));
    }
}

// Grows the shape by one pixel into fully transparent pixels, so a shape touching the image border
// gets no outline there. Reading from the copy keeps the new outline from growing further.
void outline(eng::Image& img, int dark_steps) {
  const eng::Image src = img;
  static constexpr int kN[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      if (src.get(x, y).a != 0) continue;
      // Prefer the pixel below: outlines under an object read as its base.
      for (const auto& n : kN) {
        const eng::Rgba c = src.get(x + n[0], y + n[1]);
        if (c.a < 128) continue;
        const auto p = palette_index(c);
        img.set(x, y, rgba(p ? darker(*p, dark_steps) : P::Black));
        break;
      }
    }
}

void to_grey(eng::Image& img) {
  static constexpr P kGreys[] = {P::Black, P::Night,     P::DarkSlate, P::Slate,
                                 P::Grey,  P::LightGrey, P::White};
  for (auto& c : img.pixels()) {
    if (c.a == 0) continue;
    // The weights add up to 1000, so l stays within 0 to 255; l = 128 picks index 3, Slate.
    const int l = (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
    const eng::Rgba g = rgba(kGreys[std::min(6, l * 7 / 256)], c.a);
    c = g;
  }
}

// Compares without alpha and keeps each pixel's own.
void recolour(eng::Image& img, P from, P to) {
  const eng::Rgba f = rgba(from), t = rgba(to);
  for (auto& c : img.pixels())
    if (c.a != 0 && c.r == f.r && c.g == f.g && c.b == f.b) c = {t.r, t.g, t.b, c.a};
}

// Shading must come first: after outlining, the outline would be the open edge and take the light.
// The layer is a copy, so the caller's image stays as it was.
void finish_onto(eng::Image& dst, eng::Image layer, int x, int y) {
  shade_top_left(layer);
  outline(layer);
  dst.blit(layer, x, y);
}

// Frame i starts at x = i * w: with w = 24, frame 3 begins at 72.
eng::Image strip(int w, int h, int frames, const std::function<eng::Image(int)>& frame) {
  eng::Image s(w * frames, h);
  for (int i = 0; i < frames; ++i)
    s.blit(frame(i), i * w, 0);
  return s;
}

}  // namespace art
