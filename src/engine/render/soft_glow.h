#pragma once

#include <vector>

#include "engine/render/canvas_backend.h"
#include "engine/render/image.h"

namespace eng {

// The soft glow post-effect on the CPU, step for step as the GPU renderer makes it: a copy of
// the canvas at a quarter of its size (two halving steps that average 2×2 pixels, so thin lines
// glow along their whole length), multiplied by itself so that the bright parts dominate,
// blurred with five shifted copies, then added back over the views, smoothly enlarged.
class SoftGlow {
 public:
  static constexpr int kDivisor = 4;

  void apply(Image& canvas, double strength, const std::vector<PixelRect>& views);

 private:
  Image half_, small_, blurred_;
};

// The strength of the glow as the alpha its picture is added with.
uint8_t glow_alpha(double strength);

}  // namespace eng
