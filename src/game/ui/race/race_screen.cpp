/*
 * Runs the start countdown of the race screens and, for lap races, the lap states, clocks and
 * direction arrows. The `add_` functions create the nodes and `_ready` binds them by name, or
 * removes a screen whose mode is not the current one. One timer then starts a second, whose ticks
 * count down and release the racers at zero. From there bus signals drive laps and arrows, physics
 * steps advance the clocks, and hooks let each screen add its own part.
 */
#include "game/ui/race/race_screen.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/render/canvas_size.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite2d.h"
#include "engine/text/translation_table.h"
#include "engine/ui/label.h"
#include "game/sounds/sound_player.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/race.h"
#include "game/state/stats_signals.h"
#include "game/ui/race/race_views.h"

namespace game {

namespace {

constexpr const char* kCountdownPad = "        ";  // the countdown digit sits right of centre
// Round the countdown's text: its outline and a little air. The start text shrinks to fit its
// view, never below the smallest size.
constexpr double kCountdownMargin = 2;
constexpr int kSmallestCountdown = 10;
// Where the player rolls off the grid in the first second: round the middle of its view.
constexpr eng::Vec2 kPlayerRollOff{72, 56};
// A starting place only: `place_countdown` moves the label once it knows the views of the current
// scene.
constexpr eng::Rect2 kCounterRect{{100, 60}, {120, 30}};
// In split screen each half has its own, placed in its half as the one above is on the screen.
constexpr std::array<eng::Rect2, 2> kHalfCounterRects{eng::Rect2{{20, 60}, {120, 30}},
                                                      eng::Rect2{{180, 60}, {120, 30}}};

struct ArrowSprite {
  const char* name;
  const char* picture;
};

// Sprites of the arrow messages; the last one is the wrong-way sign.
constexpr ArrowSprite kArrows[] = {
    {"dir_down", "UI/arrow_down.png"},   {"dir_down_split", "UI/arrow_down_split.png"},
    {"dir_left", "UI/arrow_left.png"},   {"dir_left_split", "UI/arrow_left_split.png"},
    {"dir_right", "UI/arrow_right.png"}, {"dir_right_split", "UI/arrow_right_split.png"},
    {"dir_up", "UI/arrow_up.png"},       {"dir_up_split", "UI/arrow_up_split.png"},
    {"dir_wrong", "UI/wrong_way.png"},
};
// Counts the entries of `kArrows` before the wrong-way sign. A new zone arrow belongs ahead of the
// sign, with this number raised to match.
constexpr int kZoneArrows = 8;

// Player 1 uses the bare name and player 2 the name with a 2 added, so "dir_left" becomes
// "dir_left2". Creation and lookup both go through here and cannot drift apart.
std::string sprite_name(const char* base, int player_id) {
  return player_id == 2 ? std::string(base) + "2" : std::string(base);
}

void set_all_movement(bool allowed) {
  if (Stats_Signals* s = stats()) s->allow_movement.fill(allowed);
}

}  // namespace

int RaceFont::size_for(std::optional<Locale> locale) const {
  if (locale == Locale::Russian) return size_ru;
  // A Japanese size of 0 means the font has none of its own and falls back to the common size, as
  // it does when no locale is given.
  if (locale == Locale::Japanese && size_ja > 0) return size_ja;
  return size;
}

// --- countdown frame ---------------------------------------------------------------------------

RaceScreen::RaceScreen(std::string name, RaceMode mode, std::string key, std::vector<RaceFont> f)
    : eng::ui::Control(std::move(name)),
      own_race_mode(mode),
      start_text_key(std::move(key)),
      screen_fonts(std::move(f)) {
  size = eng::kCanvasSize;
  mouse_filter = eng::ui::MouseFilter::Ignore;
}

RaceScreen::~RaceScreen() = default;

void add_countdown(RaceScreen& screen, const char* start_font, int players) {
  for (int p = 1; p <= std::clamp(players, 1, 2); ++p) {
    auto* label = screen.add<eng::ui::Label>(p == 1 ? "Start_counter" : "Start_counter2");
    label->set_rect(players == 2 ? kHalfCounterRects[std::size_t(p - 1)] : kCounterRect);
    label->font = start_font;
    label->align = eng::ui::HAlign::Center;
    label->mouse_filter = eng::ui::MouseFilter::Ignore;
  }
  screen.add<eng::Timer>("Start_countdown", kCountdownPeriod, false, false);
  // This timer runs by itself from the start, while `Start_countdown` waits for
  // `_on_BeforeRace_finished` and then repeats until the tail of the countdown stops it.
  screen.add<eng::Timer>("BeforeRace", kBeforeRaceSeconds, true, true);
  for (const char* v : {"voice3", "voice2", "voice1", "GO"})
    screen.add<SoundPlayer>(v, std::string("Music & Sounds/Sounds/") + v);
}

void RaceScreen::_ready() {
  Stats_Signals* s = stats();
  Start_counter = get<eng::ui::Label>("Start_counter");
  Start_counter2 = dynamic_cast<eng::ui::Label*>(find_child("Start_counter2", false));
  Start_countdown = get<eng::Timer>("Start_countdown");
  BeforeRace = get<eng::Timer>("BeforeRace");
  voice3 = get<SoundPlayer>("voice3");
  voice2 = get<SoundPlayer>("voice2");
  voice1 = get<SoundPlayer>("voice1");
  GO = get<SoundPlayer>("GO");
  // Only the screen of the current race mode goes on. The others stop their timer at once, because
  // `queue_free` removes them later and not on the spot.
  if (!s || s->race_mode != own_race_mode) {
    hide();
    if (BeforeRace) BeforeRace->stop();
    queue_free();
    return;
  }
  running_ = true;
  // Locks every racer until the counter reaches 0; nothing else in the countdown gives movement
  // back.
  set_all_movement(false);
  counter = 3;
  set_counter_text(std::string(kCountdownPad) + "3");
  set_counter_visible(false);
  set_up_screen();
  if (BeforeRace) BeforeRace->timeout.connect(this, [this] { _on_BeforeRace_finished(); });
  if (Start_countdown)
    Start_countdown->timeout.connect(this, [this] { _on_Start_countdown_timeout(); });
  subscribe();
  for (const RaceFont& f : screen_fonts) {
    eng::fonts().define(f.name, f.size, true);
    eng::fonts().set_size(f.name, f.size_for(s->locale()));
  }
}

void RaceScreen::_on_BeforeRace_finished() {
  if (!running_) return;
  // Placement depends on where racers and texts are now, so it is done right before the label is
  // shown and not in `_ready`.
  place_countdown();
  set_counter_visible(true);
  if (Start_countdown) Start_countdown->start();
  if (voice3) voice3->play();
  if (Stats_Signals* s = stats()) s->bus.race.hideIndicator.emit();
}

void RaceScreen::_on_Start_countdown_timeout() {
  // The 3 is already on screen when the timer starts, so the first tick shows 2, the second 1 and
  // the third the start text. The fourth changes nothing, and from the fifth on the value,
  // beginning at -2, goes to `on_countdown_tail`.
  --counter;
  switch (counter) {
    case 2:
    case 1:
      set_counter_text(kCountdownPad + std::to_string(counter));
      if (SoundPlayer* v = counter == 2 ? voice2 : voice1) v->play();
      return;
    case 0:
      set_all_movement(true);
      set_counter_text(eng::tr(start_text_key));
      if (GO) GO->play();
      on_go();
      if (Stats_Signals* s = stats()) s->bus.race.playMusic.emit();
      return;
    case -1:
      return;
    default:
      // A true result ends the ticking. An override that returns false keeps the timer running and
      // is called again with -3, -4 and so on.
      if (on_countdown_tail(counter) && Start_countdown) Start_countdown->stop();
  }
}

bool RaceScreen::on_countdown_tail(int value) {
  if (value == -2) set_counter_visible(false);
  return true;
}

void RaceScreen::place_countdown() {
  eng::Node* scene = tree() ? tree()->current_scene() : nullptr;
  // Without a scene the labels keep the rectangles given by `add_countdown`.
  if (!scene) return;
  const std::array<eng::ui::Label*, 2> labels{Start_counter, Start_counter2};
  const std::vector<RaceView> views = race_views(*scene);
  const std::vector<eng::Rect2> texts = screen_text_boxes(*scene, {Start_counter, Start_counter2});
  const std::string start_text = eng::tr(start_text_key);
  for (size_t i = 0; i < labels.size() && i < views.size(); ++i) {
    eng::ui::Label* l = labels[i];
    if (!l) continue;
    const RaceView& v = views[i];
    const double room = v.screen.size.x - 2 * kCountdownMargin;
    eng::Fonts& f = eng::fonts();
    // Takes off one pixel at a time until the start text fits or the smallest size is reached, so
    // a very long text may still be wider than the room. The size belongs to the font, which the
    // labels of `add_countdown` share.
    while (f.get(l->font).size > kSmallestCountdown && f.measure(l->font, start_text).x > room)
      f.set_size(l->font, f.get(l->font).size - 1);
    // The label is centred text: the digit stands right of the middle behind its blanks, the
    // start text round the middle. Only what is drawn has to keep clear.
    const double digits = f.measure(l->font, l->text).x, start = f.measure(l->font, start_text).x;
    // Measures only what follows the last blank. In a text without blanks the search gives `npos`,
    // adding 1 wraps it to 0, and the whole text is measured.
    const double digit = f.measure(l->font, l->text.substr(l->text.find_last_of(' ') + 1)).x;
    const double m = kCountdownMargin;
    // Wide enough for the wider of the two texts, so the label need not move when the digits give
    // way to the start text. "Ag" has a tall letter and one that hangs below the line, which gives
    // the full height.
    const eng::Vec2 box{std::max(digits, start) + 2 * m, f.measure(l->font, "Ag").y + 2 * m};
    // The parts of the box that are really drawn on, relative to its corner. With `digits` 40,
    // `start` 60, `digit` 8 and a margin of 2 the box is 64 wide: the padded text spans 12 to 52,
    // its digit 44 to 52, and the first rectangle 42 to 54. The second covers 0 to 64.
    const std::vector<eng::Rect2> ink{
        {{(box.x + digits) / 2 - digit - m, 0}, {digit + 2 * m, box.y}},
        {{(box.x - start) / 2 - m, 0}, {start + 2 * m, box.y}}};
    // A fresh copy for each view, so the racers kept clear in one half do not restrict the other.
    std::vector<eng::Rect2> keep = texts;
    for (const eng::Rect2& r : racer_boxes(*scene, v))
      keep.push_back(r.grow(kCountdownMargin));
    // The followed player stands in the middle of its view and rolls off from there at GO.
    keep.push_back({v.screen.center() - kPlayerRollOff / 2.0, kPlayerRollOff});
    l->set_rect(free_spot(v.screen, box, ink, keep));
  }
}

void RaceScreen::set_counter_text(const std::string& text) {
  for (eng::ui::Label* l : {Start_counter, Start_counter2})
    if (l) l->text = text;
}

void RaceScreen::set_counter_visible(bool shown) {
  for (eng::ui::Label* l : {Start_counter, Start_counter2})
    if (l) l->visible = shown;
}

// --- lap base ----------------------------------------------------------------------------------

void add_arrows(eng::Node& directions, int players, const std::array<eng::Vec2, 2>& centres) {
  // `centres` holds two places, so `players` must not be more than 2.
  for (int p = 1; p <= players; ++p) {
    // Drawn first, under the arrows; it shows while the player's arrow or sign does.
    auto* plate = directions.add<eng::Sprite2D>(sprite_name("dir_plate", p));
    plate->set_texture("UI/arrow_plate.png");
    plate->position = centres[std::size_t(p - 1)];
    plate->visible = false;
    for (const ArrowSprite& a : kArrows) {
      auto* s = directions.add<eng::Sprite2D>(sprite_name(a.name, p));
      s->set_texture(a.picture);
      s->position = centres[std::size_t(p - 1)];
      s->visible = false;  // the wrong-way signs too: the screen never shows them at start-up
    }
  }
}

void RacingScreen::set_up_screen() {
  for (int p = 1; p <= shown_players(); ++p) {
    for (int i = 0; i < kZoneArrows; ++i)
      if (auto* s = find_child(sprite_name(kArrows[i].name, p)))
        static_cast<eng::CanvasItem*>(s)->hide();
    // Starts on the right arrow although it is hidden, so `arrow` has a sprite to replace on its
    // first call; a null here is fine too, since `arrow` checks for it.
    current_direction[std::size_t(p - 1)] =
        dynamic_cast<eng::Sprite2D*>(find_child(sprite_name("dir_right", p)));
  }
}

void RacingScreen::subscribe() {
  // `stats()` needs no check here: `_ready` calls this only after finding it non-null.
  Bus& bus = stats()->bus;
  bus.race.round_started.connect(this, [this](int id) { new_round(id); });
  bus.race.round_mid_reached.connect(this, [this](int id) { reset_round_started(id); });
  bus.race.finish.connect(this, [this](int id) { raceOver(id); });
  bus.direction.dir_down.connect(this, [this](int id) { direction_down(id); });
  bus.direction.dir_down_split.connect(this, [this](int id) { direction_down_split(id); });
  bus.direction.dir_left.connect(this, [this](int id) { direction_left(id); });
  bus.direction.dir_left_split.connect(this, [this](int id) { direction_left_split(id); });
  bus.direction.dir_right.connect(this, [this](int id) { direction_right(id); });
  bus.direction.dir_right_split.connect(this, [this](int id) { direction_right_split(id); });
  bus.direction.dir_up.connect(this, [this](int id) { direction_up(id); });
  bus.direction.dir_up_split.connect(this, [this](int id) { direction_up_split(id); });
  bus.direction.dir_wrong.connect(this, [this](int id) { direction_wrong(id); });
}

void RacingScreen::new_round(int id) {
  if (!valid_racer(id) || !tracks(id)) return;
  LapState& l = laps[std::size_t(id - 1)];
  // A racer who crosses the line again without passing the middle of the round is ignored, because
  // only `reset_round_started` clears this flag.
  if (l._roundStarted) return;
  // The first crossing ends the run-up and not a lap. With `max_rounds` at 3, crossings one to
  // three open laps 1 to 3, and the fourth raises `_round` to 4 and finishes the race.
  if (l._round == 0)
    on_run_up(id);
  else
    on_lap_closed(id, l.clock);
  // Cleared only after `on_lap_closed` has been given the finished lap's time.
  l.clock = 0;
  ++l._round;
  Stats_Signals* s = stats();
  if (l._round <= (s ? s->max_rounds : 0)) {
    l._roundStarted = true;
    on_lap_started(id);
    return;
  }
  // `raceOver` is connected to this same signal and sets the flag that stops the racer's clock.
  if (s) s->bus.race.finish.emit(id);
  on_finished(id);
}

void RacingScreen::reset_round_started(int id) {
  // `keeps_lap_open` lets a screen refuse the reset, in which case the next crossing does not
  // count as a new round.
  if (!valid_racer(id) || !tracks(id) || keeps_lap_open(id)) return;
  laps[std::size_t(id - 1)]._roundStarted = false;
}

void RacingScreen::raceOver(int id) {
  if (!valid_racer(id) || !tracks(id)) return;
  laps[std::size_t(id - 1)]._raceOver = true;
}

void RacingScreen::_physics_process(double delta) {
  if (!running()) return;
  // Worked out once for all racers, so clocks that run in the same step gain exactly the same
  // amount.
  const Hundredths step = race_clock_step(delta);
  for (int id = 1; id <= kRacerCount; ++id) {
    LapState& l = laps[std::size_t(id - 1)];
    if (tracks(id) && !l._raceOver && clock_running(id)) l.clock += step;
  }
  // Called after the loop, so the hook sees every clock already moved on by this step.
  on_clock_tick();
}

void RacingScreen::arrow(int player_id, const char* sprite) {
  if (player_id < 1 || player_id > shown_players()) return;
  // Compares the characters, not the pointers. The wrong-way sign is no zone arrow and still gets
  // through when `ignores_zone_arrows` holds the others back.
  const bool zone_arrow = std::string_view(sprite) != "dir_wrong";
  if (zone_arrow && ignores_zone_arrows(player_id)) return;
  auto* next = dynamic_cast<eng::Sprite2D*>(find_child(sprite_name(sprite, player_id)));
  // An unknown sprite leaves the current one as it is, because nothing has been hidden yet.
  if (!next) return;
  eng::Sprite2D*& current = current_direction[std::size_t(player_id - 1)];
  // Hiding comes before showing: when the same arrow is asked for twice, `current` and `next` are
  // one sprite, and the other order would leave it hidden.
  if (current) current->hide();
  current = next;
  current->show();
  if (auto* plate = dynamic_cast<eng::Sprite2D*>(find_child(sprite_name("dir_plate", player_id))))
    plate->show();
}

}  // namespace game
