/*
 * Draws rectangles, points, triangles and pictures straight into the pixels of a target image.
 * Each drawing method first cuts its area to the clip, which always lies inside the target, and
 * then writes rows without further bounds checks. Picture copies pick the cheapest way that gives
 * the same pixels: whole rows, precomputed runs, or a texel lookup per pixel. The blend and
 * modulation are settled per row where possible, so that the inner loops stay free of choices.
 */
#include "engine/render/soft_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace eng {

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};

// None replaces the target's alpha as well, Add and Mod keep it, and Mod ignores the alpha of the
// source.
inline Rgba apply(SoftRaster::Blend blend, Rgba s, Rgba d) {
  switch (blend) {
    case SoftRaster::Blend::None:
      return s;
    case SoftRaster::Blend::Alpha:
      return blend_alpha(s, d);
    case SoftRaster::Blend::Add:
      return blend_add(s, d);
    case SoftRaster::Blend::Mod:
      return blend_mod(s, d);
  }
  return s;
}

// The source texel for each destination pixel along one axis: the texel under the pixel's
// centre, counted from the start of the source span.
void sample_table(int dst_start, int dst_len, int first, int last, int src_len, bool flip,
                  std::vector<int>& out) {
  out.resize(size_t(std::max(0, last - first)));
  // The step comes from the full destination length, not the clipped range, so clipping hides
  // pixels without shifting the others. Two texels over four pixels sample at 0.25, 0.75, 1.25 and
  // 1.75, giving texels 0, 0, 1, 1; flipped they give 1, 1, 0, 0.
  const double step = double(src_len) / dst_len;
  for (int i = first; i < last; ++i) {
    double u = (i + 0.5 - dst_start) * step;
    if (flip) u = src_len - u;
    out[size_t(i - first)] = std::clamp(int(std::floor(u)), 0, src_len - 1);
  }
}

// One row of texels onto the target, the blend and the modulation chosen once per row.
template <SoftRaster::Blend B, bool kWhiteMod, class Texel>
void blend_row_as(Rgba* p, int n, Texel texel, Rgba mod) {
  for (int x = 0; x < n; ++x) {
    Rgba t = texel(x);
    // A texel with no alpha changes nothing under these two blends. None and Mod must not skip it:
    // None writes it, and Mod multiplies by its colour whatever its alpha.
    if constexpr (B == SoftRaster::Blend::Alpha || B == SoftRaster::Blend::Add) {
      if (t.a == 0) continue;
    }
    // Modulation comes before the test for solid texels, because a translucent `mod` turns a solid
    // texel into one that needs blending.
    if constexpr (!kWhiteMod) t = modulate(t, mod);
    if constexpr (B == SoftRaster::Blend::Alpha) {
      // Most texels of walls, sprites and letters are either solid or empty.
      p[x] = t.a == 255 ? t : blend_alpha(t, p[x]);
    } else {
      p[x] = apply(B, t, p[x]);
    }
  }
}

template <class Texel>
void blend_row(Rgba* p, int n, Texel texel, Rgba mod, SoftRaster::Blend blend) {
  // Multiplying by 255 leaves a channel as it is, so white can skip the modulation without
  // changing a pixel.
  const bool white = mod == kWhite;
  switch (blend) {
    case SoftRaster::Blend::None:
      return white ? blend_row_as<SoftRaster::Blend::None, true>(p, n, texel, mod)
                   : blend_row_as<SoftRaster::Blend::None, false>(p, n, texel, mod);
    case SoftRaster::Blend::Alpha:
      return white ? blend_row_as<SoftRaster::Blend::Alpha, true>(p, n, texel, mod)
                   : blend_row_as<SoftRaster::Blend::Alpha, false>(p, n, texel, mod);
    case SoftRaster::Blend::Add:
      return white ? blend_row_as<SoftRaster::Blend::Add, true>(p, n, texel, mod)
                   : blend_row_as<SoftRaster::Blend::Add, false>(p, n, texel, mod);
    case SoftRaster::Blend::Mod:
      return white ? blend_row_as<SoftRaster::Blend::Mod, true>(p, n, texel, mod)
                   : blend_row_as<SoftRaster::Blend::Mod, false>(p, n, texel, mod);
  }
}

// Cuts `src` to the picture but leaves the destination alone: a span of 10 that runs 2 past the
// edge becomes 8, and those 8 texels then fill the whole destination.
bool clip_source(const Image& picture, PixelRect& src) {
  src = src.intersect({0, 0, picture.width(), picture.height()});
  return !src.empty();
}

}  // namespace

SoftRaster::SoftRaster(Image& target) : target_(target) {
  set_clip(nullptr);
}

// Intersecting with the whole picture is what keeps the row writes in bounds. The size is read
// here, so a target that changes size needs its clip set again.
void SoftRaster::set_clip(const PixelRect* clip) {
  const PixelRect whole{0, 0, target_.width(), target_.height()};
  clip_ = clip ? clip->intersect(whole) : whole;
}

void SoftRaster::clear(Rgba c) {
  std::fill(target_.pixels().begin(), target_.pixels().end(), c);
}

void SoftRaster::fill_rect(const PixelRect& r, Rgba c, Blend blend) {
  const PixelRect a = r.intersect(clip_);
  if (a.empty()) return;
  // An opaque colour blended over anything is that colour, so the row can be filled directly.
  if (blend == Blend::Alpha && c.a == 255) blend = Blend::None;
  for (int y = a.y; y < a.y + a.h; ++y) {
    Rgba* p = row(y) + a.x;
    if (blend == Blend::None) {
      std::fill(p, p + a.w, c);
      continue;
    }
    for (int x = 0; x < a.w; ++x)
      p[x] = apply(blend, c, p[x]);
  }
}

void SoftRaster::fill_point(int x, int y, Rgba c) {
  if (x < clip_.x || y < clip_.y || x >= clip_.x + clip_.w || y >= clip_.y + clip_.h) return;
  Rgba& p = row(y)[x];
  p = blend_alpha(c, p);
}

// Both triangles have the edge from 0 to 2 in common. In a convex quad they run along it in
// opposite directions, so only one of them owns the centres on it, and a translucent colour is not
// blended twice there.
void SoftRaster::fill_quad(const Vec2 (&q)[4], Rgba c) {
  fill_triangle(q[0], q[1], q[2], c);
  fill_triangle(q[0], q[2], q[3], c);
}

void SoftRaster::fill_triangle(Vec2 a, Vec2 b, Vec2 c, Rgba colour) {
  auto cross = [](Vec2 o, Vec2 p, Vec2 q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
  };
  double area = cross(a, b, c);
  if (area == 0) return;
  // Swapping two corners makes the area positive, so that inside means a positive cross product
  // for all three edges, whichever way the caller ordered the corners.
  if (area < 0) std::swap(b, c);
  // With this winding an edge going up, or a flat edge going right, is a top or left edge:
  // centres on it are covered; on the other edges they are not.
  auto top_left = [](Vec2 from, Vec2 to) {
    return to.y < from.y || (to.y == from.y && to.x > from.x);
  };
  const Vec2 v[3] = {a, b, c};
  bool tl[3];
  for (int i = 0; i < 3; ++i)
    tl[i] = top_left(v[i], v[(i + 1) % 3]);
  // Rounding outwards keeps every centre that could be covered inside the box, and the clip then
  // limits it.
  const int x0 = std::max(clip_.x, int(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(clip_.x + clip_.w, int(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(clip_.y, int(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(clip_.y + clip_.h, int(std::ceil(std::max({a.y, b.y, c.y}))));
  for (int y = y0; y < y1; ++y) {
    Rgba* p = row(y);
    for (int x = x0; x < x1; ++x) {
      const Vec2 centre{x + 0.5, y + 0.5};
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) {
        // For (0,0), (4,0), (0,4) the centre of pixel (3,0) lies exactly on the slanted edge,
        // which is neither top nor left, so row 0 covers pixels 0 to 2.
        const double e = cross(v[i], v[(i + 1) % 3], centre);
        inside = e > 0 || (e == 0 && tl[i]);
      }
      if (inside) p[x] = blend_alpha(colour, p[x]);
    }
  }
}

void SoftRaster::copy(const Image& picture, PixelRect src, const PixelRect& dst, Rgba mod,
                      Blend blend, int flip, const PictureRuns* runs) {
  if (!clip_source(picture, src) || dst.empty()) return;
  const PixelRect a = dst.intersect(clip_);
  if (a.empty()) return;
  // Sizes are compared after `src` was cut to the picture, so a span that ran over the edge may no
  // longer count as plain.
  const bool plain = mod == kWhite && flip == kFlipNone && src.w == dst.w && src.h == dst.h;
  if (plain && blend == Blend::None) {
    // Floors and walls: rows copied as they are.
    for (int y = a.y; y < a.y + a.h; ++y) {
      // The columns and rows hidden by the clip are skipped in the source too: with `dst.x` -3 and
      // a clip from 0, reading starts at the fourth texel. `memcpy` needs the picture and the
      // target to be separate memory.
      const Rgba* s = picture.pixels().data() + size_t(src.y + y - dst.y) * picture.width() +
                      src.x + (a.x - dst.x);
      std::memcpy(row(y) + a.x, s, size_t(a.w) * sizeof(Rgba));
    }
    return;
  }
  if (plain && blend == Blend::Alpha && runs) {
    copy_runs(picture, src, dst, a, *runs);
    return;
  }
  thread_local std::vector<int> cols, rows;
  sample_table(dst.y, dst.h, a.y, a.y + a.h, src.h, flip & kFlipV, rows);
  // At equal widths pixel n takes texel n, so no column table is needed, even when flipped.
  const bool same_width = src.w == dst.w;
  if (!same_width) sample_table(dst.x, dst.w, a.x, a.x + a.w, src.w, flip & kFlipH, cols);
  const int skip = a.x - dst.x;  // columns of the picture left of the clip
  for (int y = a.y; y < a.y + a.h; ++y) {
    const Rgba* s =
        picture.pixels().data() + size_t(src.y + rows[size_t(y - a.y)]) * picture.width() + src.x;
    Rgba* p = row(y) + a.x;
    // `x` counts from the clipped left edge. With `src.w` 10 and `skip` 3 a flipped row starts at
    // texel 6 and walks left.
    if (!same_width)
      blend_row(
          p, a.w, [&](int x) { return s[cols[size_t(x)]]; }, mod, blend);
    else if (flip & kFlipH)
      blend_row(
          p, a.w, [&](int x) { return s[src.w - 1 - skip - x]; }, mod, blend);
    else
      blend_row(
          p, a.w, [&](int x) { return s[skip + x]; }, mod, blend);
  }
}

// Holds only for plain alpha copies, where one texel meets one pixel, and needs runs built from
// this same picture.
void SoftRaster::copy_runs(const Image& picture, const PixelRect& src, const PixelRect& dst,
                           const PixelRect& a, const PictureRuns& runs) {
  // Picture columns [from, to) land on the target from column a.x.
  const int from = src.x + (a.x - dst.x), to = from + a.w, shift = a.x - from;
  for (int y = a.y; y < a.y + a.h; ++y) {
    const int py = src.y + (y - dst.y);
    const Rgba* s = picture.pixels().data() + size_t(py) * picture.width();
    Rgba* p = row(y);
    for (const PictureRuns::Run* r = runs.begin(py); r != runs.end(py); ++r) {
      // Runs are in picture columns and span the whole row, so each is cut to the visible part: a
      // run from 10 to 30 with columns 20 to 40 visible leaves 20 to 30.
      const int x0 = std::max(r->x0, from), x1 = std::min(r->x1, to);
      if (x0 >= x1 || r->kind == PictureRuns::Kind::Empty) continue;
      if (r->kind == PictureRuns::Kind::Solid) {
        std::memcpy(p + x0 + shift, s + x0, size_t(x1 - x0) * sizeof(Rgba));
        continue;
      }
      for (int x = x0; x < x1; ++x)
        p[x + shift] = blend_alpha(s[x], p[x + shift]);
    }
  }
}

// Works backwards: each target pixel in the turned rectangle's bounding box is turned back to find
// its texel, so the result has no holes. Empty destinations are refused first, as their size is
// divided by later.
void SoftRaster::copy_rotated(const Image& picture, PixelRect src, const Rect2& dst, double degrees,
                              Rgba mod, Blend blend, int flip) {
  if (!clip_source(picture, src) || dst.size.x <= 0 || dst.size.y <= 0) return;
  const double rad = degrees * std::numbers::pi / 180.0;
  const double s = std::sin(rad), c = std::cos(rad);
  const Vec2 centre = dst.center();
  const double hw = dst.size.x / 2, hh = dst.size.y / 2;
  // Half the size of the upright box around the turned rectangle: half sizes 20 and 5 at 90
  // degrees give 5 and 20.
  const double ex = std::abs(hw * c) + std::abs(hh * s), ey = std::abs(hw * s) + std::abs(hh * c);
  const int x0 = std::max(clip_.x, int(std::floor(centre.x - ex)));
  const int x1 = std::min(clip_.x + clip_.w, int(std::ceil(centre.x + ex)));
  const int y0 = std::max(clip_.y, int(std::floor(centre.y - ey)));
  const int y1 = std::min(clip_.y + clip_.h, int(std::ceil(centre.y + ey)));
  const bool white = mod == kWhite;
  for (int y = y0; y < y1; ++y) {
    Rgba* p = row(y);
    const double dy = y + 0.5 - centre.y;
    for (int x = x0; x < x1; ++x) {
      // At 90 degrees a pixel one below the centre comes back one to the right of it, which is a
      // clockwise turn with y growing downwards.
      const double dx = x + 0.5 - centre.x;
      // Back into the rectangle before it was turned.
      const double lx = dx * c + dy * s + hw, ly = -dx * s + dy * c + hh;
      if (lx < 0 || ly < 0 || lx >= dst.size.x || ly >= dst.size.y) continue;
      double u = lx / dst.size.x * src.w, v = ly / dst.size.y * src.h;
      if (flip & kFlipH) u = src.w - u;
      if (flip & kFlipV) v = src.h - v;
      // The clamp is needed for flips: `u` = 0 becomes `src.w`, one past the last texel.
      const int tx = std::clamp(int(std::floor(u)), 0, src.w - 1);
      const int ty = std::clamp(int(std::floor(v)), 0, src.h - 1);
      Rgba t = picture.pixels()[size_t(src.y + ty) * picture.width() + src.x + tx];
      if (t.a == 0 && (blend == Blend::Alpha || blend == Blend::Add)) continue;
      if (!white) t = modulate(t, mod);
      p[x] = apply(blend, t, p[x]);
    }
  }
}

}  // namespace eng
