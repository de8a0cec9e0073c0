#include "game/enemies/opponent_blend_space_pre0_3_1_5.h"

#include <array>

namespace game {

namespace {

// The current opponent's table with the players' coasting modifiers.
// clang-format off
constexpr std::array<OpponentChairHandling, kOpponentChairTypes> kChairTable{{
    // speed accel frict power water power
    {  0,    0,    0,     0,   50,   3},  // 0 regular desk chair
    { -3,  100,   25,   200,   50,   2},  // 1 Office_Rogue
    {  7,  -80,  -20,  -100,  100,   5},  // 2 Home_Racer
    { -3,  -25,   25,  -400,   80,  10},  // 3 The_Boss
    {  3,   80,  -25,   600,   25,   1},  // 4 The_McFly
    {  0,    0,    0,     0,   50,   3},  // 5 Turbo_Toilet
}};
// clang-format on

constexpr const OpponentChairHandling* table_row(int type) {
  return type >= 0 && type < kOpponentChairTypes ? &kChairTable[size_t(type)] : nullptr;
}

constexpr OpponentRules kRules{
    .chair_handling = table_row,
    .last_character = 17,
    .difficulty_from_ai = true,
    .leans_while_letting_roll = false,
};

}  // namespace

OpponentBlendSpace_pre0_3_1_5::OpponentBlendSpace_pre0_3_1_5(std::string name)
    : OpponentBlendSpace(std::move(name), kRules) {}

std::unique_ptr<OpponentBlendSpace_pre0_3_1_5> make_opponent_pre0_3_1_5(int id, std::string name) {
  auto o = std::make_unique<OpponentBlendSpace_pre0_3_1_5>(name.empty() ? opponent_name(id) : name);
  build_opponent_scene(*o, id);
  return o;
}

}  // namespace game
