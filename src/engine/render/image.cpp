/*
 * Every write here is clipped to the picture: fills and blits go through the alpha blend, while a
 * region copy overwrites.
 */
#include "engine/render/image.h"

#include <algorithm>

namespace eng {

void Image::blend(int x, int y, Rgba c) {
  if (!in_bounds(x, y) || c.a == 0) return;
  Rgba& d = px_[size_t(y) * w_ + x];
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  // Neither shortcut applied, so sa is at least 1 and oa cannot be 0. Red 200 at alpha 128 over
  // opaque red 100 gives da 127, oa 255 and red 150.
  const int sa = c.a, da = d.a * (255 - sa) / 255;
  const int oa = sa + da;
  auto mix = [&](int s, int dd) { return uint8_t((s * sa + dd * da) / oa); };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(oa)};
}

void Image::fill_rect(int x, int y, int w, int h, Rgba c) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(w_, x + w), y1 = std::min(h_, y + h);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx)
      blend(xx, yy, c);
}

void Image::blit(const Image& src, int x, int y) {
  for (int yy = 0; yy < src.height(); ++yy)
    for (int xx = 0; xx < src.width(); ++xx)
      blend(x + xx, y + yy, src.get(xx, yy));
}

// Where the region leaves `src`, get returns transparent pixels, and these overwrite the target.
void Image::copy_region(const Image& src, int sx, int sy, int w, int h, int dx, int dy) {
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx)
      set(dx + xx, dy + yy, src.get(sx + xx, sy + yy));
}

}  // namespace eng
