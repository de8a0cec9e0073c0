/*
 * Runs the shared opponent code unchanged under its own rule values.
 */
#include "game/enemies/opponent_blend_space_backup.h"

namespace game {

namespace {

// Fields left out keep their OpponentRules defaults, so this revision still uses the shared chair
// table and leans while letting roll.
constexpr OpponentRules kRules{
    .last_character = 17,
    .difficulty_from_ai = true,
};

}  // namespace

OpponentBlendSpace_backup::OpponentBlendSpace_backup(std::string name)
    : OpponentBlendSpace(std::move(name), kRules) {}

std::unique_ptr<OpponentBlendSpace_backup> make_opponent_backup(int id, std::string name) {
  auto o = std::make_unique<OpponentBlendSpace_backup>(name.empty() ? opponent_name(id) : name);
  build_opponent_scene(*o, id);
  return o;
}

}  // namespace game
