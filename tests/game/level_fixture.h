#pragma once

// Marvin's home (Home_Level0) run headless on the virtual clock with the global state node in
// its own user data folder, for scene tests of the level driver, the lines and the zones.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/picture_library.h"
#include "game/app/controls.h"
#include "game/level/home_level.h"
#include "game/level/level_builder.h"
#include "game/level/level_scenes.h"
#include "headless_run.h"

namespace level_test {

class LevelTest : public headless::Run {
 protected:
  void SetUp() override {
    // The level's pictures by file name come from the game's data folder.
    eng::pictures().set_data_dir(SWIVEL_TEST_DATA_DIR);
    open_run("level");
    game::register_level_scenes();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Opens the level of a track (or its split form) as the current scene, with the run state
  // set before.
  void start(bool split = false, int track = 0) {
    const std::string scene = "Level/Home_Level" + std::to_string(track) + (split ? "_split" : "");
    ASSERT_TRUE(tree.start_scene(scene)) << scene << " does not start: is its map in data/levels?";
    level = dynamic_cast<game::Home_Level*>(tree.current_scene());
    if (!level && tree.current_scene())
      level = dynamic_cast<game::Home_Level*>(tree.current_scene()->find_child("Home_Level"));
    ASSERT_NE(level, nullptr);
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

  game::Home_Level* level = nullptr;
};

}  // namespace level_test
