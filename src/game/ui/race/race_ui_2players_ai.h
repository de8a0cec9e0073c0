#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "game/ui/race/race_ui_ai.h"

namespace game {

// Race mode 101: players 1 and 2 in split screen against four opponents (the level leaves
// Opponent2 out of every two-player race). Split times come from the mid-race line only.
class RaceUI2Players_AI : public OpponentsRaceScreen {
 public:
  RaceUI2Players_AI();

  // best_time(player_id, time): that player's best lap, once, at its finish.
  eng::Signal<int, Hundredths> best_time;

  void _on_MidTimer_timeout();
  void _on_MidTimer2_timeout();

  static const SlotTable kSlots;

 protected:
  bool splits_at_line() const override { return false; }
  void send_best_time(int player_id, Hundredths best) override { best_time.emit(player_id, best); }
  void set_up_screen() override;
};

std::unique_ptr<RaceUI2Players_AI> make_RaceUI2Players_AI();

}  // namespace game
