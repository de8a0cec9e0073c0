#pragma once

#include "game/enemies/opponent_chair_table.h"
#include "game/player/character_sheets.h"

namespace game {

// What a revision of the opponent does its own way. The defaults are the current opponent; the
// two earlier revisions (OpponentBlendSpace_pre0_3_1_5, OpponentBlendSpace_backup) bring their
// own values.
struct OpponentRules {
  // The chair-type row of a type; nullptr for a number that names none.
  const OpponentChairHandling* (*chair_handling)(int type) = opponent_chair_handling;
  // The characters it draws from and wears: 1 to this.
  int last_character = kRosterSize;
  // Takes its difficulty from the run's `difficultyAI` instead of the saved Difficulty.
  bool difficulty_from_ai = false;
  // While letting roll it leans toward its target at a share of the roll speed it keeps; without
  // it, it keeps no roll speed and letting roll brakes the velocity toward zero.
  bool leans_while_letting_roll = true;
};

}  // namespace game
