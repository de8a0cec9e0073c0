#pragma once

#include <memory>
#include <string>

#include "game/enemies/opponent_blend_space.h"

namespace game {

// The oldest kept revision of the opponent, which a level may place on its opponent nodes. It
// rides like the current one but for these: characters 1 to 17 only, its difficulty from the
// run's difficultyAI (so always the easy line, 5 px/s slower), stronger coasting modifiers
// (25, -20, 25, -25 for chair types 1 to 4), and letting roll brakes it toward standing still
// while it holds its place.
class OpponentBlendSpace_pre0_3_1_5 : public OpponentBlendSpace {
 public:
  explicit OpponentBlendSpace_pre0_3_1_5(std::string name = "Opponent");
};

std::unique_ptr<OpponentBlendSpace_pre0_3_1_5> make_opponent_pre0_3_1_5(int id,
                                                                        std::string name = {});

}  // namespace game
