/*
 * Builds a per-pixel map of light over the canvas and multiplies pictures by it. build comes
 * first: it turns the frame's views into canvas rectangles, places each light once per view, fills
 * the rectangles with the ambient and then adds the discs. The sums are 16-bit, with 4096 standing
 * for unchanged colour. apply uses them directly on a canvas of the same size; pack turns the same
 * sums into two 8-bit pictures and must run again after each build, which leaves those pictures as
 * they were.
 */
#include "engine/render/light_map.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_frame.h"
#include "engine/render/soft_raster.h"

namespace eng {

namespace {

constexpr unsigned kMaxSteps = 65535;

PixelRect to_rect(const Rect2& r) {
  return {int(std::lround(r.position.x)), int(std::lround(r.position.y)),
          int(std::lround(r.size.x)), int(std::lround(r.size.y))};
}

uint8_t* bytes(Rgba* p) {
  return reinterpret_cast<uint8_t*>(p);
}

// The light in steps as the two factors the GPU blends with, 8-bit: up to 1, and above 1.
inline unsigned base_factor(unsigned steps, unsigned one) {
  // Rounded to nearest: half light, 2048 of 4096 steps, becomes 128. The spare fourth channel
  // holds one full unit, so it comes out as alpha 255.
  return (std::min(steps, one) * 255 + one / 2) / one;
}
inline unsigned extra_factor(unsigned steps, unsigned one) {
  return (std::min(std::max(steps, one) - one, one) * 255 + one / 2) / one;
}

// A colour channel times the light up to 1 (256 leaves it as it is), in a 16-bit product.
inline uint8_t dimmed(uint16_t colour, uint16_t steps) {
  // Dropping four bits gives 0 to 256, so the largest product, 255 * 256 + 128 = 65408, still fits
  // 16 bits. At 256 the colour comes back exactly.
  const uint16_t up_to_one = uint16_t(std::min<uint16_t>(steps, 4096) >> 4);
  return uint8_t(uint16_t(colour * up_to_one + 128) >> 8);
}

// The same brightened by the light above 1, clamped: the GPU's second blend.
inline uint8_t brightened(uint16_t colour, uint16_t steps) {
  const uint16_t above =
      uint16_t((std::min<uint16_t>(std::max<uint16_t>(steps, 4096), 8192) - 4096) >> 4);
  // The sum can reach 510, so it is held in 16 bits and clamped after the addition.
  const uint16_t v = uint16_t(colour + (uint16_t(colour * above + 128) >> 8));
  return uint8_t(std::min<uint16_t>(v, 255));
}

// Where a disc reaches in a row: [x0, x1) and the row's distance from the centre in radii.
bool reach(double cx, double cy, double r, int y, const PixelRect& area, int& x0, int& x1,
           float& dy) {
  const double d = (y + 0.5 - cy) / r;
  // Rows at or beyond the rim stop here; a larger d would put a negative number under the square
  // root below.
  if (d * d >= 1.0) return false;
  const double half = std::sqrt(1.0 - d * d) * r;
  x0 = std::max(area.x, int(std::floor(cx - half)));
  x1 = std::min(area.x + area.w, int(std::ceil(cx + half)));
  dy = float(d);
  return x1 > x0;
}

}  // namespace

double LightMap::light(int x, int y, int channel) const {
  for (const PixelRect& a : areas_) {
    // The first area holding the pixel answers. Outside the areas the sums may be left from an
    // earlier build, so they are not read here.
    if (x < a.x || y < a.y || x >= a.x + a.w || y >= a.y + a.h) continue;
    const unsigned steps = sum_[(size_t(y) * w_ + x) * 4 + channel];
    return double(std::min(steps, unsigned(kOne * kRange))) / kOne;
  }
  return 0;
}

void LightMap::build(const RenderFrame& frame, int canvas_w, int canvas_h) {
  w_ = canvas_w;
  h_ = canvas_h;
  sum_.resize(size_t(w_) * h_ * 4);
  fade_.resize(size_t(w_));
  auto steps = [](double light) { return uint16_t(std::clamp(light, 0.0, kRange) * kOne + 0.5); };
  ambient_[0] = steps(frame.world_tint.r);
  ambient_[1] = steps(frame.world_tint.g);
  ambient_[2] = steps(frame.world_tint.b);
  ambient_[3] = kOne;

  areas_.clear();
  placed_.clear();
  const PixelRect canvas{0, 0, w_, h_};
  for (const RenderView& view : frame.views) {
    const PixelRect area = to_rect(view.screen_rect).intersect(canvas);
    if (area.empty()) continue;
    areas_.push_back(area);
    Transform2 base = view.view;
    base.origin += view.screen_rect.position;
    const double view_scale = base.x.length();
    for (const RenderLight& light : frame.lights) {
      const double r = light.radius * view_scale;
      if (r <= 0 || light.energy <= 0) continue;
      auto colour = [&](float c) {
        // Negative light counts as none, and the cap keeps the disc product, at most 4096 * 65535,
        // within 32 bits.
        return unsigned(std::min(double(kMaxSteps), std::max(0.0, c * light.energy * kOne)));
      };
      const Vec2 c = base.xform(light.position);
      placed_.push_back({c.x,
                         c.y,
                         r,
                         {colour(light.color.r), colour(light.color.g), colour(light.color.b)},
                         areas_.size() - 1});
    }
  }

  const uint64_t ambient_pixel = uint64_t(ambient_[0]) | uint64_t(ambient_[1]) << 16 |
                                 uint64_t(ambient_[2]) << 32 | uint64_t(ambient_[3]) << 48;
  // All areas get the ambient before any disc is added: where areas overlap, a later fill would
  // wipe out light already there.
  for (const PixelRect& area : areas_) {
    for (int y = area.y; y < area.y + area.h; ++y) {
      auto* row = reinterpret_cast<uint64_t*>(&sum_[size_t(y) * w_ * 4]);
      std::fill(row + area.x, row + area.x + area.w, ambient_pixel);
    }
  }
  for (const Placed& p : placed_) {
    const PixelRect& area = areas_[p.area];
    const int y0 = std::max(area.y, int(std::floor(p.cy - p.radius)));
    const int y1 = std::min(area.y + area.h, int(std::ceil(p.cy + p.radius)));
    const float inv_r = float(1.0 / p.radius);
    const unsigned cr = p.colour[0], cg = p.colour[1], cb = p.colour[2];
    for (int y = y0; y < y1; ++y) {
      int x0 = 0, x1 = 0;
      float dy = 0;
      if (!reach(p.cx, p.cy, p.radius, y, area, x0, x1, dy)) continue;
      // A soft disc: full at the centre, falling off smoothly to nothing at the rim.
      const float start = (float(x0) + 0.5f - float(p.cx)) * inv_r, dy2 = dy * dy;
      const int n = x1 - x0;
      int* k = fade_.data();
      for (int i = 0; i < n; ++i) {
        const float dx = start + float(i) * inv_r;
        const float d = 1.0f - std::sqrt(dx * dx + dy2);
        const float fade = d > 0.0f ? d : 0.0f;
        // Squaring makes the rim gentle: halfway out, d is 0.5 and the strength 1024, a quarter of
        // the full 4096.
        k[i] = int(fade * fade * 4096.0f + 0.5f);  // 0 to 4096
      }
      uint16_t* px = &sum_[(size_t(y) * w_ + x0) * 4];
      for (int i = 0; i < n; ++i, px += 4) {
        const unsigned ki = unsigned(k[i]);
        // Saturates instead of wrapping, so many overlapping lights stay bright. The fourth value
        // is not touched and keeps its 4096.
        px[0] = uint16_t(std::min(px[0] + ((ki * cr) >> 12), kMaxSteps));
        px[1] = uint16_t(std::min(px[1] + ((ki * cg) >> 12), kMaxSteps));
        px[2] = uint16_t(std::min(px[2] + ((ki * cb) >> 12), kMaxSteps));
      }
    }
  }
}

void LightMap::apply(Image& canvas) const {
  if (canvas.width() != w_ || canvas.height() != h_) return;
  for (const PixelRect& area : areas_) {
    for (int y = area.y; y < area.y + area.h; ++y) {
      uint8_t* c = bytes(canvas.pixels().data() + size_t(y) * w_);
      const uint16_t* l = &sum_[size_t(y) * w_ * 4];
      const int end = (area.x + area.w) * 4;
      // Most of a row is lit less than daylight: the second step only where some light is more.
      uint16_t brightest = 0;
      for (int i = area.x * 4; i < end; ++i) {
        c[i] = dimmed(c[i], l[i]);
        brightest = std::max(brightest, l[i]);
      }
      // With nothing above 4096 the second step would add 0 to every channel, so skipping it
      // changes no pixel.
      if (brightest <= kOne) continue;
      for (int i = area.x * 4; i < end; ++i)
        c[i] = brightened(c[i], l[i]);
    }
  }
}

void LightMap::pack() {
  base_.resize(size_t(w_) * h_);
  extra_.resize(size_t(w_) * h_);
  unsigned any = 0;
  for (const PixelRect& area : areas_) {
    for (int y = area.y; y < area.y + area.h; ++y) {
      uint8_t* b = bytes(base_.data() + size_t(y) * w_);
      uint8_t* e = bytes(extra_.data() + size_t(y) * w_);
      const uint16_t* l = &sum_[size_t(y) * w_ * 4];
      const int end = (area.x + area.w) * 4;
      for (int i = area.x * 4; i < end; ++i) {
        b[i] = uint8_t(base_factor(l[i], kOne));
        // The extra picture's alpha is 0: the GPU's blend leaves the canvas's alpha alone.
        e[i] = (i & 3) == 3 ? 0 : uint8_t(extra_factor(l[i], kOne));
        // An excess of 8 steps rounds to 0 and one of 9 to 1, so has_extra_ can stay false
        // although some sums lie slightly above 4096.
        any |= e[i];
      }
    }
  }
  has_extra_ = any != 0;
}

}  // namespace eng
