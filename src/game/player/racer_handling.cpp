/*
 * Works out a racer's grip from its speed and the strength of a push against it.
 */
#include "game/player/racer_handling.h"

#include <cmath>

#include "game/player/racer_body.h"

namespace game {

namespace {

constexpr double kFastAxis = 50.0;
constexpr double kFastGrip = 0.8;
constexpr double kRidingPushBase = 600.0;
constexpr double kWalkingPush = 300.0;

}  // namespace

bool take_speed_grip(RacerBody& racer, eng::Vec2 velocity, double base) {
  // Each axis counts alone: with base 400, (50, 0) gives 320, while (49, 49) keeps 400.
  const bool fast = std::abs(velocity.x) >= kFastAxis || std::abs(velocity.y) >= kFastAxis;
  racer.ACCELERATION = fast ? kFastGrip * base : base;
  return fast;
}

double push_strength(const RacerBody& racer, bool riding) {
  return riding ? kRidingPushBase + racer.powerModifier : kWalkingPush;
}

}  // namespace game
