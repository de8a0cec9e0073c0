#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/control.h"
#include "game/state/locale.h"
#include "game/state/race_mode.h"
#include "game/ui/race/race_clock.h"

namespace eng {
class Sprite2D;
class Timer;
namespace ui {
class Label;
}
}  // namespace eng

namespace game {

class SoundPlayer;

// A font of a race screen: its stored size, the smaller one for long Russian words and the
// larger one for Japanese.
struct RaceFont {
  const char* name;
  int size;
  int size_ru;
  // Japanese glyphs need more pixels than Latin ones to read at 320x180; 0: as `size`.
  int size_ja = 0;
  int size_for(std::optional<Locale> locale) const;
};

// What every race screen shares: it removes itself unless the run's race mode is its own,
// holds all racers until BeforeRace reports, counts 3, 2, 1 and releases them at GO.
class RaceScreen : public eng::ui::Control {
 public:
  RaceScreen(std::string name, RaceMode own_race_mode, std::string start_text_key,
             std::vector<RaceFont> fonts);
  ~RaceScreen() override;

  const RaceMode own_race_mode;
  const std::string start_text_key;
  const std::vector<RaceFont> screen_fonts;

  int counter = 3;
  eng::ui::Label* Start_counter = nullptr;
  // The same countdown in player 2's half of the split screen (two-player screens only).
  eng::ui::Label* Start_counter2 = nullptr;
  eng::Timer* Start_countdown = nullptr;
  eng::Timer* BeforeRace = nullptr;
  SoundPlayer* voice3 = nullptr;
  SoundPlayer* voice2 = nullptr;
  SoundPlayer* voice1 = nullptr;
  SoundPlayer* GO = nullptr;

  // Whether this screen runs the race (false once it removed itself).
  bool running() const { return running_; }

  void _on_BeforeRace_finished();
  void _on_Start_countdown_timeout();

  void _ready() override;

 protected:
  // Step 5 of the start-up: the screen's own state and labels.
  virtual void set_up_screen() {}
  // Step 6: the bus subscriptions.
  virtual void subscribe() {}
  // At GO, after the racers are released and before playMusic.
  virtual void on_go() {}
  // Countdown value -2 and below; returns whether the countdown stops now.
  virtual bool on_countdown_tail(int value);
  // The countdown's text and visibility, in every half that shows it.
  void set_counter_text(const std::string& text);
  void set_counter_visible(bool shown);
  // Sets each half's countdown where it covers no racer on the grid, no path the player rolls
  // off on and none of the screen's own texts, its font small enough for the start text to fit.
  void place_countdown();

 private:
  bool running_ = false;
};

// Adds the countdown elements every race screen holds (Start_counter, Start_countdown,
// BeforeRace, voice3, voice2, voice1, GO) to a screen under construction. The waits are such
// that a countdown step reads about one second. A two-player screen shows the countdown in
// each player's half (Start_counter in player 1's, Start_counter2 in player 2's).
void add_countdown(RaceScreen& screen, const char* start_font, int players = 1);

inline constexpr double kBeforeRaceSeconds = 1.0;
inline constexpr double kCountdownPeriod = 1.0;
// The countdown is the biggest text of a race: over the whole screen, and over each half of
// the split screen.
inline constexpr int kCountdownSize = 36;
inline constexpr int kCountdownSizeHalf = 28;

// Per racer state of the lap base.
struct LapState {
  int _round = 0;
  bool _roundStarted = false;
  bool _raceOver = false;
  Hundredths clock = 0;  // since the last counted crossing
};

// The lap-counting screens (time attack, against the opponents): race clocks, the lap base
// and each shown player's direction arrow or wrong-way sign.
class RacingScreen : public RaceScreen {
 public:
  using RaceScreen::RaceScreen;

  std::array<LapState, 7> laps{};
  // The arrow sprites of each shown player; index 0 player 1, 1 player 2.
  std::array<eng::Sprite2D*, 2> current_direction{};

  const LapState& lap(int racer_id) const { return laps[std::size_t(racer_id - 1)]; }

  void new_round(int player_id);
  void reset_round_started(int player_id);
  void raceOver(int player_id);

  // Arrow handlers (bus dir_* messages).
  void direction_down(int player_id) { arrow(player_id, "dir_down"); }
  void direction_down_split(int player_id) { arrow(player_id, "dir_down_split"); }
  void direction_left(int player_id) { arrow(player_id, "dir_left"); }
  void direction_left_split(int player_id) { arrow(player_id, "dir_left_split"); }
  void direction_right(int player_id) { arrow(player_id, "dir_right"); }
  void direction_right_split(int player_id) { arrow(player_id, "dir_right_split"); }
  void direction_up(int player_id) { arrow(player_id, "dir_up"); }
  void direction_up_split(int player_id) { arrow(player_id, "dir_up_split"); }
  void direction_wrong(int player_id) { arrow(player_id, "dir_wrong"); }

  void _physics_process(double delta) override;

 protected:
  // Which racer ids this screen times and counts.
  virtual bool tracks(int racer_id) const = 0;
  // Which players (1, 2) show arrows.
  virtual int shown_players() const = 0;
  // Whether the racer's clock runs in this step (before its finish).
  virtual bool clock_running(int racer_id) const = 0;
  // Whether the eight zone arrows are ignored for this player now.
  virtual bool ignores_zone_arrows(int /*player_id*/) const { return false; }
  // Whether the mid-race line leaves the lap open for this racer.
  virtual bool keeps_lap_open(int /*racer_id*/) const { return false; }

  // The lap base's hooks, in the order of a crossing.
  virtual void on_run_up(int /*racer_id*/) {}
  virtual void on_lap_closed(int /*racer_id*/, Hundredths /*lap*/) {}
  virtual void on_lap_started(int /*racer_id*/) {}
  // After the bus finish of this racer has been sent.
  virtual void on_finished(int /*racer_id*/) {}
  // After the clocks moved in a physics step.
  virtual void on_clock_tick() {}

  void set_up_screen() override;
  void subscribe() override;

 private:
  void arrow(int player_id, const char* sprite);
};

// The arrow sprites of a racing screen under `directions` (DirectionsUI or
// DirectionsUI2Players): each message's sprite for player 1 and, with two players, the same
// with the suffix 2, placed at the given centres.
void add_arrows(eng::Node& directions, int players, const std::array<eng::Vec2, 2>& centres);

}  // namespace game
