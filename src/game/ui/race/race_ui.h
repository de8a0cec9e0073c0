#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "game/ui/race/race_screen.h"

namespace game {

// The one-player time attack (race mode 0): player 1's lap clock, last, best and total, and
// the hand-over of the best lap and the total to the results screen.
class RaceUI : public RacingScreen {
 public:
  RaceUI();

  Hundredths time = 0;
  Hundredths time_last_round = 0;
  Hundredths time_best = 0;
  Hundredths time_total = 0;
  int _round = 0;

  eng::ui::Label* Round = nullptr;
  eng::ui::Label* RoundTime = nullptr;
  eng::ui::Label* RoundTimeLast = nullptr;
  eng::ui::Label* RoundTimeBest = nullptr;

  eng::Signal<Hundredths> best_time;
  eng::Signal<Hundredths> total_time;

  Hundredths get_time() const { return laps[0].clock; }
  void reset_time() { laps[0].clock = 0; }

 protected:
  bool tracks(int racer_id) const override { return racer_id == 1; }
  int shown_players() const override { return 1; }
  bool clock_running(int racer_id) const override;
  void set_up_screen() override;
  void on_run_up(int racer_id) override;
  void on_lap_closed(int racer_id, Hundredths lap) override;
  void on_lap_started(int racer_id) override;
  void on_finished(int racer_id) override;
  void on_clock_tick() override;

 private:
  void sync();
};

std::unique_ptr<RaceUI> make_RaceUI();

}  // namespace game
