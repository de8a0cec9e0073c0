#pragma once

#include <memory>
#include <string>

#include "game/enemies/opponent_blend_space.h"

namespace game {

// An earlier revision of the opponent, which a level may place on its opponent nodes: the
// current opponent with characters 1 to 17 only and its difficulty from the run's difficultyAI,
// so it always rides its easy line, 5 px/s slower; a level need only give it that line.
class OpponentBlendSpace_backup : public OpponentBlendSpace {
 public:
  explicit OpponentBlendSpace_backup(std::string name = "Opponent");
};

std::unique_ptr<OpponentBlendSpace_backup> make_opponent_backup(int id, std::string name = {});

}  // namespace game
