// Each hunt played through the real program in its season: from the title's mode menu to the
// results screen of Eddy's home, gathering what a plain player on foot gathers. The menus part
// of the script is kept in hunt_menus.script (hunt_menus_2p.script for two players); the hunt is
// driven anew in this process each time and appended, and the program replays the whole. The
// results screen must count what the players gathered, and the save file must then hold the
// hunt's record under the typed name.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "game/app/game_app.h"
#include "game/app/input_script.h"
#include "game/level/home_level.h"
#include "game/level/home_level_split.h"
#include "game/state/bus/pickups.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/menu_scenes.h"
#include "game/ui/race/finish.h"
#include "hunt_driver.h"
#include "lap_driver.h"
#include "run_program.h"
#include "saved_files.h"
#include "script_recorder.h"

namespace {

constexpr uint64_t kSeed = 7;
constexpr int kEddysHome = 1;
constexpr int64_t kMaxFrames = 12000;
const std::string kScripts = std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/e2e/";

struct Hunt {
  const char* name;
  game::Season season;
  game::RaceMode mode;
  const char* table;
  std::vector<std::string> players;  // the names the menus script types, player 1 first
};

void PrintTo(const Hunt& h, std::ostream* os) {
  *os << h.name;
}

// What the hunt left in this process: the results screen's counts, player 1 first.
struct Outcome {
  std::vector<game::CollectCounts> counts;
  std::vector<int> gathered;  // the bus's pickup messages per player
  std::vector<int> ghosts;    // the bus's ghost encounters per player
};

game::CollectCounts counts_of(const game::Finish& f, int player, bool two) {
  return two ? (player == 1 ? f.countsP1 : f.countsP2) : f.countsOne;
}

int64_t score(game::RaceMode mode, const game::CollectCounts& c) {
  switch (game::one_player_form(mode)) {
    case game::RaceMode::EggHunt:
      return c.eggs;
    case game::RaceMode::TrickOrTreat:
      return c.score();
    default:
      return c.presents;
  }
}

// Plays the menus script, drives the hunt to its results screen and lets it be for a second;
// returns the whole script the program is to replay.
std::string make_script(const Hunt& h, const std::string& user_dir, Outcome& out,
                        std::string& error) {
  const bool two = game::is_two_players(h.mode);
  const std::string file = kScripts + (two ? "hunt_menus_2p.script" : "hunt_menus.script");
  const std::string menus = e2e::read_text(file);
  eng::rng().seed(kSeed);
  eng::SceneTree tree;
  game::Options o;
  o.headless = true;
  o.user_data_dir = user_dir;
  o.seed = kSeed;
  o.season = h.season;
  game::GameApp app(tree, o, SWIVEL_TEST_DATA_DIR);
  game::register_menu_scenes();
  auto menu_script = game::InputScript::parse(menus, file, tree.input(), error);
  if (!menu_script || !app.start(error)) return {};
  const int players = two ? 2 : 1;
  out.gathered.assign(size_t(players), 0);
  out.ghosts.assign(size_t(players), 0);
  game::PickupMessages& bus = app.stats().bus.pickups;
  auto gathered = [&](int id) {
    if (id >= 1 && id <= players) ++out.gathered[size_t(id - 1)];
  };
  bus.egg_collected.connect_forever(gathered);
  bus.sweet_collected.connect_forever(gathered);
  bus.present_collected.connect_forever(gathered);
  bus.ghost_encounter.connect_forever([&](int id) {
    if (id >= 1 && id <= players) ++out.ghosts[size_t(id - 1)];
  });

  std::map<std::string, int> held;
  e2e::HuntDriver driver;
  int64_t results_at = -1;
  const auto drive = [&](int64_t f, std::ostream& lines) {
    eng::Node* scene = tree.current_scene();
    game::Home_Level* level = game::level_of_scene(scene);
    auto* finish =
        scene ? dynamic_cast<game::Finish*>(scene->get_node("CanvasLayerEnd/Finish")) : nullptr;
    if (level && results_at < 0) {
      e2e::write_changes(lines, f, held, driver.drive(*level, players));
      if (finish && finish->visible && !finish->is_queued_for_deletion()) {
        results_at = f;
        for (const auto& [action, s] : held)
          lines << f << " release " << action << "\n";
        held.clear();
        for (int p = 1; p <= players; ++p)
          out.counts.push_back(counts_of(*finish, p, two));
      }
    }
    if (results_at >= 0 && f == results_at + 60) lines << f << " quit\n";
  };
  std::string script = e2e::record_run(tree, menus, *menu_script, kMaxFrames, drive, error);
  if (script.empty() && error.empty()) error = "the hunt never reached the results screen";
  return script;
}

class Hunts : public ::testing::TestWithParam<Hunt> {};

TEST_P(Hunts, FromTheModeMenuToTheResultsAndTheRecordInTheSaveFile) {
  const Hunt& h = GetParam();
  e2e::TempDir here(std::string("hunt_inprocess_") + h.name);
  Outcome out;
  std::string error;
  const std::string script = make_script(h, here.path.string(), out, error);
  ASSERT_FALSE(script.empty()) << error;
  // The results screen counted what the bus carried; the players found something.
  ASSERT_EQ(out.counts.size(), h.players.size());
  int64_t best = 0;
  std::string holder;
  for (size_t p = 0; p < h.players.size(); ++p) {
    const game::CollectCounts& c = out.counts[p];
    EXPECT_EQ(c.eggs + c.sweets + c.presents, out.gathered[p]) << "player " << p + 1;
    EXPECT_EQ(c.ghosts, 5 * out.ghosts[p]) << "player " << p + 1;
    EXPECT_GT(out.gathered[p], 0) << "player " << p + 1 << " gathered nothing";
    // The record goes to the first strictly better score above 0.
    if (const int64_t s = score(h.mode, c); s > best) best = s, holder = h.players[p];
    RecordProperty("gathered_by_player_" + std::to_string(p + 1), out.gathered[p]);
    RecordProperty("ghosts_of_player_" + std::to_string(p + 1), out.ghosts[p]);
  }

  e2e::TempDir d(std::string("hunt_script_") + h.name);
  const auto script_file = d.path / "hunt.script";
  std::ofstream(script_file) << script;
  e2e::TempDir user(std::string("hunt_user_") + h.name);
  const e2e::Run run = e2e::run_swivel(
      fmt::format("--headless --seed {} --season {} --input-script '{}' --user-data-dir '{}'",
                  kSeed, game::season_name(h.season), script_file.string(), user.path.string()));
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const game::RecordPair r =
      e2e::saved_record(user.path / game::kSaveFileName, h.table, size_t(kEddysHome));
  EXPECT_EQ(r.holder, holder);
  EXPECT_DOUBLE_EQ(r.value, double(best));
  // The other homes' slots are untouched.
  EXPECT_EQ(e2e::saved_record(user.path / game::kSaveFileName, h.table, 0).value, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryHunt, Hunts,
    ::testing::Values(
        Hunt{"egg_hunt", game::Season::Easter, game::RaceMode::EggHunt, "Egg_Records", {"hunt"}},
        Hunt{"trick_or_treat",
             game::Season::Halloween,
             game::RaceMode::TrickOrTreat,
             "Sweets_Records",
             {"hunt"}},
        Hunt{"present_hunt",
             game::Season::Christmas,
             game::RaceMode::PresentHunt,
             "Presents_Records",
             {"hunt"}},
        Hunt{"trick_or_treat_2p",
             game::Season::Halloween,
             game::RaceMode::TrickOrTreat2P,
             "Sweets_Records",
             {"one", "two"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
