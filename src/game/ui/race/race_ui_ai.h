#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/ui/race/race_screen.h"

namespace game {

// One racer of a race against the opponents: the code the placement list holds and its id.
struct RacerSlot {
  const char* code;
  int racer_id;
};
inline constexpr int kRaceSlots = 6;
using SlotTable = std::array<RacerSlot, kRaceSlots>;

// The texts a player's labels are joined with; the split screen has less room.
struct RaceAiStyle {
  const char* lap_separator;  // between lap count and laps of the race
  const char* place_of;       // after the place
  const char* gap_suffix;     // after a gap
  const char* zero_suffix;    // after the 0 the time labels read before the start
};

// The labels of one player on a race screen against the opponents; missing ones are nullptr.
struct RaceAiLabels {
  eng::ui::Label* Round = nullptr;
  eng::ui::Label* TotalTime = nullptr;  // RoundTime / RoundTime2 on the split screen
  eng::ui::Label* RoundTimeLast = nullptr;
  eng::ui::Label* RacePosition = nullptr;
  eng::ui::Label* MidTime = nullptr;
  eng::Timer* MidTimer = nullptr;
};

// What both race screens against the opponents share: lap and total clocks for six racers from
// GO on, live places by the progress the level reports, the split-time gap labels, the places
// by order of arrival and the hand-over of every finisher to the results screen.
class OpponentsRaceScreen : public RacingScreen {
 public:
  struct ProgressEntry {
    std::string player;  // racer code
    double progress = 0;
  };

  OpponentsRaceScreen(std::string name, RaceMode race_mode, const SlotTable& slots, int players,
                      RaceAiStyle style, std::vector<RaceFont> fonts);

  const SlotTable slots;
  const int players;  // 1 or 2 players shown
  const RaceAiStyle style;

  // Per slot, in slot order.
  std::array<ProgressEntry, kRaceSlots> progress;
  std::array<Hundredths, kRaceSlots> time_total_player{};
  std::array<Hundredths, kRaceSlots> midTime{};
  std::array<Hundredths, kRaceSlots> timePlus{};
  // Players 1 and 2.
  std::array<Hundredths, 2> time_last_round{};
  Hundredths time_best_round1 = kNoBestLap;
  Hundredths time_best_round2 = kNoBestLap;
  // The winning time: runs from GO until the first racer finishes.
  Hundredths time_total = 0;
  // The placement list: racer codes, leader first, as of the latest sort. (`position` is the
  // signal's name.)
  std::vector<std::string> position_list;
  int endposition = 1;
  bool clocks_started = false;

  std::array<RaceAiLabels, 2> labels;

  // position(player_id, endposition): the racer finished in this place, by order of arrival.
  eng::Signal<int, int> position;
  // total_time_race(player_id, time, timePlus, currentPositions).
  eng::Signal<int, Hundredths, Hundredths, std::vector<std::string>> total_time_race;

  static constexpr Hundredths kNoBestLap = 99900;

  // The slot of a racer id, or -1 for an id this race has no racer for.
  int slot_of(int racer_id) const;
  // 1-based place of a racer code in the placement list (0 if absent).
  int place_of(const std::string& code) const;

  // Bus handlers beyond the lap base's own.
  void reset_round_started(int player_id);
  void raceOver(int player_id);
  void update_race_progress(int racer_id, double _progress);

  void position_players();
  static bool sort_placements(const ProgressEntry& a, const ProgressEntry& b) {
    return a.progress > b.progress;
  }
  Hundredths get_first_time() const;

  void _physics_process(double delta) override;

 protected:
  bool tracks(int racer_id) const override { return slot_of(racer_id) >= 0; }
  int shown_players() const override { return players; }
  bool clock_running(int) const override { return clocks_started; }
  bool ignores_zone_arrows(int player_id) const override;
  bool keeps_lap_open(int racer_id) const override;
  void set_up_screen() override;
  void subscribe() override;
  void on_go() override { clocks_started = true; }
  void on_run_up(int racer_id) override;
  void on_lap_closed(int racer_id, Hundredths lap) override;
  void on_lap_started(int racer_id) override;
  void on_finished(int racer_id) override;
  void on_clock_tick() override;

  // Whether a completed lap takes a split and may show a gap (the one-player screen).
  virtual bool splits_at_line() const = 0;
  virtual void send_best_time(int player_id, Hundredths best) = 0;
  // The gap label of player 1 or 2 goes when its timer runs out.
  void hide_gap(int player);

 private:
  bool is_player(int racer_id) const { return racer_id >= 1 && racer_id <= players; }
  Hundredths& best_lap(int player) { return player == 1 ? time_best_round1 : time_best_round2; }
  bool anyone_finished() const;
  void take_split(int racer_id);
  void gap_rule(int racer_id);
  void show_gap(int player, char sign, Hundredths gap);
  void show_places();
  std::string lap_text(int lap) const;
};

// Player 1 against the five opponents.
class RaceUI_AI : public OpponentsRaceScreen {
 public:
  RaceUI_AI();

  // best_time(time): player 1's best lap, once, at its finish.
  eng::Signal<Hundredths> best_time;

  void _on_MidTimer_timeout();

  static const SlotTable kSlots;

 protected:
  bool splits_at_line() const override { return true; }
  void send_best_time(int, Hundredths best) override { best_time.emit(best); }
  void set_up_screen() override;
  void on_finished(int racer_id) override;
};

std::unique_ptr<RaceUI_AI> make_RaceUI_AI();

}  // namespace game
