#pragma once

#include "engine/core/signal.h"

namespace game {

// The bus messages of racers among themselves.
struct RacerMessages {
  eng::Signal<bool, int> slipstream;    // isInStream, player_id (the racer in the stream)
  eng::Signal<int, double> chairPower;  // id (666 the spider), pushFactor
};

}  // namespace game
