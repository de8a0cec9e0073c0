/*
 * Makes the bright parts of a canvas bleed into their surroundings. The canvas is shrunk in two
 * steps, squared, blurred into a second small picture, and only then added back, so the glow never
 * feeds on itself. Shrinking and enlarging share the same sampling tables, and the working
 * pictures are kept between calls and made anew only when the canvas size calls for it.
 */
#include "engine/render/soft_glow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/soft_raster.h"

namespace eng {

namespace {

// Where linear filtering samples along one axis for each destination pixel: the two source
// texels (edges clamped) and the weight of the second, at the pixel centre.
struct Tap {
  int i0, i1;
  float w;
};

void taps(int src_len, int dst_len, std::vector<Tap>& out) {
  out.resize(size_t(dst_len));
  const double step = double(src_len) / dst_len;
  for (int i = 0; i < dst_len; ++i) {
    // Enlarging 2 texels to 8 pixels gives a step of 0.25. Pixel 3 lands at 0.375, so it mixes
    // texels 0 and 1 with weight 0.375. Pixel 0 lands at -0.375: both indices clamp to texel 0,
    // and the weight no longer matters.
    const double t = (i + 0.5) * step - 0.5;
    const int i0 = int(std::floor(t));
    out[size_t(i)] = {std::clamp(i0, 0, src_len - 1), std::clamp(i0 + 1, 0, src_len - 1),
                      float(t - i0)};
  }
}

uint8_t mix(uint8_t a, uint8_t b, uint8_t c, uint8_t d, float wx, float wy) {
  const float top = a + (b - a) * wx, bottom = c + (d - c) * wx;
  // Weights from 0 to 1 keep the result between the four inputs, so adding a half rounds to
  // nearest without passing 255.
  return uint8_t(top + (bottom - top) * wy + 0.5f);
}

Rgba mix(const Rgba& a, const Rgba& b, const Rgba& c, const Rgba& d, float wx, float wy) {
  return {mix(a.r, b.r, c.r, d.r, wx, wy), mix(a.g, b.g, c.g, d.g, wx, wy),
          mix(a.b, b.b, c.b, d.b, wx, wy), mix(a.a, b.a, c.a, d.a, wx, wy)};
}

// `src` scaled to the size of `dst` with linear filtering; an exact halving averages 2×2.
void resample(const Image& src, Image& dst) {
  const int w = dst.width(), h = dst.height();
  const Rgba* s = src.pixels().data();
  Rgba* d = dst.pixels().data();
  if (src.width() == 2 * w && src.height() == 2 * h) {
    const int sw = src.width();
    for (int y = 0; y < h; ++y) {
      const Rgba* r0 = s + size_t(2 * y) * sw;
      const Rgba* r1 = r0 + sw;
      for (int x = 0; x < w; ++x) {
        const Rgba a = r0[2 * x], b = r0[2 * x + 1], c = r1[2 * x], e = r1[2 * x + 1];
        // The added 2 rounds to nearest: 255, 0, 0, 0 gives 257 / 4 = 64.
        auto avg = [](unsigned p, unsigned q, unsigned r, unsigned t) {
          return uint8_t((p + q + r + t + 2) / 4);
        };
        d[size_t(y) * w + x] = {avg(a.r, b.r, c.r, e.r), avg(a.g, b.g, c.g, e.g),
                                avg(a.b, b.b, c.b, e.b), avg(a.a, b.a, c.a, e.a)};
      }
    }
    return;
  }
  // Kept per thread so that the tables reuse their memory from call to call.
  thread_local std::vector<Tap> tx, ty;
  taps(src.width(), w, tx);
  taps(src.height(), h, ty);
  for (int y = 0; y < h; ++y) {
    const Rgba* r0 = s + size_t(ty[size_t(y)].i0) * src.width();
    const Rgba* r1 = s + size_t(ty[size_t(y)].i1) * src.width();
    for (int x = 0; x < w; ++x) {
      const Tap& t = tx[size_t(x)];
      d[size_t(y) * w + x] = mix(r0[t.i0], r0[t.i1], r1[t.i0], r1[t.i1], t.w, ty[size_t(y)].w);
    }
  }
}

}  // namespace

uint8_t glow_alpha(double strength) {
  // Strength 1 gives 0.6; from 5/3 upwards the alpha stays at its maximum.
  return Color::to8(float(std::min(1.0, 0.6 * strength)));
}

void SoftGlow::apply(Image& canvas, double strength, const std::vector<PixelRect>& views) {
  const int gw = std::max(1, canvas.width() / kDivisor),
            gh = std::max(1, canvas.height() / kDivisor);
  // `half_` is exactly twice `small_`, so the second step always takes the 2×2 average. A canvas
  // 642 wide gives 160 and 320, and only the first step, 642 to 320, needs the linear filter.
  if (half_.width() != gw * 2 || half_.height() != gh * 2) half_ = Image(gw * 2, gh * 2);
  if (small_.width() != gw || small_.height() != gh) {
    small_ = Image(gw, gh);
    blurred_ = Image(gw, gh);
  }
  resample(canvas, half_);
  resample(half_, small_);
  // Squaring darkens mid tones and leaves full ones: 128 becomes 64, 255 stays 255. Alpha is
  // unchanged.
  for (Rgba& p : small_.pixels())
    p = blend_mod(p, p);
  // Box blur: five shifted copies at a fifth each.
  std::fill(blurred_.pixels().begin(), blurred_.pixels().end(), Rgba{0, 0, 0, 255});
  static constexpr PixelPoint kTaps[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const PixelPoint& tap : kTaps) {
    // The bounds keep the source pixel inside the picture: for a tap of -1 the last column is left
    // out, for +1 the first. Border pixels therefore gather fewer than five copies.
    for (int y = std::max(0, tap.y); y < std::min(gh, gh + tap.y); ++y) {
      for (int x = std::max(0, tap.x); x < std::min(gw, gw + tap.x); ++x) {
        Rgba s = small_.pixels()[size_t(y - tap.y) * gw + (x - tap.x)];
        // 51 is a fifth of 255, so an even area keeps its brightness: 200 adds 40 five times.
        s.a = mul8(s.a, 51);
        Rgba& d = blurred_.pixels()[size_t(y) * gw + x];
        d = blend_add(s, d);
      }
    }
  }
  // Added back over the views, smoothly enlarged.
  const uint8_t alpha = glow_alpha(strength);
  thread_local std::vector<Tap> tx, ty;
  // The tables span the whole canvas and are indexed by canvas position, so a view's place does
  // not shift the glow.
  taps(gw, canvas.width(), tx);
  taps(gh, canvas.height(), ty);
  const PixelRect whole{0, 0, canvas.width(), canvas.height()};
  const Rgba* b = blurred_.pixels().data();
  for (const PixelRect& view : views) {
    const PixelRect r = view.intersect(whole);
    for (int y = r.y; y < r.y + r.h; ++y) {
      Rgba* row = canvas.pixels().data() + size_t(y) * canvas.width();
      const Tap& vy = ty[size_t(y)];
      const Rgba* r0 = b + size_t(vy.i0) * gw;
      const Rgba* r1 = b + size_t(vy.i1) * gw;
      for (int x = r.x; x < r.x + r.w; ++x) {
        const Tap& t = tx[size_t(x)];
        Rgba g = mix(r0[t.i0], r0[t.i1], r1[t.i0], r1[t.i1], t.w, vy.w);
        // The blurred picture is opaque throughout, so this leaves exactly `alpha` as the weight
        // of the addition.
        g.a = mul8(g.a, alpha);
        row[x] = blend_add(g, row[x]);
      }
    }
  }
}

}  // namespace eng
