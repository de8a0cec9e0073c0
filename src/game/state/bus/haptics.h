#pragma once

#include "engine/core/signal.h"

namespace game {

// The bus messages of haptics.
struct HapticMessages {
  eng::Signal<int, int, int> vibrate;  // player_id, pattern, device_id
};

}  // namespace game
