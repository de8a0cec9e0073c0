#pragma once

#include <array>
#include <string_view>

namespace game {

// What a chair type adds to a racer's own handling. The type belongs to the racer, not to the
// desk chair it rides: whichever chair it takes, these seven numbers stay its own.
struct ChairHandling {
  int speedModifier = 0;             // added to the rolling speed
  int accelModifier = 0;             // added to the rolling acceleration
  int frictModifier = 0;             // added to the coasting friction
  int powerModifier = 0;             // added to 600, how hard a riding racer is pushed
  int energyModifier = 0;            // added to each energy drain tick
  int no_control_acceleration = 50;  // the rolling acceleration's base on water
  int _chairPower = 3;               // how hard the rider pushes others
};

struct ChairType {
  std::string_view name;      // also the chair-select screen's node name
  std::string_view name_key;  // translation keys of the shown name and text
  std::string_view description_key;
  ChairHandling handling;
};

inline constexpr int kChairTypeCount = 6;

// clang-format off
inline constexpr std::array<ChairType, kChairTypeCount> kChairTypes{{
    //                                     speed accel frict power energy water power
    {"Desk_Chair",   "REGULAR", "REGULAR_TEXT", { 0,    0,   0,    0,  0,  50,  3}},
    {"Office_Rogue", "ROGUE",   "ROGUE_TEXT",   {-3,  100,  25,  200, -1,  50,  2}},
    {"Home_Racer",   "RACER",   "RACER_TEXT",   { 7,  -80, -20, -100,  1, 100,  5}},
    {"The_Boss",     "BOSS",    "BOSS_TEXT",    {-3,  -25,  25, -400, -1,  80, 10}},
    {"The_McFly",    "MCFLY",   "MCFLY_TEXT",   { 3,   80, -25,  600,  1,  25,  1}},
    // The secret chair: only its look differs from the regular one.
    {"Turbo_Toilet", "TOILET",  "TOILET_TEXT",  { 0,    0,   0,    0,  0,  50,  3}},
}};
// clang-format on

// The row of a chair type, or nullptr for a value that names no type (the racer then keeps the
// start values, which are the regular chair's).
constexpr const ChairType* chair_type(int type) {
  return type >= 0 && type < kChairTypeCount ? &kChairTypes[static_cast<size_t>(type)] : nullptr;
}

// The handling row of a chair type, or nullptr.
constexpr const ChairHandling* chair_handling(int type) {
  const ChairType* t = chair_type(type);
  return t ? &t->handling : nullptr;
}

}  // namespace game
