#pragma once

#include <cstdint>

#include "engine/core/signal.h"

namespace game {

// The bus messages of seasonal pickups.
struct PickupMessages {
  eng::Signal<int> egg_collected;
  eng::Signal<int> sweet_collected;
  eng::Signal<int> present_collected;
  eng::Signal<int> ghost_encounter;
  // A sweet's ghost draw in the split screen, and the moment its ghost comes out; the token
  // names the sweet.
  eng::Signal<int, uint32_t> ghost_encounter2p;  // player_id, token
  eng::Signal<uint32_t> ghost_spawn2p;           // token
};

}  // namespace game
