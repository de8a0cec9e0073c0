#include "engine/render/light_map.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_frame.h"
#include "engine/render/soft_raster.h"

namespace eng {

namespace {

typedef float Float4 __attribute__((vector_size(16)));
typedef int Int4 __attribute__((vector_size(16)));

PixelRect to_rect(const Rect2& r) {
  return {int(std::lround(r.position.x)), int(std::lround(r.position.y)),
          int(std::lround(r.size.x)), int(std::lround(r.size.y))};
}

// Pixels as their channel bytes, r, g, b, a one after the other.
uint8_t* bytes(Rgba* p) {
  return reinterpret_cast<uint8_t*>(p);
}
const uint8_t* bytes(const Rgba* p) {
  return reinterpret_cast<const uint8_t*>(p);
}

Float4 clamp01(Float4 v) {
  const Float4 zero{0, 0, 0, 0}, one{1, 1, 1, 1};
  v = v < zero ? zero : v;
  return v > one ? one : v;
}

// Both stored pictures of one pixel's light: up to 1, and above 1.
void store(Float4 light, Rgba& base, Rgba& extra, bool& any_extra) {
  const Float4 scale{255, 255, 255, 255}, half{0.5f, 0.5f, 0.5f, 0.5f}, one{1, 1, 1, 1};
  const Int4 b = __builtin_convertvector(clamp01(light) * scale + half, Int4);
  const Int4 e = __builtin_convertvector(clamp01(light - one) * scale + half, Int4);
  base = {uint8_t(b[0]), uint8_t(b[1]), uint8_t(b[2]), 255};
  extra = {uint8_t(e[0]), uint8_t(e[1]), uint8_t(e[2]), 0};
  any_extra = any_extra || (e[0] | e[1] | e[2]) != 0;
}

// Where one light reaches in a row: [x0, x1) and its row distance, or false.
struct Reach {
  int x0, x1;
  float dy;  // in radii
};

bool reach(Vec2 c, double r, int y, const PixelRect& area, Reach& out) {
  const double dy = (y + 0.5 - c.y) / r;
  if (dy * dy >= 1.0) return false;
  const double half = std::sqrt(1.0 - dy * dy) * r;
  out.x0 = std::max(area.x, int(std::floor(c.x - half)));
  out.x1 = std::min(area.x + area.w, int(std::ceil(c.x + half)));
  out.dy = float(dy);
  return out.x1 > out.x0;
}

}  // namespace

double LightMap::light(int x, int y, int channel) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  const size_t i = size_t(y) * w_ + x;
  return double(bytes(&base_[i])[channel] + bytes(&extra_[i])[channel]) / 255.0;
}

void LightMap::reset(const Rgba& base, const Rgba& extra) {
  std::fill(base_.begin(), base_.end(), base);
  std::fill(extra_.begin(), extra_.end(), extra);
  for (Span& s : spans_)
    s = {};
}

void LightMap::build(const RenderFrame& frame, int canvas_w, int canvas_h) {
  const Float4 ambient{frame.world_tint.r, frame.world_tint.g, frame.world_tint.b, 1.0f};
  Rgba ambient_base, ambient_extra;
  bool ambient_over = false;
  store(ambient, ambient_base, ambient_extra, ambient_over);
  if (canvas_w != w_ || canvas_h != h_) {
    w_ = canvas_w;
    h_ = canvas_h;
    base_.assign(size_t(w_) * h_, ambient_base);
    extra_.assign(size_t(w_) * h_, ambient_extra);
    spans_.assign(size_t(h_), Span{});
    row_.resize(size_t(w_));
    ambient_ = ambient_base;
    ambient_extra_ = ambient_extra;
  }
  // Outside the lit spans every pixel holds the ambient: only what changed is written again.
  if (!(ambient_base == ambient_) || !(ambient_extra == ambient_extra_))
    reset(ambient_base, ambient_extra);
  ambient_ = ambient_base;
  ambient_extra_ = ambient_extra;
  has_extra_ = ambient_over;

  std::vector<PixelRect> areas;
  std::vector<Placed>& placed = placed_;
  placed.clear();
  const PixelRect canvas{0, 0, w_, h_};
  for (const RenderView& view : frame.views) {
    const PixelRect area = to_rect(view.screen_rect).intersect(canvas);
    if (area.empty()) continue;
    areas.push_back(area);
    Transform2 base = view.view;
    base.origin += view.screen_rect.position;
    const double view_scale = base.x.length();
    for (const RenderLight& light : frame.lights) {
      const double r = light.radius * view_scale;
      if (r <= 0 || light.energy <= 0) continue;
      const float e = float(light.energy);
      placed.push_back({base.xform(light.position), r,
                        Float4{light.color.r * e, light.color.g * e, light.color.b * e, 0},
                        areas.size() - 1});
    }
  }
  if (areas != areas_) reset(ambient_base, ambient_extra);
  areas_ = std::move(areas);

  for (int y = 0; y < h_; ++y) {
    // The span this row's lights reach; the rest of the row keeps the ambient.
    Span lit{};
    Reach rr;
    if (ambient_over) lit = {0, w_};  // a tint brighter than daylight: every pixel counts
    for (const Placed& p : placed) {
      if (!reach(p.centre, p.radius, y, areas_[p.area], rr)) continue;
      lit.x0 = lit.x1 > lit.x0 ? std::min(lit.x0, rr.x0) : rr.x0;
      lit.x1 = std::max(lit.x1, rr.x1);
    }
    Span& old = spans_[size_t(y)];
    Rgba* b = base_.data() + size_t(y) * w_;
    Rgba* x = extra_.data() + size_t(y) * w_;
    for (int i = old.x0; i < old.x1; ++i) {
      if (i >= lit.x0 && i < lit.x1) continue;
      b[i] = ambient_base;
      x[i] = ambient_extra;
    }
    old = lit;
    if (lit.x1 <= lit.x0) continue;
    Float4* sum = row_.data();
    for (int i = lit.x0; i < lit.x1; ++i)
      sum[i] = ambient;
    for (const Placed& p : placed) {
      if (!reach(p.centre, p.radius, y, areas_[p.area], rr)) continue;
      // A soft disc: full at the centre, falling off smoothly to nothing at the rim.
      const float inv_r = float(1.0 / p.radius), cx = float(p.centre.x);
      const float dy2 = rr.dy * rr.dy;
      for (int i = rr.x0; i < rr.x1; ++i) {
        const float dx = (float(i) + 0.5f - cx) * inv_r;
        const float fade = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy2));
        sum[i] += p.colour * (fade * fade);
      }
    }
    for (int i = lit.x0; i < lit.x1; ++i)
      store(sum[i], b[i], x[i], has_extra_);
  }
}

void LightMap::apply(Image& canvas) const {
  if (canvas.width() != w_ || canvas.height() != h_) return;
  const Rgba amb = ambient_;
  for (const PixelRect& area : areas_) {
    for (int y = area.y; y < area.y + area.h; ++y) {
      Rgba* c = canvas.pixels().data() + size_t(y) * w_;
      const Span& lit = spans_[size_t(y)];
      const int x0 = std::clamp(lit.x0, area.x, area.x + area.w);
      const int x1 = std::clamp(lit.x1, x0, area.x + area.w);
      // Ambient only on both sides of the lit span (never brighter than daylight there).
      for (int i = area.x; i < x0; ++i)
        c[i] = blend_mod(amb, c[i]);
      for (int i = x1; i < area.x + area.w; ++i)
        c[i] = blend_mod(amb, c[i]);
      uint8_t* cb = bytes(c + x0);
      const uint8_t* b = bytes(base_.data() + size_t(y) * w_ + x0);
      const uint8_t* e = bytes(extra_.data() + size_t(y) * w_ + x0);
      const int n = (x1 - x0) * 4;
      // Multiplied by the light up to 1, then brightened by the rest.
      for (int i = 0; i < n; ++i)
        cb[i] = mul8(cb[i], b[i]);
      if (!has_extra_) continue;
      for (int i = 0; i < n; ++i) {
        const unsigned v = cb[i] + mul8(cb[i], e[i]);
        cb[i] = uint8_t(v > 255 ? 255 : v);
      }
    }
  }
}

}  // namespace eng
