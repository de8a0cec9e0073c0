#pragma once

#include "engine/core/signal.h"

namespace game {

// The bus messages of energy.
struct EnergyMessages {
  eng::Signal<double, int> energy_changed;      // energy (unclamped), player_id
  eng::Signal<double, int> max_energy_changed;  // energy, player_id
  eng::Signal<int> no_energy;                   // player_id
  eng::Signal<int> energy_not_zero;             // player_id
  eng::Signal<int> gameOver;                    // player_id
};

}  // namespace game
