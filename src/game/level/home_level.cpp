#include "game/level/home_level.h"

#include <array>

#include "engine/audio/sound_library.h"
#include "engine/core/scene_tree.h"
#include "engine/os/os.h"
#include "engine/path/path2d.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/light2d.h"
#include "game/state/bus/pausing.h"
#include "game/state/bus/race.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

constexpr std::array<const char*, kRacerCount> kRacerNames{
    "Player1", "Player2", "Opponent", "Opponent2", "Opponent3", "Opponent4", "Opponent5"};
constexpr std::array<const char*, kRacerCount> kTrackerNames{
    "P1PathFollow",  "P2PathFollow",  "AI1PathFollow", "AI2PathFollow",
    "AI3PathFollow", "AI4PathFollow", "AI5PathFollow"};
constexpr std::array<const char*, 5> kOpponents{"Opponent", "Opponent2", "Opponent3", "Opponent4",
                                                "Opponent5"};

// A live node of that name in the subtree, skipping ones already on their way out.
eng::Node* find_live(const eng::Node* root, std::string_view name) {
  eng::Node* found = nullptr;
  eng::for_each_in_tree(const_cast<eng::Node*>(root), [&](eng::Node* n) {
    if (!found && n->name() == name && !n->is_queued_for_deletion()) found = n;
  });
  return found;
}

// Whether the opponents ride in this run: when switched on, and never in a hunt.
bool opponents_race(const Stats_Signals& s) {
  return s.addAI && !is_collect(s.race_mode);
}

}  // namespace

const char* racer_name(int racer_id) {
  return valid_racer(racer_id) ? kRacerNames[size_t(racer_id - 1)] : "";
}

void LevelMusic::play() {
  ++plays_;
  if (!voice_.source()) {
    if (stream.empty()) return;
    voice_.set_source(eng::sounds().get(stream));
    voice_.set_bus(eng::Mixer::kMusicBus);
  }
  if (voice_.source()) voice_.play(0.0);
}

void CameraLink::set_camera(eng::Camera2D* c) {
  camera_ = c;
  watch_ = c ? c->watch() : eng::LifeWatch{};
}

eng::Camera2D* CameraLink::camera() const {
  return watch_.expired() ? nullptr : camera_;
}

void CameraLink::follow() {
  if (eng::Camera2D* c = camera()) c->set_global_position(global_position());
}

Home_Level::Home_Level(std::string name) : eng::Node2D(std::move(name)) {}

Home_Level::~Home_Level() = default;

eng::Node2D* Home_Level::racer(int racer_id) const {
  if (!valid_racer(racer_id)) return nullptr;
  const size_t i = size_t(racer_id - 1);
  return racer_watch_[i].expired() ? nullptr : racers_[i];
}

std::optional<eng::Vec2> Home_Level::racer_position(int racer_id) const {
  const eng::Node2D* r = racer(racer_id);
  if (!r) return std::nullopt;
  return r->global_position();
}

eng::Node2D* Home_Level::racers_layer() const {
  const eng::Node2D* player = racer(1);
  auto* layer = player ? dynamic_cast<eng::Node2D*>(player->parent()) : nullptr;
  return layer ? layer : const_cast<Home_Level*>(this);
}

bool Home_Level::pause_menu_present() const {
  const eng::Node* scene = tree() ? tree()->current_scene() : nullptr;
  return find_live(scene ? scene : this, "Pause") != nullptr;
}

void Home_Level::_enter_tree() {
  // A new race starts everyone on foot and going the right way, whatever the last one left.
  if (Stats_Signals* s = stats()) {
    s->sit.fill(kOnFoot);
    s->wrongDir.fill(false);
  }
  // A close request is a pause here; the pause menu decides whether the game ends.
  quit_on_close_before_ = eng::os().quit_on_close();
  eng::os().set_quit_on_close(false);
}

void Home_Level::_exit_tree() {
  eng::os().set_quit_on_close(quit_on_close_before_);
}

void Home_Level::free_node(const char* name) {
  if (eng::Node* n = find_live(this, name)) n->queue_free();
}

void Home_Level::exchange(eng::Node2D* a, eng::Node2D* b) {
  if (!a || !b || a == b) return;
  const eng::Vec2 pa = a->global_position();
  a->set_global_position(b->global_position());
  b->set_global_position(pa);
}

void Home_Level::_ready() {
  Stats_Signals* s = stats();
  camera = dynamic_cast<eng::Camera2D*>(find_live(this, "Camera2D"));
  cameraLink = dynamic_cast<CameraLink*>(find_live(this, "CameraLink"));
  music = dynamic_cast<LevelMusic*>(find_live(this, "Music"));
  environment = dynamic_cast<eng::GlowEnvironment*>(find_live(this, "WorldEnvironment"));
  nightTint = dynamic_cast<eng::CanvasModulate*>(find_live(this, "NightTint"));
  secretSeasonTint = dynamic_cast<eng::CanvasModulate*>(find_live(this, "SecretSeasonTint"));
  noise = dynamic_cast<eng::CanvasLayer*>(find_live(this, "CanvasLayer_Noise"));
  racingPath = dynamic_cast<eng::Path2D*>(find_live(this, "RacingPathHard"));
  for (int id = 1; id <= kRacerCount; ++id) {
    auto* r = dynamic_cast<eng::Node2D*>(find_live(this, kRacerNames[size_t(id - 1)]));
    racers_[size_t(id - 1)] = r;
    racer_watch_[size_t(id - 1)] = r ? r->watch() : eng::LifeWatch{};
  }
  std::array<eng::PathFollow2D*, kRacerCount> trackers{};
  if (racingPath)
    for (size_t i = 0; i < trackers.size(); ++i)
      trackers[i] =
          dynamic_cast<eng::PathFollow2D*>(racingPath->find_child(kTrackerNames[i], false));
  progress.set_path(racingPath, trackers);

  // The one generator was seeded at program start (from the clock, or --seed for a repeatable
  // run); seeding it again here would break a scripted race.
  if (!s) return;
  if (environment) environment->enabled = s->setting_int(save_keys::kGlow) == 1;
  s->bus.race.playMusic.connect(this, [this] { playMusic(); });
  set_up_season(s->seasonEvent);
  // Without opponents the grid holds the players alone; nobody hunts against the computer.
  if (!opponents_race(*s))
    for (const char* o : kOpponents)
      free_node(o);
  set_up_mode();
  // The presents lie out in the present hunt only.
  if (one_player_form(s->race_mode) != RaceMode::PresentHunt) free_node("PresentMadness");
  // Each crossing of the start line and the mid line moves the progress trackers on.
  s->bus.race.round_started.connect(this, [this](int id) { new_lap(id); });
  s->bus.race.round_mid_reached.connect(this, [this](int id) { reset_round_started(id); });
}

void Home_Level::set_up_season(Season seasonEvent) {
  auto show = [](eng::CanvasItem* item, bool on) {
    if (item) item->visible = on;
  };
  auto show_layer = [](eng::CanvasLayer* layer, bool on) {
    if (layer) layer->visible = on;
  };
  switch (seasonEvent) {
    case Season::None:
      free_node("halloween"), free_node("Xmas"), free_node("Easter");
      show(nightTint, false), show_layer(noise, false), show(secretSeasonTint, false);
      break;
    case Season::Halloween:
      free_node("Xmas"), free_node("Easter");
      show(nightTint, true), show_layer(noise, true), show(secretSeasonTint, false);
      break;
    case Season::Christmas:
      free_node("halloween"), free_node("Easter");
      show(nightTint, true), show_layer(noise, false), show(secretSeasonTint, false);
      if (nightTint) nightTint->color = kChristmasTint;
      break;
    case Season::Easter:
      free_node("halloween"), free_node("Xmas");
      show(nightTint, false), show_layer(noise, false), show(secretSeasonTint, false);
      break;
    case Season::Secret:
      free_node("halloween"), free_node("Xmas"), free_node("Easter");
      show(nightTint, false), show_layer(noise, false), show(secretSeasonTint, true);
      break;
    default:  // an unlisted number keeps every decoration group and tint as the scene has them
      break;
  }
}

std::vector<std::pair<int, int>> grid_exchanges(bool two_players, int r1, int r2) {
  std::vector<std::pair<int, int>> out;
  if (!two_players) {
    if (r1 >= 2 && r1 <= 6) out.emplace_back(1, r1 + 1);  // 2..6 → Opponent..Opponent5
    return out;
  }
  // Grid slots of the two-player race, by racer id.
  constexpr std::array<int, 6> kSlots{1, 3, 2, 5, 6, 7};
  if (r1 >= 2 && r1 <= 6) out.emplace_back(1, kSlots[size_t(r1 - 1)]);
  if (r2 >= 1 && r2 <= 6 && r2 != 3) out.emplace_back(2, kSlots[size_t(r2 - 1)]);
  return out;
}

void Home_Level::set_up_mode() {
  Stats_Signals* s = stats();
  const bool two = is_two_players(s->race_mode);
  if (!two) {
    free_node("Player2");
    if (camera) camera->current = true;
  } else {
    free_node("CameraLink");
    free_node("Camera2D");
    free_node("Opponent2");
    free_node("EnergyUI");
    free_node("Pause");
    free_node("Finish");
  }
  if (!opponents_race(*s)) return;
  r1 = int(eng::rng().randi_range(1, 6));
  if (two) {
    r2 = int(eng::rng().randi_range(1, 6));
    if (r2 == r1) r2 = r2 == 6 ? 1 : r2 + 1;
  }
  // Each exchange takes the places as the one before left them.
  for (const auto& [a, b] : grid_exchanges(two, r1, r2))
    exchange(racer(a), racer(b));
}

void Home_Level::playMusic() {
  if (music) music->play();
}

void Home_Level::_process(double) {
  if (tree() && tree()->input().is_action_just_pressed("fullscreen") && !pause_menu_present())
    eng::os().set_fullscreen(!eng::os().is_fullscreen());
  if (Stats_Signals* s = stats())
    progress.serve(
        s->race_mode, [this](int id) { return racer_position(id); },
        [s](int id, double p) { s->bus.race.update_race_progress.emit(id, p); });
}

void Home_Level::_os_request(eng::OsRequest) {
  if (Stats_Signals* s = stats()) s->bus.pausing.pause.emit();
}

}  // namespace game
