// A home started directly with --scene on the save file of a player who has set everything: two
// laps of time attack in Lizzy's home, played by the real program from an input script. The run
// must finish, and the file afterwards must differ from the player's only in that home's best
// lap and its two-lap total.
//
// The script is recorded in this process first, by the lap driver on the same save, seed and
// options, so it follows the home as it is today; the program then plays it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/storage/file_io.h"
#include "engine/storage/value_codec.h"
#include "game/app/game_app.h"
#include "game/app/input_script.h"
#include "game/level/home_level.h"
#include "game/ui/race/finish.h"
#include "lap_driver.h"
#include "run_program.h"
#include "support/full_save.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kSeed = 11;
constexpr const char* kName = "E2E";
constexpr int kTrack = 2;
constexpr int kLaps = 2;
constexpr int64_t kMaxFrames = 30000;
constexpr int kFramesAfterResults = 30;

void write_player_save(const fs::path& dir) {
  ASSERT_TRUE(
      eng::atomic_write_file(dir / game::kSaveFileName,
                             eng::encode_value_file(eng::Value(test_support::non_default_save()))));
}

eng::Dictionary read_save(const fs::path& file) {
  const auto bytes = eng::read_file(file);
  if (!bytes) return {};
  const auto v = eng::decode_value_file(*bytes.bytes);
  return v && v.value->is_dictionary() ? v.value->as_dictionary() : eng::Dictionary{};
}

// Drives the race in this process and writes what the driver pressed, frame by frame; empty if
// the results never showed.
std::string record_script(const fs::path& dir) {
  game::Options o;
  o.headless = true;
  o.scene = fmt::format("Home_Level{}", kTrack);
  o.user_data_dir = dir.string();
  o.seed = kSeed;
  o.laps = kLaps;
  o.opponents = false;
  o.name1 = kName;
  eng::rng().seed(kSeed);
  eng::SceneTree tree;
  game::GameApp app(tree, o, SWIVEL_TEST_DATA_DIR);
  std::string error;
  if (!app.start(error)) {
    ADD_FAILURE() << error;
    return {};
  }
  std::map<std::string, int> held;
  std::ostringstream script;
  int64_t shown_at = -1;
  for (int64_t f = 0; f < kMaxFrames; ++f) {
    auto* level = dynamic_cast<game::Home_Level*>(tree.current_scene());
    if (!level) break;
    std::ostringstream lines;
    e2e::write_changes(lines, f, held, e2e::drive_lap(*level, f));
    auto* results = dynamic_cast<game::Finish*>(level->find_child("Finish"));
    if (shown_at < 0 && results && results->visible) shown_at = f;
    if (shown_at >= 0 && f == shown_at + kFramesAfterResults) lines << f << " quit\n";
    const auto part = game::InputScript::parse(lines.str(), "recording", tree.input(), error);
    if (!part) {
      ADD_FAILURE() << error;
      return {};
    }
    part->apply(f, tree);
    script << lines.str();
    if (part->quits_after(f)) return script.str();
    tree.frame(eng::SceneTree::kPhysicsDt);
  }
  return {};
}

TEST(HomeStartedDirectly, TwoLapsOnAPlayersSaveChangeOnlyThatHomesTwoLapRecords) {
  e2e::TempDir rec("home_direct_record");
  write_player_save(rec.path);
  const std::string script = record_script(rec.path);
  ASSERT_FALSE(script.empty()) << "the driver did not finish two laps of the home";

  e2e::TempDir run_dir("home_direct_program");
  write_player_save(run_dir.path);
  const fs::path script_file = run_dir.path / "two_laps.script";
  std::ofstream(script_file) << script;
  const e2e::Run run = e2e::run_swivel(
      fmt::format("--headless --scene Home_Level{} --laps {} --opponents off --seed {} --name1 {} "
                  "--input-script '{}' --user-data-dir '{}'",
                  kTrack, kLaps, kSeed, kName, script_file.string(), run_dir.path.string()));
  ASSERT_EQ(run.exit_code, 0) << run.output;

  const eng::Dictionary before = test_support::non_default_save();
  const eng::Dictionary after = read_save(run_dir.path / game::kSaveFileName);
  ASSERT_EQ(after.size(), before.size()) << "keys were lost or added";
  const std::string lap_table = "Round_Records";
  const std::string total_table = game::track_records_key(kTrack);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::string& key = before.key_at(i);
    const eng::Value* now = after.get(key);
    ASSERT_NE(now, nullptr) << key;
    if (key != lap_table && key != total_table) {
      EXPECT_EQ(*now, before.value_at(i)) << key;
      continue;
    }
    // The home's own entry: the lap of this track, the total of this lap count.
    const std::size_t mine = key == lap_table ? std::size_t(kTrack) : std::size_t(kLaps - 1);
    const eng::Array& was = before.value_at(i).as_array();
    const eng::Array& is = now->as_array();
    ASSERT_EQ(is.size(), was.size()) << key;
    for (std::size_t n = 0; n < was.size(); ++n) {
      if (n != mine) {
        EXPECT_EQ(is[n], was[n]) << key << "[" << n << "]";
        continue;
      }
      EXPECT_EQ(is[n].as_array()[0], eng::Value(kName)) << key << "[" << n << "]";
      EXPECT_LT(is[n].as_array()[1].as_real(), was[n].as_array()[1].as_real());
      EXPECT_GT(is[n].as_array()[1].as_real(), 0.0);
    }
  }
}

}  // namespace
