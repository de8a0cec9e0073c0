/*
 * Loads a fixture map through the game's own level builder and runs it as the current scene of a
 * headless run. SetUp installs the pictures, sounds and opponent class and opens the run, start
 * then registers the map as a scene and opens it, and the helpers move racers or feed input before
 * stepping frames. The helpers work on the level and stats set up this way, so start has to come
 * first.
 */
#include "fixture_level.h"

#include <filesystem>

#include "art/sound/sound_art.h"
#include "engine/audio/sound_library.h"
#include "engine/core/scene_registry.h"
#include "engine/render/picture_library.h"
#include "engine/tiled/tiled_loader.h"
#include "game/enemies/opponent_level_object.h"
#include "game/level/level_builder.h"

namespace fixture_level {

namespace {

const std::string kFixtures = std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/fixtures/levels/";

std::unique_ptr<eng::Node> build(const std::string& map_name) {
  std::string error;
  const eng::tiled::Project* project = game::level_project(error);
  // A failed project load leaves map empty and level null, so every failure ends at the one check
  // below with its text in error.
  const auto map =
      project ? eng::tiled::load_map(kFixtures + map_name + ".tmj", project, error) : std::nullopt;
  std::unique_ptr<game::Home_Level> level = map ? game::build_level(*map, error) : nullptr;
  EXPECT_TRUE(level) << error;
  return level;
}

}  // namespace

void FixtureLevel::SetUp() {
  eng::pictures().set_data_dir(SWIVEL_TEST_DATA_DIR);
  // The props' sounds are the game's own, not silence kept for the tests that come after.
  eng::sounds().set_generator([](std::string_view n) { return art::make_audio(n); });
  // The game's own opponents, which drive themselves.
  game::register_opponent_class();
  open_run("swivel_fixture_");
}

void FixtureLevel::TearDown() {
  std::filesystem::remove_all(dir);
}

void FixtureLevel::start(const std::string& map) {
  const std::string scene = "Test/Fixture/" + map;
  // The lambda keeps its own copy of the name, because the registry holds it beyond this call.
  eng::scenes().add(scene, [map] { return build(map); });
  stats->race_mode = game::RaceMode::TimeAttack2P;
  stats->addAI = true;
  stats->sit.fill(game::kOnFoot);
  ASSERT_TRUE(tree.start_scene(scene));
  level = dynamic_cast<game::Home_Level*>(tree.current_scene());
  ASSERT_NE(level, nullptr);
}

eng::Node* FixtureLevel::find(const std::string& name) const {
  eng::Node* found = nullptr;
  eng::for_each_in_tree(scene(), [&](eng::Node* n) {
    // The walk goes on after a match, so the test on found keeps the first one. Nodes already
    // queued for deletion are passed over.
    if (!found && n->name() == name && !n->is_queued_for_deletion()) found = n;
  });
  return found;
}

game::Player* FixtureLevel::player(int id) const {
  return find_as<game::Player>("Player" + std::to_string(id));
}

eng::Node2D* FixtureLevel::racer(int id) const {
  return level ? level->racer(id) : nullptr;
}

void FixtureLevel::place(int id, eng::Vec2 where) {
  if (eng::Node2D* r = racer(id)) r->set_global_position(where);
}

void FixtureLevel::players_only() {
  // Slots are id - 1: clearing all and then setting 0 and 1 frees racers 1 and 2.
  stats->allow_movement.fill(false);
  stats->allow_movement[0] = stats->allow_movement[1] = true;
}

void FixtureLevel::start_players_in_a_row(const std::string& map) {
  start(map);
  players_only();
  // Racer 1 stands at x 70 and racer 7 at x 250; place skips an id that has no racer.
  for (int id = 1; id <= 7; ++id)
    place(id, {40.0 + 30 * id, 280});
  step();
}

void FixtureLevel::come_to(int id, eng::Vec2 where) {
  place(id, where);
  step(2);
}

void FixtureLevel::press(const std::string& action) {
  tree.input().action_press(action, 1.0);
}

void FixtureLevel::release(const std::string& action) {
  tree.input().action_release(action);
}

void FixtureLevel::tap(const std::string& action, int frames) {
  press(action);
  release(action);
  step(frames);
}

}  // namespace fixture_level
