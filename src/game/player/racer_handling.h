#pragma once

#include "engine/math/vec2.h"

namespace game {

class RacerBody;

// Rolling fast on either axis costs grip: ACCELERATION becomes a share of `base` (the dry or the
// puddle handling). True when the racer rolls fast, which is also when its slipstream shows.
bool take_speed_grip(RacerBody& racer, eng::Vec2 velocity, double base);

// How hard another racer's push moves this one: a rider by its chair's power, a walker less.
double push_strength(const RacerBody& racer, bool riding);

}  // namespace game
