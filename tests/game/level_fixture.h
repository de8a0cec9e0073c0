#pragma once

// Marvin's home (Home_Level0) run headless on the virtual clock with the global state node in
// its own user data folder, for scene tests of the level driver, the lines and the zones.

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>
#include "engine/render/canvas_layer.h"

#include "art/art.h"
#include "engine/core/scene_tree.h"
#include "engine/input/default_actions.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/picture_library.h"
#include "game/level/home_level.h"
#include "game/level/level_builder.h"
#include "game/level/level_scenes.h"
#include "game/state/stats_signals.h"

namespace level_test {

class LevelTest : public ::testing::Test {
 protected:
  struct Latches : eng::LoopListener {
    explicit Latches(eng::InputMap& m) : map(m) {}
    void after_physics_step() override { map.end_physics_step(); }
    void end_frame() override { map.end_frame(); }
    eng::InputMap& map;
  };

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          (std::string("swivel_level_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::pictures().set_data_dir(SWIVEL_TEST_DATA_DIR);
    eng::pictures().set_generator([](std::string_view n) { return art::make_picture(n); });
    eng::attach_physics(tree, world);
    tree.set_virtual_clock(true);
    eng::load_default_actions(tree.input());
    latches = std::make_unique<Latches>(tree.input());
    tree.add_loop_listener(latches.get());
    stats = static_cast<game::Stats_Signals*>(
        tree.add_global(std::make_unique<game::Stats_Signals>(dir, game::BuildFlags{})));
    game::register_level_scenes();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Opens the level of a track (or its split form) as the current scene, with the run state
  // set before.
  void start(bool split = false, int track = 0) {
    const std::string scene = "Level/Home_Level" + std::to_string(track) + (split ? "_split" : "");
    ASSERT_TRUE(tree.start_scene(scene));
    level = dynamic_cast<game::Home_Level*>(tree.current_scene());
    if (!level && tree.current_scene())
      level = dynamic_cast<game::Home_Level*>(tree.current_scene()->find_child("Home_Level"));
    ASSERT_NE(level, nullptr);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      tree.frame(eng::SceneTree::kPhysicsDt);
  }
  eng::Node* find(const std::string& name) const {
    return tree.current_scene() ? tree.current_scene()->find_child(name) : nullptr;
  }
  // Whether a node of that name is still in the scene and not on its way out. Screens are
  // looked at, not into: a results screen has panels of its own called "Easter" or "Player2".
  bool present(const std::string& name) const {
    return tree.current_scene() && present_below(*tree.current_scene(), name, false);
  }
  static bool present_below(const eng::Node& n, const std::string& name, bool in_layer) {
    for (size_t i = 0; i < n.child_count(); ++i) {
      const eng::Node* c = n.child(i);
      if (c->name() == name && !c->is_queued_for_deletion()) return true;
      const bool layer = dynamic_cast<const eng::CanvasLayer*>(c) != nullptr;
      if ((!in_layer || layer) && present_below(*c, name, layer)) return true;
    }
    return false;
  }

  std::filesystem::path dir;
  eng::PhysicsWorld world;
  eng::SceneTree tree;
  std::unique_ptr<Latches> latches;
  game::Stats_Signals* stats = nullptr;
  game::Home_Level* level = nullptr;
};

}  // namespace level_test
