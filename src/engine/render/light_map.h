#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/canvas_backend.h"
#include "engine/render/image.h"

namespace eng {

struct RenderFrame;

// The light that falls on every canvas pixel of the world views: the ambient (the world tint,
// white without one) plus each light's soft disc in its colour and energy. The world is
// multiplied by it, so a light brightens what it falls on in that thing's own colours:
// lit = colour × (ambient + light), clamped per channel. A white light on a red sweater makes
// a brighter red, never pink or white, and on black it shows nothing.
//
// Applied as two 8-bit factors: the light up to 1 (255 leaves a colour exactly as it is) and
// what a light adds above that (255: twice the colour), so a light can brighten a colour beyond
// its daylight value. The CPU applies them straight from the sums; `pack()` makes the two
// pictures the GPU blends with the same products.
class LightMap {
 public:
  // The most light a pixel can get.
  static constexpr double kRange = 2.0;

  void build(const RenderFrame& frame, int canvas_w, int canvas_h);

  int width() const { return w_; }
  int height() const { return h_; }
  // The view rectangles: only there is the world lit.
  const std::vector<PixelRect>& areas() const { return areas_; }
  // The light at a pixel, 1.0 being the colour as it is.
  double light(int x, int y, int channel) const;

  // Multiplies the RGBA canvas inside the areas, clamped per channel.
  void apply(Image& canvas) const;

  // The two factors as RGBA pictures of canvas size, row by row: the light up to 1 (alpha 255)
  // and the light above 1 (alpha 0). Inside the areas only.
  void pack();
  const std::vector<Rgba>& base() const { return base_; }
  const std::vector<Rgba>& extra() const { return extra_; }
  // Whether any pixel gets more than 1 (known after pack()).
  bool has_extra() const { return has_extra_; }

 private:
  // Light in steps of 1/4096.
  static constexpr unsigned kOne = 4096;
  struct Placed {
    double cx, cy, radius;  // on the canvas
    unsigned colour[3];     // colour × energy in steps, 0 to kOne × kRange
    size_t area;
  };

  int w_ = 0, h_ = 0;
  std::vector<PixelRect> areas_;
  std::vector<Placed> placed_;
  std::vector<uint16_t> sum_;  // r, g, b and a spare kOne per pixel, inside the areas
  std::vector<int> fade_;      // one disc's strength along a row, in 4096ths
  uint16_t ambient_[4] = {kOne, kOne, kOne, kOne};
  std::vector<Rgba> base_, extra_;
  bool has_extra_ = false;
};

}  // namespace eng
