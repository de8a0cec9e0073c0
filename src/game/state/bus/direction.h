#pragma once

#include "engine/core/signal.h"

namespace game {

// The bus messages of direction and checkpoints.
struct DirectionMessages {
  eng::Signal<int> dir_down;
  eng::Signal<int> dir_down_split;
  eng::Signal<int> dir_left;
  eng::Signal<int> dir_left_split;
  eng::Signal<int> dir_right;
  eng::Signal<int> dir_right_split;
  eng::Signal<int> dir_up;
  eng::Signal<int> dir_up_split;
  eng::Signal<int> dir_wrong;                     // player_id
  eng::Signal<int, bool> wrong_direction;         // player_id, state
  eng::Signal<int, int, bool> update_checkpoint;  // player_id, checkpointNo, lastCheckpoint
  eng::Signal<bool, int> let_roll;                // letRoll, player_id (opponent)
};

}  // namespace game
