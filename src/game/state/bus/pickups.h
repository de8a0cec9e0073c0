#pragma once

#include "engine/core/signal.h"

namespace game {

// The bus messages of seasonal pickups.
struct PickupMessages {
  eng::Signal<int> egg_collected;
  eng::Signal<int> sweet_collected;
  eng::Signal<int> present_collected;
  eng::Signal<int> ghost_encounter;
  eng::Signal<int, int> ghost_encounter2p;  // player_id, token
  eng::Signal<int> ghost_spawn2p;           // token
};

}  // namespace game
