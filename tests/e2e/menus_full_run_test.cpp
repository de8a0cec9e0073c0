// A whole run of the real program from one input script: the title's mode menu (time attack,
// one player, a typed name), the character, track (Marvin's home, one lap) and chair select
// screens, the race, the results screen and back to the title; the save file must then hold
// the records under the typed name.
//
// The menus part of the script is kept in menus_full_run.script. The race part depends on the
// level and on the day's season look, so it is driven anew in this process each time (the run
// is deterministic for a seed and a day) and appended, and the program replays the whole.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/path/path2d.h"
#include "engine/storage/file_io.h"
#include "engine/storage/value_codec.h"
#include "game/app/game_app.h"
#include "game/app/input_script.h"
#include "game/level/home_level.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/menu_scenes.h"
#include "game/ui/race/finish.h"
#include "lap_driver.h"
#include "run_program.h"
#include "saved_files.h"
#include "script_recorder.h"

namespace {

constexpr uint64_t kSeed = 7;
constexpr const char* kName = "tess";
constexpr int64_t kMaxFrames = 20000;
const std::string kMenuScript =
    std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/e2e/menus_full_run.script";

// Plays the menus script in this process, drives the race, and goes from the results screen
// back to the title; returns the whole script the program is to replay.
std::string make_full_script(const std::string& user_dir, std::string& error) {
  const std::string menus = e2e::read_text(kMenuScript);
  eng::rng().seed(kSeed);
  eng::SceneTree tree;
  game::Options o;
  o.headless = true;
  o.user_data_dir = user_dir;
  o.seed = kSeed;
  game::GameApp app(tree, o, SWIVEL_TEST_DATA_DIR);
  game::register_menu_scenes();
  auto menu_script = game::InputScript::parse(menus, kMenuScript, tree.input(), error);
  if (!menu_script) return {};
  if (!app.start(error)) return {};
  std::map<std::string, int> held;
  int64_t results_at = -1, back_at = -1;
  const auto drive = [&](int64_t f, std::ostream& lines) {
    auto* level = dynamic_cast<game::Home_Level*>(tree.current_scene());
    auto* finish = level ? dynamic_cast<game::Finish*>(level->find_child("Finish")) : nullptr;
    if (level && results_at < 0) {
      const auto want = e2e::drive_lap(*level, f);
      e2e::write_changes(lines, f, held, want);
      if (finish && finish->visible) {
        results_at = f;
        for (const auto& [action, s] : held)
          lines << f << " release " << action << "\n";
        held.clear();
      }
    }
    // From the results screen's focused Restart to the Title button beside it.
    if (results_at >= 0 && f == results_at + 60) lines << f << " key Right\n";
    if (results_at >= 0 && f == results_at + 70) lines << f << " key Enter\n";
    if (back_at < 0 && results_at >= 0 && tree.current_scene_name() == "UI/Title") back_at = f;
    if (back_at >= 0 && f == back_at + 30) lines << f << " quit\n";
  };
  std::string script = e2e::record_run(tree, menus, *menu_script, kMaxFrames, drive, error);
  if (script.empty() && error.empty())
    error = results_at < 0 ? "the race never reached the results screen"
                           : "the results screen never led back to the title";
  return script;
}

TEST(MenusFullRun, FromTheTitleThroughARaceAndBackKeepsTheTypedNamesRecords) {
  e2e::TempDir here("menus_full_inprocess");
  std::string error;
  const std::string script = make_full_script(here.path.string(), error);
  ASSERT_FALSE(script.empty()) << error;
  e2e::TempDir d("menus_full_program");
  const auto script_file = d.path / "full_run.script";
  std::ofstream(script_file) << script;

  e2e::TempDir user("menus_full_user");
  const e2e::Run run =
      e2e::run_swivel(fmt::format("--headless --seed {} --input-script '{}' --user-data-dir '{}'",
                                  kSeed, script_file.string(), user.path.string()));
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const auto file = user.path / game::kSaveFileName;
  const game::RecordPair lap = e2e::saved_record(file, "Round_Records", 0);
  const game::RecordPair total = e2e::saved_record(file, "Track1Records", 0);
  EXPECT_EQ(lap.holder, kName);
  EXPECT_EQ(total.holder, kName);
  EXPECT_LT(total.value, 999.0);
  EXPECT_DOUBLE_EQ(lap.value, total.value) << "one lap: the lap is the race";
}

}  // namespace
