#pragma once

#include "engine/math/vec2.h"

namespace eng {

// The logical canvas: every frame is drawn at this size and scaled by whole numbers to the
// window.
inline constexpr int kCanvasWidth = 320;
inline constexpr int kCanvasHeight = 180;
inline constexpr Vec2 kCanvasSize{kCanvasWidth, kCanvasHeight};

}  // namespace eng
