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
#include "game/ui/finish.h"
#include "game/ui/menu_scenes.h"
#include "run_program.h"

namespace {

constexpr uint64_t kSeed = 7;
constexpr const char* kName = "tess";
constexpr int64_t kMaxFrames = 20000;
const std::string kMenuScript =
    std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/e2e/menus_full_run.script";

std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Player 1 on foot to the nearest desk chair, then along the racing line.
std::map<std::string, int> drive(const game::Home_Level& level, int64_t frame) {
  std::map<std::string, int> held;
  const eng::Node2D* p1 = level.racer(1);
  if (!p1 || !level.racingPath) return held;
  const eng::Vec2 at = p1->global_position();
  eng::Vec2 target{1e9, 1e9};
  if (game::stats()->sit[0] == game::kOnFoot) {
    for (const char* name : {"Desk_chair", "Desk_chair1", "Desk_chair2", "Desk_chair3",
                             "Desk_chair4", "Desk_chair5"}) {
      auto* c = dynamic_cast<eng::Node2D*>(level.find_child(name));
      if (c && c->visible && (c->global_position() - at).length() < (target - at).length())
        target = c->global_position();
    }
    if ((target - at).length() < 14 && frame % 8 == 0) held["use_1"] = 20;
  } else {
    const eng::Path2D& path = *level.racingPath;
    const double length = path.curve.get_baked_length();
    target =
        path.position_at_offset_global(std::fmod(path.closest_offset_global(at) + 40.0, length));
  }
  const eng::Vec2 d = (target - at).normalized();
  auto axis = [&](double v, const char* neg, const char* pos) {
    const int s = int(std::lround(std::abs(v) * 20));
    if (s >= 2) held[v < 0 ? neg : pos] = s;
  };
  axis(d.x, "left_1", "right_1");
  axis(d.y, "up_1", "down_1");
  return held;
}

// Plays the menus script in this process, drives the race, and goes from the results screen
// back to the title; returns the whole script the program is to replay.
std::string make_full_script(const std::string& user_dir, std::string& error) {
  const std::string menus = read_text(kMenuScript);
  auto menu_script = game::InputScript::parse(menus, kMenuScript, error);
  if (!menu_script) return {};
  eng::rng().seed(kSeed);
  eng::SceneTree tree;
  game::Options o;
  o.headless = true;
  o.user_data_dir = user_dir;
  o.seed = kSeed;
  game::GameApp app(tree, o, SWIVEL_TEST_DATA_DIR);
  game::register_menu_scenes();
  if (!app.start(error)) return {};
  std::ostringstream script;
  script << menus;
  std::map<std::string, int> held;
  int64_t results_at = -1, back_at = -1;
  for (int64_t f = 0; f < kMaxFrames; ++f) {
    std::ostringstream lines;
    auto* level = dynamic_cast<game::Home_Level*>(tree.current_scene());
    auto* finish = level ? dynamic_cast<game::Finish*>(level->find_child("Finish")) : nullptr;
    if (level && results_at < 0) {
      const auto want = drive(*level, f);
      for (const auto& [action, s] : held)
        if (!want.count(action)) lines << f << " release " << action << "\n";
      for (const auto& [action, s] : want)
        if (!held.count(action) || held.at(action) != s)
          lines << f << " press " << action << " " << fmt::format("{:.2f}", s / 20.0) << "\n";
      held = want;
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
    const auto part = game::InputScript::parse(lines.str(), "driven", error);
    if (!part) return {};
    menu_script->apply(f, tree);
    part->apply(f, tree);
    script << lines.str();
    if (part->quits_after(f)) return script.str();
    tree.frame(eng::SceneTree::kPhysicsDt);
  }
  error = results_at < 0 ? "the race never reached the results screen"
                         : "the results screen never led back to the title";
  return {};
}

game::RecordPair saved_record(const std::filesystem::path& file, const char* table, size_t i) {
  const auto bytes = eng::read_file(file);
  if (!bytes) return {"<no file>", -1};
  const auto v = eng::decode_value_file(*bytes.bytes);
  if (!v || !v.value->is_dictionary()) return {"<bad file>", -1};
  const eng::Value* t = v.value->as_dictionary().get(table);
  if (!t || !t->is_array() || i >= t->as_array().size()) return {"<no table>", -1};
  const eng::Array& pair = t->as_array()[i].as_array();
  return {pair[0].as_string(), pair[1].as_real()};
}

TEST(MenusFullRun, FromTheTitleThroughARaceAndBackKeepsTheTypedNamesRecords) {
  e2e::TempDir probe_dir("menus_full_probe");
  const auto probe = e2e::run_swivel("--headless --scene UI/Title --frames 1 --user-data-dir '" +
                                     probe_dir.path.string() + "'");
  if (probe.exit_code == 2 && probe.output.find("unknown scene") != std::string::npos)
    GTEST_SKIP() << "the menu screens are not registered in this program yet";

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
  const game::RecordPair lap = saved_record(file, "Round_Records", 0);
  const game::RecordPair total = saved_record(file, "Track1Records", 0);
  EXPECT_EQ(lap.holder, kName);
  EXPECT_EQ(total.holder, kName);
  EXPECT_LT(total.value, 999.0);
  EXPECT_DOUBLE_EQ(lap.value, total.value) << "one lap: the lap is the race";
}

}  // namespace
