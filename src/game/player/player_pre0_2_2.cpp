#include "game/player/player_pre0_2_2.h"

#include <array>

namespace game {

namespace {

// The water column is the grip a type keeps for its whole time in a puddle; see
// docs/design-choices.md. The power column is the field's start value: this racer never hands
// it to its push-away area.
// clang-format off
constexpr std::array<ChairHandling, kChairTypeCount> kChairTable{{
    // speed accel frict power energy water power
    {  0,    0,    0,     0,   0,    50,   3},  // Desk_Chair
    { -5,  100,   50,   100,  -1,    50,   3},  // Office_Rogue
    {  8,  -80,   50,  -100,   1,   100,   3},  // Home_Racer
    { -5,  -50,   50,  -300,  -1,    70,   3},  // The_Boss
    {  5,  100,  -50,   600,   1,    50,   3},  // The_McFly
    {  0,    0,    0,     0,   0,    50,   3},  // Turbo_Toilet
}};
// clang-format on

constexpr const ChairHandling* table_row(int type) {
  return type >= 0 && type < kChairTypeCount ? &kChairTable[size_t(type)] : nullptr;
}

constexpr PlayerRules kRules{
    .chair_handling = table_row,
    .tired_accel_penalty = -50,
    .drains_by_ai_difficulty = true,
    .last_character = 17,
    .slides_on_oil = false,
    .detects_wrong_way = false,
    .writes_name_labels = false,
    .tells_push_area = false,
    .mounts_at_chair = false,
    .steps_off_chair = false,
    .finish_stop_delay = 0,
};

}  // namespace

Player_pre0_2_2::Player_pre0_2_2(std::string name) : Player(std::move(name), kRules) {}

std::unique_ptr<Player_pre0_2_2> make_player_pre0_2_2(int id, std::string name) {
  auto p = std::make_unique<Player_pre0_2_2>(name.empty() ? "Player" + std::to_string(id) : name);
  build_player_scene(*p, id);
  return p;
}

}  // namespace game
