#include "game/ui/race/race_ui.h"

#include "engine/core/node2d.h"
#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"
#include "engine/ui/label.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

constexpr const char* kStartFont = "UI/Font_RaceUI_start";
constexpr const char* kTimesFont = "UI/Font_RaceUI_times";
constexpr const char* kSuffix = " s";

// Lap and time labels down the top-right corner, clear of the energy bar on the left.
struct LabelPlace {
  const char* name;
  double y;
};
constexpr LabelPlace kLabels[] = {
    {"Round", 3}, {"RoundTime", 14}, {"RoundTimeLast", 24}, {"RoundTimeBest", 34}};
constexpr double kLabelX = 222, kLabelWidth = 95, kLabelHeight = 10;

std::string lap_text(int lap) {
  const Stats_Signals* s = stats();
  return eng::tr("ROUND") + std::to_string(lap) + " / " + std::to_string(s ? s->max_rounds : 0);
}

}  // namespace

RaceUI::RaceUI()
    : RacingScreen("RaceUI", RaceMode::TimeAttack, "TEXT_START",
                   {{kStartFont, kCountdownSize, 20}, {kTimesFont, 8, 8, 10}}) {}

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
  if (l._round >= 1 && !l._raceOver && RoundTime)
    RoundTime->text = eng::tr("TIME_2P_RACE") + format_time(l.clock + time_total) + kSuffix;
}

std::unique_ptr<RaceUI> make_RaceUI() {
  eng::fonts().define(kTimesFont, 8, true);
  auto ui = std::make_unique<RaceUI>();
  for (const LabelPlace& p : kLabels) {
    auto* l = ui->add<eng::ui::Label>(p.name);
    l->set_rect({{kLabelX, p.y}, {kLabelWidth, kLabelHeight}});
    l->font = kTimesFont;
    l->mouse_filter = eng::ui::MouseFilter::Ignore;
  }
  auto* dirs = ui->add<eng::Node2D>("DirectionsUI");
  add_arrows(*dirs, 1, {eng::Vec2{160, 22}, eng::Vec2{}});
  add_countdown(*ui, kStartFont);
  return ui;
}

}  // namespace game
