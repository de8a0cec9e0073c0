#include "engine/render/soft_glow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/soft_raster.h"

namespace eng {

namespace {

// Linear filtering of `src` at texel coordinates (u, v) (texel centres at .5), edges clamped.
Rgba bilinear(const Image& src, double u, double v) {
  const double x = u - 0.5, y = v - 0.5;
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const int w = src.width(), h = src.height();
  auto at = [&](int xx, int yy) {
    return src.pixels()[size_t(std::clamp(yy, 0, h - 1)) * w + std::clamp(xx, 0, w - 1)];
  };
  const Rgba a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
  auto mix = [&](uint8_t pa, uint8_t pb, uint8_t pc, uint8_t pd) {
    const double top = pa + (pb - pa) * fx, bottom = pc + (pd - pc) * fx;
    return uint8_t(std::lround(top + (bottom - top) * fy));
  };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
          mix(a.a, b.a, c.a, d.a)};
}

// `src` scaled to the size of `dst` with linear filtering.
void resample(const Image& src, Image& dst) {
  const double sx = double(src.width()) / dst.width(), sy = double(src.height()) / dst.height();
  for (int y = 0; y < dst.height(); ++y)
    for (int x = 0; x < dst.width(); ++x)
      dst.pixels()[size_t(y) * dst.width() + x] = bilinear(src, (x + 0.5) * sx, (y + 0.5) * sy);
}

}  // namespace

uint8_t glow_alpha(double strength) {
  return Color::to8(float(std::min(1.0, 0.6 * strength)));
}

void SoftGlow::apply(Image& canvas, double strength, const std::vector<PixelRect>& views) {
  const int gw = std::max(1, canvas.width() / kDivisor),
            gh = std::max(1, canvas.height() / kDivisor);
  if (half_.width() != gw * 2 || half_.height() != gh * 2) half_ = Image(gw * 2, gh * 2);
  if (small_.width() != gw || small_.height() != gh) {
    small_ = Image(gw, gh);
    blurred_ = Image(gw, gh);
  }
  resample(canvas, half_);
  resample(half_, small_);
  for (Rgba& p : small_.pixels())
    p = blend_mod(p, p);
  // Box blur: five shifted copies at a fifth each.
  std::fill(blurred_.pixels().begin(), blurred_.pixels().end(), Rgba{0, 0, 0, 255});
  static constexpr PixelPoint kTaps[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const PixelPoint& tap : kTaps) {
    for (int y = std::max(0, tap.y); y < std::min(gh, gh + tap.y); ++y) {
      for (int x = std::max(0, tap.x); x < std::min(gw, gw + tap.x); ++x) {
        Rgba s = small_.pixels()[size_t(y - tap.y) * gw + (x - tap.x)];
        s.a = mul8(s.a, 51);
        Rgba& d = blurred_.pixels()[size_t(y) * gw + x];
        d = blend_add(s, d);
      }
    }
  }
  const uint8_t alpha = glow_alpha(strength);
  const double sx = double(gw) / canvas.width(), sy = double(gh) / canvas.height();
  const PixelRect whole{0, 0, canvas.width(), canvas.height()};
  for (const PixelRect& view : views) {
    const PixelRect r = view.intersect(whole);
    for (int y = r.y; y < r.y + r.h; ++y) {
      Rgba* row = canvas.pixels().data() + size_t(y) * canvas.width();
      for (int x = r.x; x < r.x + r.w; ++x) {
        Rgba g = bilinear(blurred_, (x + 0.5) * sx, (y + 0.5) * sy);
        g.a = mul8(g.a, alpha);
        row[x] = blend_add(g, row[x]);
      }
    }
  }
}

}  // namespace eng
