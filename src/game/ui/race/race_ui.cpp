/*
 * Times one player's laps and shows them in the corner labels. The lap base keeps the clock and
 * lap number in laps[0] and calls the hooks here; these update last, best and total, rewrite the
 * labels and send the best lap and the total out as signals. sync copies the base's values into
 * time and _round, so those two are mirrors, and writing to them does not move the clock.
 * make_RaceUI creates the labels under the names that set_up_screen later looks up.
 */
#include "game/ui/race/race_ui.h"

#include "engine/core/node2d.h"
#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"
#include "engine/ui/label.h"
#include "game/state/stats_signals.h"
#include "game/ui/race/hud_layout.h"

namespace game {

namespace {

constexpr const char* kStartFont = "UI/Font_RaceUI_start";
constexpr const char* kTimesFont = "UI/Font_RaceUI_times";
constexpr const char* kSuffix = " s";

// Lap and time labels down the top-right corner, one a line.
constexpr const char* kLabels[] = {"Round", "RoundTime", "RoundTimeLast", "RoundTimeBest"};

// With no stats object the lap maximum reads 0, so the label still gets a complete text.
std::string lap_text(int lap) {
  const Stats_Signals* s = stats();
  return eng::tr("ROUND") + std::to_string(lap) + " / " + std::to_string(s ? s->max_rounds : 0);
}

}  // namespace

RaceUI::RaceUI()
    : RacingScreen(
          "RaceUI", RaceMode::TimeAttack, "TEXT_START",
          {{kStartFont, kCountdownSize, 20}, {kTimesFont, hud::kTextSize, 8, hud::kTextSizeJa}}) {}

bool RaceUI::clock_running(int) const {
  return true;  // from start-up on; the run-up crossing sets it back to 0
}

void RaceUI::set_up_screen() {
  Round = get<eng::ui::Label>("Round");
  RoundTime = get<eng::ui::Label>("RoundTime");
  RoundTimeLast = get<eng::ui::Label>("RoundTimeLast");
  RoundTimeBest = get<eng::ui::Label>("RoundTimeBest");
  // Before the first crossing the labels show a plain 0, not a time text.
  if (Round) Round->text = lap_text(0);
  if (RoundTime) RoundTime->text = eng::tr("TIME_2P_RACE") + "0" + kSuffix;
  if (RoundTimeLast) RoundTimeLast->text = eng::tr("LAST") + "0" + kSuffix;
  if (RoundTimeBest) RoundTimeBest->text = eng::tr("BEST") + "0" + kSuffix;
  RacingScreen::set_up_screen();
}

void RaceUI::sync() {
  time = laps[0].clock;
  _round = laps[0]._round;
}

void RaceUI::on_run_up(int) {
  time_last_round = 0;
  time_best = 0;
  if (RoundTimeLast) RoundTimeLast->text = eng::tr("LAST") + format_time(0) + kSuffix;
  if (RoundTimeBest) RoundTimeBest->text = eng::tr("BEST") + format_time(0) + kSuffix;
}

void RaceUI::on_lap_closed(int, Hundredths lap) {
  // The run-up leaves time_best at 0, which no lap could beat, so the first lap is taken without a
  // comparison. Laps of 3200, 3100 and 3300 set the best to 3200, then 3100; the third still
  // updates last and total (9600) but returns early. A lap equal to the best is not sent again.
  const bool first = laps[0]._round == 1;
  time_last_round = lap;
  time_total += lap;
  if (RoundTimeLast) RoundTimeLast->text = eng::tr("LAST") + format_time(lap) + kSuffix;
  if (!first && lap >= time_best) return;
  time_best = lap;
  best_time.emit(time_best);
  if (RoundTimeBest) RoundTimeBest->text = eng::tr("BEST") + format_time(time_best) + kSuffix;
}

void RaceUI::on_lap_started(int) {
  sync();
  if (Round) Round->text = lap_text(laps[0]._round);
}

void RaceUI::on_finished(int) {
  sync();
  total_time.emit(time_total);
  // The results panel now tells the same times; the corner labels would stick out beside it.
  for (eng::ui::Label* l : {Round, RoundTime, RoundTimeLast, RoundTimeBest})
    if (l) l->hide();
}

void RaceUI::on_clock_tick() {
  sync();
  const LapState& l = laps[0];
  // time_total holds closed laps only, so the running lap is added: 6300 closed plus 450 on the
  // clock shows 6750.
  if (l._round >= 1 && !l._raceOver && RoundTime)
    RoundTime->text = eng::tr("TIME_2P_RACE") + format_time(l.clock + time_total) + kSuffix;
}

std::unique_ptr<RaceUI> make_RaceUI() {
  eng::fonts().define(kTimesFont, hud::kTextSize, true);
  auto ui = std::make_unique<RaceUI>();
  for (int row = 0; row < int(std::size(kLabels)); ++row) {
    auto* l = ui->add<eng::ui::Label>(kLabels[row]);
    l->set_rect(hud::line(0, row));
    l->font = kTimesFont;
    l->align = eng::ui::HAlign::Right;
    l->mouse_filter = eng::ui::MouseFilter::Ignore;
  }
  auto* dirs = ui->add<eng::Node2D>("DirectionsUI");
  add_arrows(*dirs, 1, {hud::arrow_centre(0), eng::Vec2{}});
  add_countdown(*ui, kStartFont);
  return ui;
}

}  // namespace game
