#pragma once

#include "game/state/season.h"
#include "game/state/stats_signals.h"

namespace game {

// The season of this run, as the props and the decoration read it at their start-up.
inline Season season_now() {
  const Stats_Signals* s = stats();
  return s ? s->seasonEvent : Season::None;
}

}  // namespace game
