#include "game/app/game_app.h"

#include <filesystem>

#include <fmt/core.h>

#include "art/art.h"
#include "art/sound/sound_art.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/os/os.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/picture_library.h"
#include "engine/text/translation_table.h"
#include "game/app/controls.h"
#include "game/app/data_dir.h"
#include "game/dev/art_gallery.h"
#include "game/enemies/opponent_level_object.h"
#include "game/level/level_scenes.h"
#include "game/state/season.h"
#include "game/state/stats_signals.h"
#include "game/state/vibrate.h"
#include "game/ui/menus/chair_select.h"
#include "game/ui/menus/level_refused.h"
#include "game/ui/menus/menu_scenes.h"

namespace game {

namespace {

// Why a scene could not be built: the level's own refusal when it gave one.
std::string refusal_reason(const std::string& scene) {
  return level_refusal().empty() ? fmt::format("scene '{}' could not be built", scene)
                                 : level_refusal();
}

}  // namespace

void register_game_scenes() {
  register_art_gallery_scene();
  register_opponent_class();  // the maps' Opponent objects drive themselves
  register_level_scenes();
  register_menu_scenes();
}

GameApp::GameApp(eng::SceneTree& tree, const Options& options, std::string data_dir)
    : tree_(tree),
      options_(options),
      data_dir_(std::move(data_dir)),
      physics_(std::make_unique<eng::PhysicsWorld>()) {
  eng::attach_physics(tree_, *physics_);
  load_default_actions(tree_.input());
  eng::os().set_window_mode_for_run(options_.fullscreen);
  tree_.set_virtual_clock(options_.headless || !options_.input_script.empty());

  eng::pictures().set_data_dir(data_dir_);
  eng::pictures().set_generator([](std::string_view name) { return art::make_picture(name); });
  // The texts of every screen, in the stored language once the save file is read.
  eng::translations().load_file(std::filesystem::path(data_dir_) / "translations.csv");
  eng::sounds().set_data_dir(data_dir_);
  eng::sounds().set_generator([](std::string_view name) { return art::make_audio(name); });
  Stats_Signals::set_music_bus_hook(
      [](double db) { eng::mixer().set_bus_db(eng::Mixer::kMusicBus, db); });

  const std::filesystem::path user_dir = save_folder(options_.user_data_dir);
  std::error_code ec;
  std::filesystem::create_directories(user_dir, ec);
  if (ec)
    fmt::print(stderr, "swivel: cannot create the data folder {}: {}\n", user_dir.string(),
               ec.message());

  // Desktop build: no browser build, no handheld.
  stats_ = static_cast<Stats_Signals*>(
      tree_.add_global(std::make_unique<Stats_Signals>(user_dir, BuildFlags{0, false})));
  tree_.add_global(std::make_unique<Vibrate>());
  // Every run starts from the player's file, whatever its first screen, so that a level or a
  // select screen started directly never writes the defaults over it; the title loads it again
  // at each of its starts, which changes nothing here.
  stats_->title_load_save_file();
  stats_->apply_stored_settings();
  register_game_scenes();
  // A home that cannot be built on the way from the menus: its message on screen and the way
  // back to the track select, never an empty scene.
  tree_.set_scene_fallback([](const std::string& failed) -> std::unique_ptr<eng::Node> {
    const std::string why = refusal_reason(failed);
    fmt::print(stderr, "swivel: {}\n", why);
    return make_level_refused(why);
  });
  apply_run_state_options();
}

GameApp::~GameApp() {
  // The nodes leave the world before it goes.
  tree_.shutdown();
  tree_.set_physics(nullptr);
  Stats_Signals::set_music_bus_hook({});
}

void GameApp::apply_run_state_options() {
  Stats_Signals& s = *stats_;
  if (options_.race_mode) s.race_mode = *options_.race_mode;
  if (options_.laps) s.max_rounds = *options_.laps;
  if (options_.season) s.seasonOption = s.seasonEvent = *options_.season;
  if (options_.opponents) s.addAI = *options_.opponents;
  if (options_.name1) s.playerName1 = *options_.name1;
  if (options_.name2) s.playerName2 = *options_.name2;
}

bool GameApp::start(std::string& error) {
  std::string name = options_.scene;
  if (name.empty()) {
    for (const char* first : {"UI/Title", "Level/Home_Level0", "Dev/ArtGallery"})
      if (!eng::scenes().resolve(first).empty()) {
        name = first;
        break;
      }
  }
  std::string full = eng::scenes().resolve(name);
  if (full.empty()) {
    start_exit_code_ = 2;
    error = fmt::format("swivel: unknown scene '{}'; known scenes:", name);
    for (const auto& n : eng::scenes().names())
      error += "\n  " + n;
    return false;
  }
  // A home started directly races on its own track: its records go to its own slots. With a
  // race mode named it opens in that mode's form, alone or split, as the menus would open it: a
  // two-player hunt in the one-player level would have no screen to count or end it.
  if (const std::optional<int> track = level_scene_track(full)) {
    stats_->trackNo = *track;
    if (options_.race_mode) full = level_scene_name(*track, *options_.race_mode);
  }
  if (tree_.start_scene(full)) return true;
  start_exit_code_ = 1;
  error = "swivel: " + refusal_reason(full);
  return false;
}

}  // namespace game
