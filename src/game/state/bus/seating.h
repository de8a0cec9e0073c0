#pragma once

#include "engine/core/signal.h"
#include "engine/math/vec2.h"

namespace game {

// The bus messages of seating.
struct SeatingMessages {
  eng::Signal<int, eng::Vec2> chairPosition;  // chair_id, chair_pos (world)
  eng::Signal<int, int> nearChair;            // chairNear, player_id
  eng::Signal<int, int> awayFromChair;        // chairAway, player_id
  eng::Signal<int, int> chairInUse;           // chairUse, player_id
  eng::Signal<int, eng::Vec2> chairUnused;    // chairUnused, _position (world)
  eng::Signal<int, int> sit;                  // where (seat code), player_id
};

}  // namespace game
