#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/items/hunt_pickup.h"
#include "game/ui/race/race_clock.h"
#include "game/ui/race/race_screen.h"

namespace eng {
class Timer;
}

namespace game {

class Escape_Ghost_label;

// What the six hunt screens share: the hunt timer GameTimer (real seconds, started at GO), the
// time left in the corner, each shown player's count of the hunt's items and, in trick or treat,
// their ghost encounters; at the time-out the hunt ends for everyone with `finish` for player 1
// (and then player 2). The screens count on their own; the results screen keeps its own counts.
class CollectScreen : public RaceScreen {
 public:
  CollectScreen(std::string name, RaceMode own_race_mode, std::string start_text_key,
                std::vector<RaceFont> fonts, HuntItem item);

  const HuntItem item;
  const int players;  // shown: 1, or 1 and 2

  eng::Timer* GameTimer = nullptr;
  // Per shown player, index 0 player 1: TimeLeft / TimeLeft2, the count labels, GhostHits /
  // GhostHits2 (trick or treat only).
  std::array<eng::ui::Label*, 2> TimeLeft{};
  std::array<eng::ui::Label*, 2> collected{};
  std::array<eng::ui::Label*, 2> GhostHits{};
  Escape_Ghost_label* Escape_Ghost = nullptr;

  std::array<int, 2> counts{};
  // 5 points per ghost encounter; the label shows the encounters.
  std::array<int, 2> ghostPenalty{};
  std::array<bool, 2> _raceOver{};
  bool huntStarted = false;
  // The time left as last shown, in hundredths of a second.
  Hundredths formattedTimeLeft = 0;

  static constexpr int kGhostPenalty = 5;
  static constexpr double kRedFromSeconds = 5.0;

  bool trick_or_treat() const { return item == HuntItem::Sweet; }
  bool hunt_over() const;

  // The hunt's pickup message: player 1 (or 2 on a split screen) counts one more. Also after
  // the time-out.
  void add_pickup(int player_id);
  // A ghost caught player 1 (or 2): 5 more points of penalty.
  void ghost_encounter(int player_id);
  void _on_GameTimer_timeout();

  void _physics_process(double delta) override;

 protected:
  void set_up_screen() override;
  void subscribe() override;
  void on_go() override;
  bool on_countdown_tail(int value) override;

 private:
  void show_time_left();
  void write_count(int index);
  void write_ghost_hits(int index);
  bool red_ = false;
};

// The time-left label's text for a time in hundredths: "TIME_LEFT" + the seconds in shortest
// form + " s" ("12.5", "3", "0").
std::string time_left_text(Hundredths left);

// The time left in whole hundredths, and whether it is the last 5 s, both from whole physics
// steps: a timer that has counted 1/60 s down thousands of times holds a hair more or less than
// the true time.
Hundredths time_left_hundredths(double seconds_left);
bool in_last_seconds(double seconds_left, double seconds);

// Builds a hunt screen's labels, icons, hunt timer and countdown for `players` players, the hunt
// lasting `hunt_length` seconds; `start_font` is the screen's start font, `ghost_font` the
// warning's (trick or treat only).
void add_collect_elements(CollectScreen& screen, double hunt_length, const char* start_font,
                          const char* ghost_font);

}  // namespace game
