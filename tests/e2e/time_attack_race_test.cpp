// A one-player time attack of one lap in Marvin's home, played by the real program from an
// input script: the best lap and the total of the race must reach the save file's records.
//
// The script steers by actions frame by frame (walk to the nearest desk chair, use it, ride the
// racing line). It is replayed in this process as well, which tells the race's own best lap and
// total to compare the save file with. After a change to the level the script can be recorded
// anew: SWIVEL_RECORD_SCRIPT=1 ./e2e_tests --gtest_filter='TimeAttack*'

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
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
#include "game/ui/race/finish.h"
#include "game/ui/race/race_ui.h"
#include "lap_driver.h"
#include "run_program.h"
#include "saved_files.h"

namespace {

constexpr uint64_t kSeed = 7;
constexpr const char* kName = "E2E";
constexpr int64_t kMaxFrames = 20000;
constexpr int kFramesAfterResults = 30;
const std::string kScript =
    std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/e2e/time_attack_1lap.script";

game::Options race_options(const std::string& user_dir) {
  game::Options o;
  o.headless = true;
  o.scene = "Home_Level0";
  o.user_data_dir = user_dir;
  o.seed = kSeed;
  o.race_mode = game::RaceMode::TimeAttack;
  o.laps = 1;
  o.opponents = false;
  o.name1 = kName;
  return o;
}

std::string program_args(const std::string& script, const std::string& user_dir) {
  return fmt::format(
      "--headless --scene Home_Level0 --input-script '{}' --user-data-dir '{}' --seed {} "
      "--race-mode 0 --laps 1 --opponents off --name1 {}",
      script, user_dir, kSeed, kName);
}

// What the race screen handed over, seen in this process.
struct Race_result {
  std::optional<game::Hundredths> best, total;
  bool results_shown = false;
};

// The game as the program runs it headless, one frame at a time.
struct Game {
  eng::SceneTree tree;
  std::unique_ptr<game::GameApp> app;
  Race_result result;

  explicit Game(const std::string& user_dir) {
    eng::rng().seed(kSeed);
    app = std::make_unique<game::GameApp>(tree, race_options(user_dir), SWIVEL_TEST_DATA_DIR);
    std::string error;
    // The scene is in the tree now; the race screen is hooked before the first frame runs, so
    // frame numbers here are the program's own (a frame on the virtual clock always steps).
    EXPECT_TRUE(app->start(error)) << error;
  }
  game::Home_Level* level() const {
    eng::Node* s = tree.current_scene();
    return s ? dynamic_cast<game::Home_Level*>(s) : nullptr;
  }
  void watch_race() {
    auto* ui = tree.current_scene() ? tree.current_scene()->get<game::RaceUI>("RaceScreens/RaceUI")
                                    : nullptr;
    if (!ui) ui = dynamic_cast<game::RaceUI*>(tree.current_scene()->find_child("RaceUI"));
    ASSERT_NE(ui, nullptr);
    ui->best_time.connect(ui, [this](game::Hundredths t) { result.best = t; });
    ui->total_time.connect(ui, [this](game::Hundredths t) { result.total = t; });
  }
  bool results_visible() const {
    auto* f = dynamic_cast<game::Finish*>(tree.current_scene()->find_child("Finish"));
    return f && f->visible;
  }
};

// Plays the race with the driver and writes what it pressed, frame by frame.
std::string record_script(const std::string& user_dir) {
  Game game(user_dir);
  game.watch_race();
  std::map<std::string, int> held;
  std::ostringstream script;
  script << "# One lap of time attack in Marvin's home, seed " << kSeed << ".\n";
  int64_t shown_at = -1;
  for (int64_t f = 0; f < kMaxFrames; ++f) {
    std::ostringstream lines;
    const auto want = e2e::drive_lap(*game.level(), f);
    e2e::write_changes(lines, f, held, want);
    if (shown_at < 0 && game.results_visible()) shown_at = f;
    if (shown_at >= 0 && f == shown_at + kFramesAfterResults) lines << f << " quit\n";
    std::string error;
    const auto part = game::InputScript::parse(lines.str(), "recording", game.tree.input(), error);
    EXPECT_TRUE(part) << error;
    if (part) part->apply(f, game.tree);
    script << lines.str();
    if (part && part->quits_after(f)) return script.str();
    game.tree.frame(eng::SceneTree::kPhysicsDt);
  }
  ADD_FAILURE() << "the driver did not finish the lap in " << kMaxFrames << " frames";
  return script.str();
}

// Replays a script in this process as the program does.
Race_result replay(const std::string& script_text, const std::string& user_dir) {
  Game game(user_dir);
  std::string error;
  const auto script = game::InputScript::parse(script_text, kScript, game.tree.input(), error);
  EXPECT_TRUE(script) << error;
  if (!script) return {};
  game.watch_race();
  for (int64_t f = 0; f < kMaxFrames; ++f) {
    script->apply(f, game.tree);
    game.tree.frame(eng::SceneTree::kPhysicsDt);
    if (script->quits_after(f)) break;
  }
  game.result.results_shown = game.results_visible();
  return game.result;
}

TEST(TimeAttack, OneLapRecordsReachTheSaveFile) {
  if (std::getenv("SWIVEL_RECORD_SCRIPT")) {
    e2e::TempDir rec("time_attack_record");
    const std::string recorded = record_script(rec.path.string());
    std::ofstream(kScript) << recorded;
  }
  const std::string script = e2e::read_text(kScript);
  ASSERT_FALSE(script.empty()) << "no script at " << kScript;

  e2e::TempDir here("time_attack_replay");
  const Race_result race = replay(script, here.path.string());
  ASSERT_TRUE(race.results_shown) << "the script no longer reaches the results screen";
  ASSERT_TRUE(race.best && race.total);
  EXPECT_EQ(*race.best, *race.total);  // one lap: the lap is the race
  EXPECT_GT(*race.total, 500);         // a lap of Marvin's home takes more than 5 s of race clock

  e2e::TempDir d("time_attack_program");
  const e2e::Run run = e2e::run_swivel(program_args(kScript, d.path.string()));
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const auto file = d.path / "KWB_data_0.330.sav";
  const game::RecordPair lap = e2e::saved_record(file, "Round_Records", 0);
  const game::RecordPair total = e2e::saved_record(file, "Track1Records", 0);
  EXPECT_EQ(lap.holder, kName);
  EXPECT_EQ(total.holder, kName);
  EXPECT_DOUBLE_EQ(lap.value, game::to_seconds(*race.best));
  EXPECT_DOUBLE_EQ(total.value, game::to_seconds(*race.total));
}

}  // namespace
