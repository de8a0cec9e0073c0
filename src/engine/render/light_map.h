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
// Kept as two 8-bit pictures in the canvas's byte order, ready to upload as textures: the light
// up to 1 (255 leaves a colour exactly as it is) and what a light adds above that (255: twice
// the colour), so a light can brighten a colour beyond its daylight value.
class LightMap {
 public:
  // The most light a pixel can get.
  static constexpr double kRange = 2.0;

  void build(const RenderFrame& frame, int canvas_w, int canvas_h);

  int width() const { return w_; }
  int height() const { return h_; }
  // The view rectangles: only there is the world lit.
  const std::vector<PixelRect>& areas() const { return areas_; }
  // RGBA bytes row by row: the light up to 1 (alpha 255), and the light above 1 (alpha 0).
  const std::vector<Rgba>& base() const { return base_; }
  const std::vector<Rgba>& extra() const { return extra_; }
  // Whether any pixel gets more than 1.
  bool has_extra() const { return has_extra_; }
  // The light at a pixel, 1.0 being the colour as it is.
  double light(int x, int y, int channel) const;

  // Multiplies the RGBA canvas inside the areas, clamped per channel: the same two steps the
  // GPU blends.
  void apply(Image& canvas) const;

 private:
  // The r, g, b and a spare value of one pixel's light, handled as one.
  typedef float Float4 __attribute__((vector_size(16)));
  // The pixels of a row that some light reaches; elsewhere the light is the ambient.
  struct Span {
    int x0 = 0, x1 = 0;
  };
  struct Placed {
    Vec2 centre;  // on the canvas
    double radius;
    Float4 colour;  // times the energy
    size_t area;
  };

  void reset(const Rgba& base, const Rgba& extra);

  int w_ = 0, h_ = 0;
  std::vector<PixelRect> areas_;
  std::vector<Span> spans_;  // by row, as last stored
  std::vector<Placed> placed_;
  std::vector<Float4> row_;  // one row's sums while building
  std::vector<Rgba> base_, extra_;
  Rgba ambient_{255, 255, 255, 255}, ambient_extra_{0, 0, 0, 0};
  bool has_extra_ = false;
};

}  // namespace eng
