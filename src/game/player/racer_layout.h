#pragma once

#include <array>

#include "art/racer.h"
#include "engine/math/vec2.h"

// Sizes and places of a racer scene's parts in pixels, the same for the players, the opponents
// and the stand-in racers on the start grid, so that every racer fits the same gaps.
namespace game {

// The racer frame has the feet at its bottom; the body is a small circle at the feet so racers
// squeeze past furniture the way the art suggests.
inline constexpr int kRacerFrameSize = art::kRacerFrameSize;
inline constexpr double kRacerBodyRadius = 4.0;
// How near another racer has to come before this one pushes it away.
inline constexpr double kRacerPushRadius = 8.0;
inline constexpr double kRacerLightRadius = 40.0;
inline constexpr eng::Vec2 kRacerSpriteOffset{0, -8};
inline constexpr eng::Vec2 kRacerBubbleOffset{0, -26};
// The area behind a fast racer in which others ride its slipstream.
inline constexpr std::array<eng::Vec2, 4> kSlipstreamArea{{{-8, 6}, {8, 6}, {12, 48}, {-12, 48}}};

}  // namespace game
