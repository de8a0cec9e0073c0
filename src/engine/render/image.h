#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace eng {

// A picture in memory: 8-bit RGBA, straight (not premultiplied) alpha, rows top to bottom.
// Procedural art draws into these; the platform uploads them as textures.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba&) const = default;
  static constexpr Rgba from(const Color& c) {
    return {Color::to8(c.r), Color::to8(c.g), Color::to8(c.b), Color::to8(c.a)};
  }
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {})
      : w_(width), h_(height), px_(size_t(width) * height, fill) {}

  int width() const { return w_; }
  int height() const { return h_; }
  bool empty() const { return w_ == 0 || h_ == 0; }
  bool in_bounds(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

  Rgba get(int x, int y) const { return in_bounds(x, y) ? px_[size_t(y) * w_ + x] : Rgba{}; }
  void set(int x, int y, Rgba c) {
    if (in_bounds(x, y)) px_[size_t(y) * w_ + x] = c;
  }
  // Source-over blend of `c` onto the pixel.
  void blend(int x, int y, Rgba c);
  void fill_rect(int x, int y, int w, int h, Rgba c);
  // Copies `src` with its top-left at (x, y), blending by alpha.
  void blit(const Image& src, int x, int y);
  // Copies a region of `src` as is (no blending).
  void copy_region(const Image& src, int sx, int sy, int w, int h, int dx, int dy);

  const std::vector<Rgba>& pixels() const { return px_; }
  std::vector<Rgba>& pixels() { return px_; }
  size_t byte_size() const { return px_.size() * sizeof(Rgba); }

 private:
  int w_ = 0;
  int h_ = 0;
  std::vector<Rgba> px_;
};

}  // namespace eng
