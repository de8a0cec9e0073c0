#pragma once

#include "engine/math/rect2.h"
#include "engine/render/canvas_backend.h"
#include "engine/render/image.h"
#include "engine/render/picture_runs.h"

namespace eng {

// Rasterises primitives into an RGBA picture on the CPU, by the rules a GPU follows, so that a
// frame drawn here matches the one SDL's GPU renderer draws: a pixel is covered when its centre
// lies inside the shape (edges through a centre count on the top and left), textures are
// sampled nearest at the pixel centre, and colours blend in 8 bits.
class SoftRaster {
 public:
  enum class Blend { None, Alpha, Add, Mod };

  explicit SoftRaster(Image& target);

  void set_clip(const PixelRect* clip);  // nullptr: the whole picture
  const PixelRect& clip() const { return clip_; }

  // The whole picture, ignoring the clip.
  void clear(Rgba c);
  void fill_rect(const PixelRect& r, Rgba c, Blend blend = Blend::Alpha);
  void fill_point(int x, int y, Rgba c);
  // A convex quad as two triangles (0, 1, 2) and (0, 2, 3).
  void fill_quad(const Vec2 (&corners)[4], Rgba c);
  void fill_triangle(Vec2 a, Vec2 b, Vec2 c, Rgba colour);

  // `src` pixels of `picture` into `dst`, scaled, flipped and modulated by `mod`. With the
  // picture's runs, a plain blended copy (same size, not flipped, not modulated) skips its
  // empty parts and copies its solid parts whole.
  void copy(const Image& picture, PixelRect src, const PixelRect& dst, Rgba mod, Blend blend,
            int flip, const PictureRuns* runs = nullptr);
  // The same turned by `degrees` (clockwise on screen) around the centre of `dst`.
  void copy_rotated(const Image& picture, PixelRect src, const Rect2& dst, double degrees, Rgba mod,
                    Blend blend, int flip);

 private:
  void copy_runs(const Image& picture, const PixelRect& src, const PixelRect& dst,
                 const PixelRect& clipped, const PictureRuns& runs);
  Rgba* row(int y) { return target_.pixels().data() + size_t(y) * target_.width(); }

  Image& target_;
  PixelRect clip_;
};

// 8-bit products as the GPU rounds them: a × b / 255.
inline uint8_t mul8(unsigned a, unsigned b) {
  const unsigned t = a * b + 128;
  return uint8_t((t + (t >> 8)) >> 8);
}

// The GPU's blends of a source pixel (already modulated) over a destination pixel.
inline Rgba blend_alpha(Rgba s, Rgba d) {
  const unsigned ia = 255u - s.a;
  auto ch = [&](unsigned sc, unsigned dc) {
    const unsigned t = sc * s.a + dc * ia + 128;
    return uint8_t((t + (t >> 8)) >> 8);
  };
  return {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), uint8_t(s.a + mul8(d.a, ia))};
}

inline Rgba blend_add(Rgba s, Rgba d) {
  auto ch = [&](unsigned sc, unsigned dc) {
    const unsigned v = dc + mul8(sc, s.a);
    return uint8_t(v > 255 ? 255 : v);
  };
  return {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), d.a};
}

inline Rgba blend_mod(Rgba s, Rgba d) {
  return {mul8(s.r, d.r), mul8(s.g, d.g), mul8(s.b, d.b), d.a};
}

// dst + dst × src: the destination brightened by the source.
inline Rgba brighten(Rgba s, Rgba d) {
  auto ch = [](unsigned sc, unsigned dc) {
    const unsigned v = dc + mul8(sc, dc);
    return uint8_t(v > 255 ? 255 : v);
  };
  return {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), d.a};
}

inline Rgba modulate(Rgba t, Rgba m) {
  return {mul8(t.r, m.r), mul8(t.g, m.g), mul8(t.b, m.b), mul8(t.a, m.a)};
}

}  // namespace eng
