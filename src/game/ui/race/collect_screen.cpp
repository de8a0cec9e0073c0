/*
 * Runs the race screen of the timed collecting modes: a countdown of the time left, a count of
 * pickups for each player and, in trick or treat, a count of ghost hits. add_collect_elements
 * builds labels, icons and the game timer under fixed names, and set_up_screen later finds them by
 * those same names, so building has to come first. GO starts the timer; from then on each physics
 * step copies its remaining time to the labels, while bus messages raise the counts. When the
 * timer runs out, every player is marked finished and the finish is announced on the race bus.
 */
#include "game/ui/race/collect_screen.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/state/bus/pickups.h"
#include "game/state/bus/race.h"
#include "game/state/stats_signals.h"
#include "game/ui/race/escape_ghost_label.h"
#include "game/ui/race/hud_layout.h"
#include "game/ui/race/hunt_icons.h"

namespace game {

namespace {

constexpr const char* kLabelFont = "UI/Font_RaceUI_hunt";
constexpr const char* kSuffix = " s";
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kRed{1, 0, 0, 1};
// Until GO the time left reads 0 in grey: the hunt has not begun.
const eng::Color kBeforeGo = eng::Color::hex(0xc0cbdc);
const eng::Color kWarning = eng::Color::hex(0xf77622);

// Each player's column stands at the top right of the screen, or of that player's half. The time
// left ends at the column's right edge and grows leftward as far as the words of a language ask.
constexpr double kTimeWidth = 150;
// Rows are 14 apart. A count label starts 2 below its icon's top, so it spans 16 to 28 and ends
// just where the ghost row begins.
constexpr double kTimeY = hud::kInset, kCountY = 14, kGhostY = 28, kRowHeight = 12, kIconWidth = 14;

// Writes hundredths as seconds without trailing zeros: 1200 gives "12", 1250 gives "12.5" and 1205
// gives "12.05". Expects a value of zero or more, since the digits come straight from the
// remainder.
std::string shortest(Hundredths h) {
  std::string out = std::to_string(h / 100);
  if (const Hundredths frac = h % 100; frac != 0) {
    out += '.';
    out += char('0' + frac / 10);
    if (frac % 10 != 0) out += char('0' + frac % 10);
  }
  return out;
}

// Player one's nodes carry the plain name and player two's the same name with "2" added. Building
// and lookup both go through here, which keeps them in step.
std::string indexed(const char* base, int index) {
  return index == 0 ? std::string(base) : std::string(base) + "2";
}

const char* count_label_name(HuntItem item) {
  switch (item) {
    case HuntItem::Egg:
      return "CollectedEggs";
    case HuntItem::Sweet:
      return "CollectedSweets";
    case HuntItem::Present:
      break;
  }
  return "CollectedPresents";
}

void add_icon(eng::Node& screen, HuntItem item, int index, eng::Vec2 at) {
  switch (item) {
    case HuntItem::Egg:
      screen.add_child(make_easter_egg_ui(at))->set_name(indexed("Easter_egg_UI", index));
      return;
    case HuntItem::Sweet:
      screen.add_child(make_halloween_sweets_ui(at))
          ->set_name(indexed("Halloween_Sweets_UI", index));
      return;
    case HuntItem::Present:
      break;
  }
  auto* present = screen.add<eng::ui::TextureRect>(indexed("Present_UI", index));
  present->set_texture("Level/Xmas/present.png");
  present->set_rect({at, {12, 12}});
  present->mouse_filter = eng::ui::MouseFilter::Ignore;
}

eng::ui::Label* add_label(eng::Node& screen, const std::string& name, eng::Rect2 rect,
                          const char* font) {
  auto* l = screen.add<eng::ui::Label>(name);
  l->set_rect(rect);
  l->font = font;
  l->mouse_filter = eng::ui::MouseFilter::Ignore;
  return l;
}

}  // namespace

std::string time_left_text(Hundredths left) {
  return eng::tr("TIME_LEFT") + shortest(left) + kSuffix;
}

// Rounds to the nearest hundredth and holds negative time at 0, so 4.996 seconds becomes 500 and
// shows as 5.
Hundredths time_left_hundredths(double seconds_left) {
  return Hundredths(std::llround(std::max(0.0, seconds_left) * 100.0));
}

// Compares whole physics steps instead of raw seconds, so a tiny floating-point excess can't delay
// the switch by a step. With steps of 1/60 s, a limit of 5 is 300 steps, and 5.004 s also rounds
// to 300 and counts as inside.
bool in_last_seconds(double seconds_left, double seconds) {
  const double steps = 1.0 / eng::SceneTree::kPhysicsDt;
  return std::llround(seconds_left * steps) <= std::llround(seconds * steps);
}

CollectScreen::CollectScreen(std::string name, RaceMode mode, std::string key,
                             std::vector<RaceFont> fonts, HuntItem item_)
    : RaceScreen(std::move(name), mode, std::move(key), std::move(fonts)),
      item(item_),
      players(is_two_players(mode) ? 2 : 1) {}

// With one player the second flag is ignored.
bool CollectScreen::hunt_over() const {
  return _raceOver[0] && (players == 1 || _raceOver[1]);
}

// Resets the state before any label is written, because write_count and write_ghost_hits print the
// current totals.
void CollectScreen::set_up_screen() {
  GameTimer = get<eng::Timer>("GameTimer");
  Escape_Ghost = get<Escape_Ghost_label>("Escape_Ghost");
  counts = {};
  ghostPenalty = {};
  _raceOver = {};
  huntStarted = false;
  formattedTimeLeft = time_left_hundredths(GameTimer ? GameTimer->time_left() : 0.0);
  for (int i = 0; i < players; ++i) {
    TimeLeft[size_t(i)] = get<eng::ui::Label>(indexed("TimeLeft", i));
    collected[size_t(i)] = get<eng::ui::Label>(indexed(count_label_name(item), i));
    if (trick_or_treat()) GhostHits[size_t(i)] = get<eng::ui::Label>(indexed("GhostHits", i));
    write_count(i);
    write_ghost_hits(i);
    if (eng::ui::Label* l = TimeLeft[size_t(i)]) l->text = time_left_text(formattedTimeLeft);
  }
  if (Escape_Ghost) Escape_Ghost->hide();
  if (GameTimer) GameTimer->timeout.connect(this, [this] { _on_GameTimer_timeout(); });
}

// Listens only for the pickup this hunt is about; ghost encounters matter only in the sweets hunt.
void CollectScreen::subscribe() {
  PickupMessages& bus = stats()->bus.pickups;
  auto pickup = [this](int id) { add_pickup(id); };
  switch (item) {
    case HuntItem::Egg:
      bus.egg_collected.connect(this, pickup);
      break;
    case HuntItem::Sweet:
      bus.sweet_collected.connect(this, pickup);
      bus.ghost_encounter.connect(this, [this](int id) { ghost_encounter(id); });
      break;
    case HuntItem::Present:
      bus.present_collected.connect(this, pickup);
      break;
  }
}

void CollectScreen::on_go() {
  if (GameTimer) GameTimer->start();
  for (eng::ui::Label* l : TimeLeft)
    if (l) l->modulate = kWhite;
  huntStarted = true;
}

// In trick or treat the ghost warning takes the counter's place at -2 and is removed on the next
// call. Clearing the pointer sends later calls to the base class and keeps the freed node from
// being used.
bool CollectScreen::on_countdown_tail(int value) {
  if (!trick_or_treat() || !Escape_Ghost) return RaceScreen::on_countdown_tail(value);
  if (value == -2) {
    if (Start_counter) Start_counter->hide();
    Escape_Ghost->show();
    return false;  // the warning stays for one more period
  }
  Escape_Ghost->queue_free();
  Escape_Ghost = nullptr;
  return true;
}

void CollectScreen::_physics_process(double) {
  // After the hunt is over the labels keep their last text. The huntStarted test below stops the 0
  // shown before GO from turning them red.
  if (!running() || hunt_over()) return;
  const double left = GameTimer ? GameTimer->time_left() : 0.0;
  // Red from the last five seconds on, and red it stays.
  if (huntStarted && in_last_seconds(left, kRedFromSeconds)) red_ = true;
  formattedTimeLeft = time_left_hundredths(left);
  show_time_left();
}

void CollectScreen::show_time_left() {
  for (eng::ui::Label* l : TimeLeft) {
    if (!l) continue;
    l->text = time_left_text(formattedTimeLeft);
    if (red_) l->modulate = kRed;
  }
}

// Player ids start at 1 and array slots at 0. An id beyond the number of players is dropped, so a
// message for player 2 changes nothing in a one-player hunt.
void CollectScreen::add_pickup(int player_id) {
  if (player_id < 1 || player_id > players) return;
  ++counts[size_t(player_id - 1)];
  write_count(player_id - 1);
}

void CollectScreen::ghost_encounter(int player_id) {
  if (!trick_or_treat() || player_id < 1 || player_id > players) return;
  ghostPenalty[size_t(player_id - 1)] += kGhostPenalty;
  write_ghost_hits(player_id - 1);
}

// Both flags are set before the messages go out, so a listener that asks hunt_over during finish
// already gets true.
void CollectScreen::_on_GameTimer_timeout() {
  _raceOver.fill(true);
  Stats_Signals* s = stats();
  if (!s) return;
  s->bus.race.finish.emit(1);
  if (players == 2) s->bus.race.finish.emit(2);
}

void CollectScreen::write_count(int index) {
  if (eng::ui::Label* l = collected[size_t(index)])
    l->text = ": " + std::to_string(counts[size_t(index)]);
}

// The total is stored as penalty, so dividing by the cost of one encounter gives back the number
// of hits: three encounters show ": 3".
void CollectScreen::write_ghost_hits(int index) {
  if (eng::ui::Label* l = GhostHits[size_t(index)])
    l->text = ": " + std::to_string(ghostPenalty[size_t(index)] / kGhostPenalty);
}

// Reads the item and player count from the screen, so the screen must be constructed first. The
// timer is only added here; on_go starts it.
void add_collect_elements(CollectScreen& screen, double hunt_length, const char* start_font,
                          const char* ghost_font) {
  eng::fonts().define(kLabelFont, hud::kTextSize, true);
  for (const RaceFont& f : screen.screen_fonts)
    eng::fonts().define(f.name, f.size, true);
  for (int i = 0; i < screen.players; ++i) {
    // Column 0 is the one used for a single player; two players take columns 1 and 2.
    const hud::Column c = hud::column(screen.players == 1 ? 0 : i + 1);
    auto* time =
        add_label(screen, indexed("TimeLeft", i),
                  {{c.right() - kTimeWidth, kTimeY}, {kTimeWidth, kRowHeight}}, kLabelFont);
    time->align = eng::ui::HAlign::Right;
    time->modulate = kBeforeGo;
    add_icon(screen, screen.item, i, {c.x, kCountY});
    add_label(screen, indexed(count_label_name(screen.item), i),
              {{c.x + kIconWidth, kCountY + 2}, {c.width - kIconWidth, kRowHeight}}, kLabelFont);
    // Everything below in this loop belongs to the ghost row, so anything needed in all modes must
    // go above this line.
    if (!screen.trick_or_treat()) continue;
    auto* ghost = screen.add<eng::ui::TextureRect>(indexed("Ghost_UI", i));
    ghost->set_texture("UI/Ghost_UI.png");
    ghost->set_rect({{c.x, kGhostY}, {12, 12}});
    ghost->mouse_filter = eng::ui::MouseFilter::Ignore;
    add_label(screen, indexed("GhostHits", i),
              {{c.x + kIconWidth, kGhostY + 2}, {c.width - kIconWidth, kRowHeight}}, kLabelFont);
  }
  if (screen.trick_or_treat()) {
    auto* warning = screen.add<Escape_Ghost_label>("Escape_Ghost");
    warning->set_rect({Escape_Ghost_label::kHome, {256, 30}});
    warning->font = ghost_font;
    warning->align = eng::ui::HAlign::Center;
    warning->color = kWarning;
  }
  screen.add<eng::Timer>("GameTimer", hunt_length, true);
  add_countdown(screen, start_font, screen.players);
}

}  // namespace game
