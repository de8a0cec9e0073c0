// A home whose map is damaged: started from the command line it ends the program with one line
// and exit code 1; reached through the menus it shows what is wrong and leads back to the track
// select screen. Never an empty scene, never a hang.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/ui/input_route.h"
#include "engine/ui/label.h"
#include "game/app/game_app.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/chair_select.h"
#include "game/ui/menus/level_refused.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// A copy of the game's data whose Home_Level2 has its hard racing path reach out to x = 1e308.
struct DamagedData {
  e2e::TempDir dir{"refused_level"};
  fs::path data = dir.path / "data";
  DamagedData() {
    fs::copy(SWIVEL_TEST_DATA_DIR, data, fs::copy_options::recursive);
    const fs::path map = data / "levels" / "Home_Level2.tmj";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(map));
    EXPECT_TRUE(stretch_path(doc["layers"])) << "the map has no RacingPathHard";
    std::ofstream(map) << doc.dump();
  }
  static bool stretch_path(nlohmann::json& layers) {
    for (auto& l : layers) {
      if (l.contains("objects"))
        for (auto& o : l["objects"])
          if (o.value("name", "") == "RacingPathHard") {
            (o.contains("polygon") ? o["polygon"] : o["polyline"])[1]["x"] = 1e308;
            return true;
          }
      if (l.contains("layers") && stretch_path(l["layers"])) return true;
    }
    return false;
  }
};

TEST(RefusedLevel, FromTheCommandLineOneLineAndExitCodeOne) {
  DamagedData d;
  for (const char* scene : {"Home_Level2", "Home_Level2_split"}) {
    // A bounded run, so a regression shows as a wrong exit code rather than a hang.
    const auto r = e2e::run_swivel("--headless --frames 600 --scene " + std::string(scene) +
                                       " --user-data-dir '" + (d.dir.path / "ud").string() + "'",
                                   "SWIVEL_DATA_DIR='" + d.data.string() + "'");
    EXPECT_EQ(r.exit_code, 1) << scene << ": " << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << scene << ": " << r.output;
    EXPECT_NE(r.output.find("Home_Level2.tmj"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("RacingPathHard"), std::string::npos) << r.output;
  }
}

TEST(RefusedLevel, FromTheMenusTheMessageOnScreenAndTheWayBackToTheTrackSelect) {
  DamagedData d;
  eng::SceneTree tree;
  game::Options o;
  o.headless = true;
  o.user_data_dir = (d.dir.path / "ud").string();
  o.scene = "UI/Chair_select";
  game::GameApp app(tree, o, d.data.string());
  app.stats().trackNo = 2;
  std::string error;
  ASSERT_TRUE(app.start(error)) << error;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i)
      tree.frame(eng::SceneTree::kPhysicsDt);
  };
  frames(2);
  auto* chairs = dynamic_cast<game::Chair_select*>(tree.current_scene());
  ASSERT_NE(chairs, nullptr);
  chairs->_on_GO_pressed();
  frames(2);

  auto* refused = dynamic_cast<game::LevelRefused*>(tree.current_scene());
  ASSERT_NE(refused, nullptr) << "scene: " << tree.current_scene_name();
  EXPECT_NE(refused->Message->text.find("levels/Home_Level2.tmj"), std::string::npos)
      << refused->Message->text;
  EXPECT_NE(refused->Message->text.find("far outside"), std::string::npos);
  EXPECT_FALSE(refused->Heading->text.empty());

  // The cancel key leads back, as on the select screens.
  eng::KeyEvent escape;
  escape.key = eng::Key::Escape;
  escape.pressed = true;
  eng::ui::deliver_input(tree, escape);
  frames(2);
  EXPECT_EQ(tree.current_scene_name(), "UI/Track_select");
}

}  // namespace
