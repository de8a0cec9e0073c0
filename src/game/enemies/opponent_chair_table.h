#pragma once

#include <array>

namespace game {

// How a chair type handles under an opponent. The opponents have their own tuning, softer on
// coasting than the players' table: they steer by a line, not by hand, and would overshoot the
// corners with the players' numbers.
struct OpponentChairHandling {
  int speedModifier = 0;             // px/s added to the rolling speed
  int accelModifier = 0;             // px/s² added to every rolling step's acceleration
  int frictModifier = 0;             // px/s² added to the coasting rate while letting roll
  int powerModifier = 0;             // added to 600 when the seated opponent is pushed
  int no_control_acceleration = 50;  // px/s², the acceleration base on water
  int _chairPower = 3;               // handed to the push area at mounting
};

inline constexpr int kOpponentChairTypes = 6;

// clang-format off
inline constexpr std::array<OpponentChairHandling, kOpponentChairTypes> kOpponentChairTable{{
    // speed accel frict power water power
    {  0,    0,    0,     0,   50,   3},  // 0 regular desk chair
    { -3,  100,   15,   200,   50,   2},  // 1 Office_Rogue
    {  7,  -80,  -10,  -100,  100,   5},  // 2 Home_Racer
    { -3,  -25,   15,  -400,   80,  10},  // 3 The_Boss
    {  3,   80,  -15,   600,   25,   1},  // 4 The_McFly
    {  0,    0,    0,     0,   50,   3},  // 5 Turbo_Toilet: only its look differs
}};
// clang-format on

// The row of a chair type, or nullptr for a number that names none (the opponent then keeps its
// start values, which equal row 0).
constexpr const OpponentChairHandling* opponent_chair_handling(int chairType) {
  return chairType >= 0 && chairType < kOpponentChairTypes
             ? &kOpponentChairTable[static_cast<size_t>(chairType)]
             : nullptr;
}

}  // namespace game
