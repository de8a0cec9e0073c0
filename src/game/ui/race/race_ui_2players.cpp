/*
 * Runs the time attack for two players side by side, with one PlayerTimes per player. The lap base
 * counts crossings in laps and calls the hooks with a racer id; each hook picks that player's
 * entry, updates its times and labels, and sends the best lap or the total together with the id.
 * The factory creates both label columns, and set_up_screen finds them again by name, so the two
 * must agree on names. The players share no times, so one finishing leaves the other's entry
 * untouched.
 */
#include "game/ui/race/race_ui_2players.h"

#include "engine/core/node2d.h"
#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"
#include "engine/ui/label.h"
#include "game/state/stats_signals.h"
#include "game/ui/race/hud_layout.h"

namespace game {

namespace {

constexpr const char* kStartFont = "UI/Font_RaceUI2P_start";
constexpr const char* kRoundFont = "UI/Font_RaceUI2P_round";
constexpr const char* kTimesFont = "UI/Font_RaceUI2P_times";
constexpr const char* kSuffix = "s";  // the split screen has no room for the space

struct LabelPlace {
  const char* name;
  const char* font;
};
// Each player's column sits at the top right of its own half of the split screen.
constexpr LabelPlace kLabels[] = {{"Round", kRoundFont},
                                  {"RoundTime", kTimesFont},
                                  {"RoundTimeLast", kTimesFont},
                                  {"RoundTimeBest", kTimesFont}};

std::string lap_text(int lap) {
  const Stats_Signals* s = stats();
  return eng::tr("ROUND") + std::to_string(lap) + " / " + std::to_string(s ? s->max_rounds : 0);
}

// Player 1 keeps the plain name and player 2 gets a 2 appended, so index 1 turns "Round" into
// "Round2". The factory and set_up_screen both build their label names here, which keeps creation
// and lookup in step.
std::string suffix_name(const char* base, int index) {
  return index == 0 ? std::string(base) : std::string(base) + "2";
}

}  // namespace

RaceUI2Players::RaceUI2Players()
    : RacingScreen("RaceUI2Players", RaceMode::TimeAttack2P, "TEXT_START",
                   {{kStartFont, kCountdownSizeHalf, 20},
                    {kRoundFont, hud::kTextSize, 8, hud::kTextSizeJa},
                    {kTimesFont, hud::kTextSize, 8, hud::kTextSizeJa}}) {}

bool RaceUI2Players::clock_running(int) const {
  return true;
}

void RaceUI2Players::set_up_screen() {
  for (int i = 0; i < 2; ++i) {
    PlayerTimes& p = players[std::size_t(i)];
    p.Round = get<eng::ui::Label>(suffix_name("Round", i));
    p.RoundTime = get<eng::ui::Label>(suffix_name("RoundTime", i));
    p.RoundTimeLast = get<eng::ui::Label>(suffix_name("RoundTimeLast", i));
    p.RoundTimeBest = get<eng::ui::Label>(suffix_name("RoundTimeBest", i));
    const std::string zero = format_time(0) + kSuffix;
    if (p.Round) p.Round->text = lap_text(0);
    if (p.RoundTime) p.RoundTime->text = eng::tr("TIME_2P_RACE") + zero;
    if (p.RoundTimeLast) p.RoundTimeLast->text = eng::tr("LAST") + zero;
    if (p.RoundTimeBest) p.RoundTimeBest->text = eng::tr("BEST") + zero;
  }
  RacingScreen::set_up_screen();
}

void RaceUI2Players::on_run_up(int id) {
  // The id must be 1 or 2, the ids tracks() accepts: it indexes players with no further check.
  PlayerTimes& p = players[std::size_t(id - 1)];
  p.time_last_round = 0;
  p.time_best = 0;
  if (p.RoundTimeLast) p.RoundTimeLast->text = eng::tr("LAST") + format_time(0) + kSuffix;
  if (p.RoundTimeBest) p.RoundTimeBest->text = eng::tr("BEST") + format_time(0) + kSuffix;
}

void RaceUI2Players::on_lap_closed(int id, Hundredths lap_time) {
  PlayerTimes& p = players[std::size_t(id - 1)];
  // The round is still 1 while the first lap closes. That lap becomes the best without a
  // comparison, because the run-up left time_best at 0; later laps must be strictly faster. After
  // 3200, a lap of 3200 changes last and total but sends nothing.
  const bool first = lap(id)._round == 1;
  p.time_last_round = lap_time;
  p.time_total += lap_time;
  if (p.RoundTimeLast) p.RoundTimeLast->text = eng::tr("LAST") + format_time(lap_time) + kSuffix;
  if (!first && lap_time >= p.time_best) return;
  p.time_best = lap_time;
  best_time.emit(p.time_best, id);
  if (p.RoundTimeBest) p.RoundTimeBest->text = eng::tr("BEST") + format_time(p.time_best) + kSuffix;
}

void RaceUI2Players::on_lap_started(int id) {
  PlayerTimes& p = players[std::size_t(id - 1)];
  p._round = lap(id)._round;
  if (p.Round) p.Round->text = lap_text(p._round);
}

void RaceUI2Players::on_finished(int id) {
  PlayerTimes& p = players[std::size_t(id - 1)];
  p._round = lap(id)._round;
  // The labels stay visible here. on_clock_tick stops rewriting RoundTime once _raceOver is set,
  // so it keeps its last text.
  total_time.emit(p.time_total, id);
}

void RaceUI2Players::on_clock_tick() {
  for (int id = 1; id <= 2; ++id) {
    PlayerTimes& p = players[std::size_t(id - 1)];
    const LapState& l = lap(id);
    p.time = l.clock;
    // Until the first counted crossing the label keeps its zero text, although the clock already
    // runs. Afterwards it shows closed laps plus the running one.
    if (l._round >= 1 && !l._raceOver && p.RoundTime)
      p.RoundTime->text = eng::tr("TIME_2P_RACE") + format_time(l.clock + p.time_total) + kSuffix;
  }
}

std::unique_ptr<RaceUI2Players> make_RaceUI2Players() {
  auto ui = std::make_unique<RaceUI2Players>();
  // Goes through the screen's own font list, so the start font is defined here too, before the
  // labels and the countdown name it.
  for (const RaceFont& f : ui->screen_fonts)
    eng::fonts().define(f.name, f.size, true);
  for (int i = 0; i < 2; ++i) {
    for (int row = 0; row < int(std::size(kLabels)); ++row) {
      const LabelPlace& p = kLabels[row];
      auto* l = ui->add<eng::ui::Label>(suffix_name(p.name, i));
      // The first argument picks the half: 1 for player 1, 2 for player 2. The one-player screens
      // pass 0.
      l->set_rect(hud::line(int(i) + 1, row));
      l->font = p.font;
      l->align = eng::ui::HAlign::Right;
      l->mouse_filter = eng::ui::MouseFilter::Ignore;
    }
  }
  auto* dirs = ui->add<eng::Node2D>("DirectionsUI2Players");
  add_arrows(*dirs, 2, {hud::arrow_centre(1), hud::arrow_centre(2)});
  add_countdown(*ui, kStartFont, 2);
  return ui;
}

}  // namespace game
