/*
 * Runs a race against opponents for one or two shown players, and defines the one-player screen on
 * top of that shared base. Racers are known by id on the bus, by slot in the time arrays and by
 * code in position_list; slot_of and place_of translate between them. Progress messages re-sort
 * the places, crossings store split times from which the gaps to the leader are shown, and a
 * finish sends out the place and then the times. A derived screen must fill labels before it calls
 * the base set_up_screen.
 */
#include "game/ui/race/race_ui_ai.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node2d.h"
#include "engine/core/timer.h"
#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"
#include "engine/ui/label.h"
#include "game/state/bus/race.h"
#include "game/state/stats_signals.h"
#include "game/ui/race/hud_layout.h"

namespace game {

namespace {

// Used both to create the one-player gap timer and by show_gap for every gap shown on either
// screen.
constexpr double kGapSeconds = 3.0;
constexpr const char* kRunningSuffix = " s";

// The codes must match those in the slot tables, since places and leaders are found by comparing
// these strings.
const char* player_code(int player) {
  return player == 1 ? "P1" : "P2";
}

}  // namespace

// --- shared by both screens ----------------------------------------------------------------------

OpponentsRaceScreen::OpponentsRaceScreen(std::string name, RaceMode race_mode,
                                         const SlotTable& table, int shown, RaceAiStyle look,
                                         std::vector<RaceFont> fonts)
    : RacingScreen(std::move(name), race_mode, "TEXT_START", std::move(fonts)),
      slots(table),
      players(shown),
      style(look) {
  // Fills both lists in slot order with zero progress, so place_of has an answer before the first
  // progress message: the racer in slot 0 is shown in place 1.
  for (int i = 0; i < kRaceSlots; ++i) {
    progress[std::size_t(i)] = {slots[std::size_t(i)].code, 0.0};
    position_list.emplace_back(slots[std::size_t(i)].code);
  }
}

// Slots are not ids minus one: in both tables id 5 sits in slot 3. An id that does not race gives
// -1, which callers test before they index.
int OpponentsRaceScreen::slot_of(int racer_id) const {
  for (int i = 0; i < kRaceSlots; ++i)
    if (slots[std::size_t(i)].racer_id == racer_id) return i;
  return -1;
}

// Places count from 1; 0 means the code is not in the list.
int OpponentsRaceScreen::place_of(const std::string& code) const {
  const auto it = std::find(position_list.begin(), position_list.end(), code);
  return it == position_list.end() ? 0 : int(it - position_list.begin()) + 1;
}

std::string OpponentsRaceScreen::lap_text(int lap) const {
  const Stats_Signals* s = stats();
  return eng::tr("ROUND") + std::to_string(lap) + style.lap_separator +
         std::to_string(s ? s->max_rounds : 0);
}

void OpponentsRaceScreen::set_up_screen() {
  for (int p = 1; p <= players; ++p) {
    RaceAiLabels& l = labels[std::size_t(p - 1)];
    if (l.Round) l.Round->text = lap_text(0);
    if (l.TotalTime) l.TotalTime->text = eng::tr("TIME_2P_RACE") + "0" + style.zero_suffix;
    if (l.RoundTimeLast) l.RoundTimeLast->text = eng::tr("LAST") + "0" + style.zero_suffix;
    if (l.MidTime) l.MidTime->hide();
    if (l.MidTimer) l.MidTimer->stop();
  }
  // The places come from the order the constructor filled in, so the labels are complete before
  // anyone moves.
  show_places();
  RacingScreen::set_up_screen();
}

void OpponentsRaceScreen::subscribe() {
  RacingScreen::subscribe();
  // The lap base has already cleared the flags when these run; they add the splits and places.
  Bus& bus = stats()->bus;
  bus.race.round_mid_reached.connect(this, [this](int id) { reset_round_started(id); });
  bus.race.finish.connect(this, [this](int id) { raceOver(id); });
  bus.race.update_race_progress.connect(this,
                                        [this](int id, double p) { update_race_progress(id, p); });
}

bool OpponentsRaceScreen::ignores_zone_arrows(int player_id) const {
  const Stats_Signals* s = stats();
  // Only shown players have a wrong-way flag to consult. For opponents, or with no stats, the
  // answer is false, so their laps are not held open either.
  return s && is_player(player_id) && s->wrongDir[std::size_t(player_id - 1)];
}

bool OpponentsRaceScreen::keeps_lap_open(int racer_id) const {
  // A mid-line crossing made while driving the wrong way must not arm the next lap.
  return ignores_zone_arrows(racer_id);
}

bool OpponentsRaceScreen::anyone_finished() const {
  return std::any_of(slots.begin(), slots.end(),
                     [this](const RacerSlot& s) { return lap(s.racer_id)._raceOver; });
}

void OpponentsRaceScreen::_physics_process(double delta) {
  // Two kinds of race time run here. time_total stops at the first finish and so keeps the winning
  // time, while each slot's own time stops at that racer's finish. Both grow by the same step,
  // which leaves the winner with a gap of 0.
  if (running() && clocks_started) {
    const Hundredths d = race_clock_step(delta);
    if (!anyone_finished()) time_total += d;
    for (int i = 0; i < kRaceSlots; ++i)
      if (!lap(slots[std::size_t(i)].racer_id)._raceOver) time_total_player[std::size_t(i)] += d;
  }
  // Runs after the race times have moved, so that on_clock_tick, called from the base step, shows
  // this step's time and not the previous one.
  RacingScreen::_physics_process(delta);
}

void OpponentsRaceScreen::on_clock_tick() {
  if (!clocks_started) return;
  for (int p = 1; p <= players; ++p) {
    RaceAiLabels& l = labels[std::size_t(p - 1)];
    // A finished player's label is no longer rewritten and keeps the last time shown.
    if (!lap(p)._raceOver && l.TotalTime)
      l.TotalTime->text = eng::tr("TIME_2P_RACE") +
                          format_time(time_total_player[std::size_t(slot_of(p))]) + kRunningSuffix;
  }
}

void OpponentsRaceScreen::on_run_up(int id) {
  if (!is_player(id)) return;
  time_last_round[std::size_t(id - 1)] = 0;
  if (eng::ui::Label* l = labels[std::size_t(id - 1)].RoundTimeLast)
    l->text = eng::tr("LAST") + format_time(0) + kRunningSuffix;
}

void OpponentsRaceScreen::on_lap_closed(int id, Hundredths lap_time) {
  // The split has to be stored before gap_rule reads it below. The two-player screen turns both
  // calls off and takes its splits at the mid-race line alone.
  if (splits_at_line()) take_split(id);
  if (is_player(id)) {
    time_last_round[std::size_t(id - 1)] = lap_time;
    Hundredths& best = best_lap(id);
    // There is no special case for the first lap, so the best must start out above any real lap
    // time.
    if (lap_time < best) best = lap_time;
    if (eng::ui::Label* l = labels[std::size_t(id - 1)].RoundTimeLast)
      l->text = eng::tr("LAST") + format_time(lap_time) + kRunningSuffix;
  }
  if (splits_at_line()) gap_rule(id);
}

void OpponentsRaceScreen::on_lap_started(int id) {
  if (!is_player(id)) return;
  if (eng::ui::Label* l = labels[std::size_t(id - 1)].Round) l->text = lap_text(lap(id)._round);
}

void OpponentsRaceScreen::on_finished(int id) {
  // The lap base has sent the bus finish: this racer's clocks and, with the first finish, the
  // winning time have stopped, and its place went out from raceOver. Nothing moved the clocks
  // since the crossing, so the gap is the one at the line.
  const int slot = slot_of(id);
  if (slot < 0) return;
  Hundredths& plus = timePlus[std::size_t(slot)];
  // With a winning time of 9000, a racer who finishes at 9150 gets a plus of 150.
  plus = time_total_player[std::size_t(slot)] - time_total;
  // Sorts once more so that the order sent below reflects the latest progress.
  position_players();
  // The best lap is sent for shown players only; the total below goes out for opponents as well.
  if (is_player(id)) send_best_time(id, best_lap(id));
  total_time_race.emit(id, time_total, plus, position_list);
}

void OpponentsRaceScreen::take_split(int id) {
  const int slot = slot_of(id);
  if (slot >= 0) midTime[std::size_t(slot)] = time_total_player[std::size_t(slot)];
}

// Takes a split at the mid-race line. The split must come before gap_rule, which would otherwise
// compare the racer's previous one.
void OpponentsRaceScreen::reset_round_started(int id) {
  if (slot_of(id) < 0) return;
  RacingScreen::reset_round_started(id);
  take_split(id);
  gap_rule(id);
}

void OpponentsRaceScreen::raceOver(int id) {
  if (slot_of(id) < 0) return;
  RacingScreen::raceOver(id);
  // The place is sent before the counter moves on: at 3 this racer gets 3 and the next one 4. Each
  // call uses up a place, so it must run once per racer.
  position.emit(id, endposition);
  ++endposition;
}

// Gives the latest split of whoever leads now, found by code; 0 if the list is empty or the code
// has no slot.
Hundredths OpponentsRaceScreen::get_first_time() const {
  const auto it = std::find_if(slots.begin(), slots.end(), [this](const RacerSlot& s) {
    return !position_list.empty() && position_list.front() == s.code;
  });
  return it == slots.end() ? 0 : midTime[std::size_t(it - slots.begin())];
}

// Decides who sees a gap after a racer's split. If an opponent leads with a split of 4200 and
// player 1 crosses at 4350, player 1 sees +150 hundredths. If player 2 leads with 4200 and player
// 1 is second, player 2 also sees -150. A player who leads triggers no gap by crossing.
void OpponentsRaceScreen::gap_rule(int id) {
  const int slot = slot_of(id);
  if (slot < 0 || position_list.size() < 2) return;
  const Hundredths split = midTime[std::size_t(slot)];
  const std::string& leader = position_list[0];
  const std::string& second = position_list[1];
  const std::string code = slots[std::size_t(slot)].code;
  if (is_player(id)) {
    // Behind someone: how far behind the leader's latest split.
    if (leader != code) show_gap(id, '+', split - get_first_time());
    // Right behind the other player: the leader sees its lead too.
    const int other = id == 1 ? 2 : 1;
    if (is_player(other) && leader == player_code(other) && second == code)
      show_gap(other, '-', split - get_first_time());
    return;
  }
  // Of the opponents, only the one in second place matters, and only while a shown player leads:
  // that player then sees its lead over it.
  if (second != code) return;
  for (int p = 1; p <= players; ++p) {
    if (leader != player_code(p)) continue;
    show_gap(p, '-', split - midTime[std::size_t(slot_of(p))]);
    return;
  }
}

void OpponentsRaceScreen::show_gap(int player, char sign, Hundredths gap) {
  RaceAiLabels& l = labels[std::size_t(player - 1)];
  if (!l.MidTime) return;
  // The sign is plain text chosen by the caller, and the gap is passed as the later split minus
  // the leader's, so a lead is also handed over as a positive number.
  l.MidTime->text = std::string(1, sign) + format_time(gap) + style.gap_suffix;
  l.MidTime->show();
  // Each new gap starts the timer again, so its text gets a full display time of its own.
  if (l.MidTimer) l.MidTimer->start(kGapSeconds);
}

void OpponentsRaceScreen::hide_gap(int player) {
  if (player < 1 || player > players) return;
  if (eng::ui::Label* l = labels[std::size_t(player - 1)].MidTime) l->hide();
}

void OpponentsRaceScreen::update_race_progress(int racer_id, double value) {
  // A value that does not compare would leave the sort without an order.
  if (!std::isfinite(value)) return;
  const int slot = slot_of(racer_id);
  // An unknown racer changes no entry, but the places are still sorted and shown again.
  if (slot >= 0) progress[std::size_t(slot)] = {slots[std::size_t(slot)].code, value};
  position_players();
}

void OpponentsRaceScreen::position_players() {
  // Sorts a copy, because progress is indexed by slot and sorting it in place would credit later
  // messages to the wrong racer. The stable sort keeps racers that compare equal in slot order, so
  // tied places do not flicker.
  auto sorted = progress;
  std::stable_sort(sorted.begin(), sorted.end(), sort_placements);
  position_list.clear();
  for (const ProgressEntry& e : sorted)
    position_list.push_back(e.player);
  show_places();
}

void OpponentsRaceScreen::show_places() {
  for (int p = 1; p <= players; ++p)
    if (eng::ui::Label* l = labels[std::size_t(p - 1)].RacePosition)
      l->text = eng::tr("POSITION") + std::to_string(place_of(player_code(p))) + style.place_of;
}

// --- one player ----------------------------------------------------------------------------------

namespace {

constexpr const char* kStartFont = "UI/Font_RaceUI_AI_start";
constexpr const char* kTimesFont = "UI/Font_RaceUI_AI_times";

// Down the top-right corner like the time attack, one a line.
constexpr const char* kLabels[] = {"Round", "TotalTime", "RoundTimeLast", "RacePosition"};

}  // namespace

// Id 2 is absent because only player 1 is shown. The number of entries must agree with the "/ 6"
// written after the place in the constructor below.
const SlotTable RaceUI_AI::kSlots{
    {{"P1", 1}, {"AI1", 3}, {"AI2", 4}, {"AI3", 5}, {"AI4", 6}, {"AI5", 7}}};

RaceUI_AI::RaceUI_AI()
    : OpponentsRaceScreen(
          "RaceUI_AI", RaceMode::Race, kSlots, 1, {" / ", " / 6", " s", " s"},
          {{kStartFont, kCountdownSize, 20}, {kTimesFont, hud::kTextSize, 8, hud::kTextSizeJa}}) {}

void RaceUI_AI::set_up_screen() {
  RaceAiLabels& l = labels[0];
  l.Round = get<eng::ui::Label>("Round");
  l.TotalTime = get<eng::ui::Label>("TotalTime");
  l.RoundTimeLast = get<eng::ui::Label>("RoundTimeLast");
  l.RacePosition = get<eng::ui::Label>("RacePosition");
  l.MidTime = get<eng::ui::Label>("MidTime");
  l.MidTimer = get<eng::Timer>("MidTimer");
  if (l.MidTimer) l.MidTimer->timeout.connect(this, [this] { _on_MidTimer_timeout(); });
  // Must follow the lookups above: the base skips null labels, so calling it earlier would leave
  // the first texts unwritten.
  OpponentsRaceScreen::set_up_screen();
}

void RaceUI_AI::_on_MidTimer_timeout() {
  hide_gap(1);
}

void RaceUI_AI::on_finished(int racer_id) {
  // The base goes first, as it still sends the times and rewrites the place label. It runs for
  // opponents too, whose finish must not hide player 1's labels.
  OpponentsRaceScreen::on_finished(racer_id);
  if (racer_id != 1) return;
  // Player 1's results panel now shows; the corner labels would stick out beside it.
  const RaceAiLabels& l = labels[0];
  for (eng::ui::Label* label : {l.Round, l.TotalTime, l.RoundTimeLast, l.RacePosition, l.MidTime})
    if (label) label->hide();
}

std::unique_ptr<RaceUI_AI> make_RaceUI_AI() {
  eng::fonts().define(kTimesFont, hud::kTextSize, true);
  auto ui = std::make_unique<RaceUI_AI>();
  for (int row = 0; row < int(std::size(kLabels)); ++row) {
    auto* l = ui->add<eng::ui::Label>(kLabels[row]);
    l->set_rect(hud::line(0, row));
    l->font = kTimesFont;
    l->align = eng::ui::HAlign::Right;
    l->mouse_filter = eng::ui::MouseFilter::Ignore;
  }
  // The names MidTime and MidTimer are the ones set_up_screen looks up; under other names the gap
  // would not be shown. The label starts hidden and show_gap reveals it.
  auto* gap = ui->add<eng::ui::Label>("MidTime");
  gap->set_rect(hud::gap_line(0));  // under the arrow, where the eye already is
  gap->font = kTimesFont;
  gap->mouse_filter = eng::ui::MouseFilter::Ignore;
  gap->visible = false;
  ui->add<eng::Timer>("MidTimer", kGapSeconds, true, false);
  auto* dirs = ui->add<eng::Node2D>("DirectionsUI");
  add_arrows(*dirs, 1, {hud::arrow_centre(0), eng::Vec2{}});
  add_countdown(*ui, kStartFont);
  return ui;
}

}  // namespace game
