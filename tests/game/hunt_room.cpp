/*
 * Builds the hunt room from its Tiled map, registers it as a scene in three forms and turns the
 * pickup messages into lines of text that tests compare. SetUp has to come first, because it opens
 * the run that the bus handlers attach to and registers the scenes that start opens by name. After
 * that, start sets the global state, opens one form and refreshes `level` and `split`, which
 * racer, place and the tests then work on.
 */
#include "hunt_room.h"

#include <filesystem>

#include "art/sound/sound_art.h"
#include "engine/audio/sound_library.h"
#include "engine/core/scene_registry.h"
#include "engine/render/picture_library.h"
#include "engine/tiled/tiled_loader.h"
#include "game/level/level_builder.h"
#include "game/level/route_width.h"
#include "game/state/bus/pickups.h"

namespace hunt_room {

namespace {

const std::string kMap =
    std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/fixtures/levels/hunt_room.tmj";

// A failed stage hands null to the next, so the caller gets null and the test is marked failed
// with the loader's text.
std::unique_ptr<game::Home_Level> build() {
  std::string error;
  const eng::tiled::Project* project = game::level_project(error);
  const auto map = project ? eng::tiled::load_map(kMap, project, error) : std::nullopt;
  auto level = map ? game::build_level(*map, error) : nullptr;
  EXPECT_TRUE(level) << error;
  return level;
}

}  // namespace

void HuntRoom::SetUp() {
  eng::pictures().set_data_dir(SWIVEL_TEST_DATA_DIR);
  eng::sounds().set_generator([](std::string_view n) { return art::make_audio(n); });
  open_run("swivel_hunt_room_");
  // Registered scenes can outlast one test, so they are added once. The factories capture nothing
  // of the fixture and stay valid after it is gone.
  if (eng::scenes().resolve("Test/HuntRoom").empty()) {
    eng::scenes().add("Test/HuntRoom", [] { return build(); });
    // The same room without its season groups, as a home without hunt items would be.
    eng::scenes().add("Test/HuntRoom_bare", [] {
      auto lvl = build();
      if (lvl) game::route_width::free_season_groups(*lvl);
      return lvl;
    });
    eng::scenes().add("Test/HuntRoom_split", [] {
      auto lvl = build();
      return lvl ? game::make_level_split(std::move(lvl)) : nullptr;
    });
  }
  game::PickupMessages& bus = stats->bus.pickups;
  auto log = [this](const char* what) {
    // `what` is kept as a bare pointer, so callers must pass string literals.
    return [this, what](int id) { heard.push_back(std::string(what) + " " + std::to_string(id)); };
  };
  bus.egg_collected.connect(stats, log("egg"));
  bus.sweet_collected.connect(stats, log("sweet"));
  bus.present_collected.connect(stats, log("present"));
  bus.ghost_encounter.connect(stats, log("ghost"));
  bus.ghost_encounter2p.connect(
      stats, [this](int id, uint32_t) { heard.push_back("scare2p " + std::to_string(id)); });
  bus.ghost_spawn2p.connect(stats, [this](uint32_t) { heard.push_back("spawn2p"); });
}

void HuntRoom::TearDown() {
  tree.shutdown();
  std::filesystem::remove_all(dir);
}

void HuntRoom::start(game::RaceMode mode, game::Season season) {
  // The state must be set before the scene opens, because the level chooses its racers, screens
  // and decoration from it at start-up.
  stats->race_mode = mode;
  stats->seasonEvent = season;
  stats->addAI = false;
  const bool two = game::is_two_players(mode);
  ASSERT_TRUE(tree.start_scene(two ? "Test/HuntRoom_split" : "Test/HuntRoom"));
  // Null in the one-player form, where the scene is not a split one.
  split = dynamic_cast<game::Home_Level_split*>(tree.current_scene());
  level = game::level_of_scene(tree.current_scene());
  ASSERT_NE(level, nullptr);
  step();
  stats->allow_movement.fill(true);
}

eng::Node* HuntRoom::find(const std::string& name) const {
  eng::Node* found = nullptr;
  // The first match in tree order wins. A node queued for deletion counts as gone even before it
  // is freed.
  eng::for_each_in_tree(scene(), [&](eng::Node* n) {
    if (!found && n->name() == name && !n->is_queued_for_deletion()) found = n;
  });
  return found;
}

void HuntRoom::place(int id, eng::Vec2 where) {
  if (eng::Node2D* r = racer(id)) r->set_global_position(where);
}

}  // namespace hunt_room
