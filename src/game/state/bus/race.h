#pragma once

#include "engine/core/signal.h"

namespace game {

// The bus messages of race flow.
struct RaceMessages {
  eng::Signal<> hideIndicator;
  eng::Signal<> playMusic;
  eng::Signal<int> round_started;                 // player_id
  eng::Signal<int> round_mid_reached;             // player_id
  eng::Signal<int, double> update_race_progress;  // player_id, progress (laps + fraction)
  eng::Signal<int> finish;                        // player_id
  eng::Signal<int> stand_still;                   // player_id
};

}  // namespace game
