// A run may start on any screen. Each one reads the player's save file before its first frame,
// and a write from it keeps every value it did not set itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/storage/file_io.h"
#include "engine/storage/value_codec.h"
#include "engine/text/translation_table.h"
#include "engine/ui/input_route.h"
#include "game/app/command_line.h"
#include "game/app/game_app.h"
#include "game/state/stats_signals.h"
#include "support/full_save.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;

eng::Dictionary read_save(const fs::path& file) {
  const auto bytes = eng::read_file(file);
  if (!bytes) return {};
  const auto v = eng::decode_value_file(*bytes.bytes);
  return v && v.value->is_dictionary() ? v.value->as_dictionary() : eng::Dictionary{};
}

void key(eng::SceneTree& tree, eng::Key k) {
  for (bool down : {true, false}) {
    eng::KeyEvent e;
    e.key = k;
    e.pressed = down;
    eng::ui::deliver_input(tree, e);
  }
}

TEST(SceneStart, EverySceneStartsFromTheSaveFileAndKeepsWhatItDidNotSet) {
  game::register_game_scenes();
  const eng::Dictionary stored = test_support::non_default_save();
  const std::vector<std::string> scenes = eng::scenes().names();
  ASSERT_GE(scenes.size(), 10u);
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    const fs::path dir = test_support::fresh_test_dir("swivel_scene_start_");
    const fs::path file = dir / game::kSaveFileName;
    ASSERT_TRUE(eng::atomic_write_file(file, eng::encode_value_file(eng::Value(stored))));
    game::Options options;
    options.headless = true;
    options.scene = scene;
    options.user_data_dir = dir.string();
    {
      eng::SceneTree tree;
      game::GameApp app(tree, options, SWIVEL_TEST_DATA_DIR);
      std::string error;
      ASSERT_TRUE(app.start(error)) << error;
      // The stored settings are in force from the first frame on.
      EXPECT_EQ(app.stats().setting_int(game::save_keys::kDifficulty), 0);
      EXPECT_EQ(eng::translations().locale(), "fr");
      EXPECT_DOUBLE_EQ(eng::mixer().bus_db(eng::Mixer::kMusicBus), -4.0);
      for (int i = 0; i < 30; ++i)
        tree.frame(eng::SceneTree::kPhysicsDt);
      // What any screen may write: the window key, then the whole dictionary.
      key(tree, eng::Key::F11);
      tree.frame(eng::SceneTree::kPhysicsDt);
      app.stats().save_data();
    }
    const eng::Dictionary after = read_save(file);
    ASSERT_GT(after.size(), 0u) << "the save file is gone or damaged";
    for (std::size_t i = 0; i < stored.size(); ++i) {
      const std::string& k = stored.key_at(i);
      if (k == "Fullscreen") continue;  // F11 is the one setting pressed here
      const eng::Value* now = after.get(k);
      ASSERT_NE(now, nullptr) << k << " was dropped";
      EXPECT_EQ(*now, stored.value_at(i)) << k;
    }
    EXPECT_EQ(after.size(), stored.size());
    fs::remove_all(dir);
  }
}

// The track of a home started directly is the run's, so its records are that home's.
TEST(SceneStart, AHomeStartedDirectlyRacesOnItsOwnTrack) {
  game::register_game_scenes();
  struct Case {
    const char* scene;
    int track;
  };
  for (const Case& c :
       {Case{"Home_Level3", 3}, Case{"Level/Home_Level2_split", 2}, Case{"Level/Home_Level0", 0}}) {
    SCOPED_TRACE(c.scene);
    const fs::path dir = test_support::fresh_test_dir("swivel_scene_track_");
    game::Options options;
    options.headless = true;
    options.scene = c.scene;
    options.user_data_dir = dir.string();
    eng::SceneTree tree;
    game::GameApp app(tree, options, SWIVEL_TEST_DATA_DIR);
    app.stats().trackNo = 4;  // whatever the run held before
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    EXPECT_EQ(app.stats().trackNo, c.track);
    EXPECT_EQ(app.stats().max_rounds, 3);  // the menus' lap count without --laps
    fs::remove_all(dir);
  }
}

// A home started with a race mode opens in that mode's form: split for two players, alone for
// one, whichever form was named.
TEST(SceneStart, AHomeWithARaceModeOpensAloneOrSplitAsTheModeAsks) {
  game::register_game_scenes();
  struct Case {
    const char* scene;
    std::optional<game::RaceMode> mode;
    const char* opened;
    game::RaceMode runs;
  };
  using game::RaceMode;
  const Case cases[] = {
      {"Home_Level3", RaceMode::EggHunt2P, "Level/Home_Level3_split", RaceMode::EggHunt2P},
      {"Home_Level1", RaceMode::Race2P, "Level/Home_Level1_split", RaceMode::Race2P},
      {"Home_Level2_split", RaceMode::TrickOrTreat, "Level/Home_Level2", RaceMode::TrickOrTreat},
      {"Home_Level0", RaceMode::PresentHunt, "Level/Home_Level0", RaceMode::PresentHunt},
      // Without a mode the named form stands, and the split raises a one-player mode.
      {"Home_Level4_split", std::nullopt, "Level/Home_Level4_split", RaceMode::TimeAttack2P},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const fs::path dir = test_support::fresh_test_dir("swivel_scene_form_");
    game::Options options;
    options.headless = true;
    options.scene = c.scene;
    options.race_mode = c.mode;
    options.user_data_dir = dir.string();
    eng::SceneTree tree;
    game::GameApp app(tree, options, SWIVEL_TEST_DATA_DIR);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    EXPECT_EQ(tree.current_scene_name(), c.opened);
    EXPECT_EQ(app.stats().race_mode, c.runs);
    tree.shutdown();
    fs::remove_all(dir);
  }
}

}  // namespace
