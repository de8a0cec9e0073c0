#pragma once

namespace game {

// The speeds every racer shares, player or opponent, and the pickups that boost them: walking
// speed is MAX_SPEED, rolling speed ROLL_SPEED, by surface and boost.
inline constexpr double kWalkSpeed = 60.0;
inline constexpr double kTurboWalkSpeed = 90.0;
inline constexpr double kNormalRollSpeed = 90.0;
inline constexpr double kBoostRollSpeed = 135.0;
inline constexpr double kCarpetRollSpeed = 30.0;
inline constexpr double kCarpetBoostRollSpeed = 75.0;

// The roll speed a chair keeps on its floor, with a boost running or not.
constexpr double roll_speed(bool on_carpet, bool boosted) {
  if (on_carpet) return boosted ? kCarpetBoostRollSpeed : kCarpetRollSpeed;
  return boosted ? kBoostRollSpeed : kNormalRollSpeed;
}

// A puddle takes most of the grip a chair has on a dry floor.
inline constexpr double kWaterRollFriction = 50.0;

}  // namespace game
