#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "game/ui/race/race_screen.h"

namespace game {

// One player's times on the two-player time-attack screen.
struct PlayerTimes {
  Hundredths time = 0;  // lap clock
  Hundredths time_last_round = 0;
  Hundredths time_best = 0;
  Hundredths time_total = 0;
  int _round = 0;
  eng::ui::Label* Round = nullptr;
  eng::ui::Label* RoundTime = nullptr;
  eng::ui::Label* RoundTimeLast = nullptr;
  eng::ui::Label* RoundTimeBest = nullptr;
};

// The two-player time attack (race mode 100): the same as RaceUI for players 1 and 2, each
// with its own clock and labels; the hand-over names the player after the time.
class RaceUI2Players : public RacingScreen {
 public:
  RaceUI2Players();

  // Index 0 player 1 (time, time_last_round, ... Round, RoundTime ...), 1 player 2 (time2, ...).
  std::array<PlayerTimes, 2> players;

  eng::Signal<Hundredths, int> best_time;   // time, player_id
  eng::Signal<Hundredths, int> total_time;  // time, player_id

  Hundredths get_time() const { return laps[0].clock; }
  void reset_time() { laps[0].clock = 0; }
  Hundredths get_time2() const { return laps[1].clock; }
  void reset_time2() { laps[1].clock = 0; }

 protected:
  bool tracks(int racer_id) const override { return racer_id == 1 || racer_id == 2; }
  int shown_players() const override { return 2; }
  bool clock_running(int racer_id) const override;
  void set_up_screen() override;
  void on_run_up(int racer_id) override;
  void on_lap_closed(int racer_id, Hundredths lap) override;
  void on_lap_started(int racer_id) override;
  void on_finished(int racer_id) override;
  void on_clock_tick() override;
};

std::unique_ptr<RaceUI2Players> make_RaceUI2Players();

}  // namespace game
