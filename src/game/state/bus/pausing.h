#pragma once

#include "engine/core/signal.h"

namespace game {

// The bus messages of pause.
struct PauseMessages {
  eng::Signal<> pause;
  eng::Signal<> unpause;
};

}  // namespace game
