// Every home in each hunt, alone and split, in the hunt's season: the players walk from item to
// item for a while, in trick or treat a sweet's ghost comes out and catches player 1, then the
// hunt's time runs out and the results screen must hold what the bus carried. Under the
// sanitizers this is the run of every hunt in every home.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "game/app/game_app.h"
#include "game/enemies/halloween/ghost_blend_space.h"
#include "game/items/easter_egg.h"
#include "game/items/halloween_sweets.h"
#include "game/items/xmas_present.h"
#include "game/level/home_level.h"
#include "game/level/home_level_split.h"
#include "game/state/bus/pickups.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/chair_select.h"
#include "game/ui/race/collect_screen.h"
#include "game/ui/race/finish.h"
#include "hunt_driver.h"
#include "run_program.h"
#include "support/live_nodes.h"
#include "title_app.h"

namespace {

using game::RaceMode;
using game::Season;

struct HomeHunt {
  int home;
  RaceMode mode;
};

Season season_of(RaceMode mode) {
  switch (game::one_player_form(mode)) {
    case RaceMode::EggHunt:
      return Season::Easter;
    case RaceMode::TrickOrTreat:
      return Season::Halloween;
    default:
      return Season::Christmas;
  }
}

// Frames of walking after GO before the time is cut short, and the frame (after GO) at which
// trick or treat lets a ghost out to catch player 1.
constexpr int kHuntFrames = 1800;
constexpr int kScareAt = 120;
constexpr int kMaxStartFrames = 600;

using test_support::live_nodes_below;

class EveryHomeHunt : public ::testing::TestWithParam<HomeHunt> {
 protected:
  void SetUp() override {
    std::string error;
    app = e2e::start_at_title(tree, dir.path.string(), error);
    ASSERT_NE(app, nullptr) << error;
    game::PickupMessages& bus = app->stats().bus.pickups;
    auto count = [this](std::map<int, int>& into) { return [&into](int id) { ++into[id]; }; };
    bus.egg_collected.connect_forever(count(gathered));
    bus.sweet_collected.connect_forever(count(gathered));
    bus.present_collected.connect_forever(count(gathered));
    bus.ghost_encounter.connect_forever(count(ghosts));
  }
  void TearDown() override { tree.shutdown(); }

  void frame() { tree.frame(eng::SceneTree::kPhysicsDt); }
  eng::Node* scene() const { return tree.current_scene(); }
  game::CollectScreen* screen() const {
    for (game::CollectScreen* s : live_nodes_below<game::CollectScreen>(scene()))
      if (s->own_race_mode == app->stats().race_mode) return s;
    return nullptr;
  }
  game::Finish* finish() const {
    return scene() ? dynamic_cast<game::Finish*>(scene()->get_node("CanvasLayerEnd/Finish"))
                   : nullptr;
  }
  void drive(game::Home_Level& level, int players) {
    const std::map<std::string, int> want = driver.drive(level, players);
    for (const auto& [action, s] : held)
      if (!want.count(action)) tree.input().action_release(action);
    for (const auto& [action, s] : want)
      tree.input().action_press(action, s / 20.0);
    held = want;
  }
  // Lets out the ghost of the sweet farthest from player 1 (one nobody gathers during its
  // scare), the way a touch that drew it would.
  void scare_for_player1(game::Home_Level& level, bool two) {
    const eng::Vec2 p1 = level.racer(1)->global_position();
    game::Halloween_Sweets* farthest = nullptr;
    for (game::Halloween_Sweets* s : live_nodes_below<game::Halloween_Sweets>(&level))
      if (!farthest ||
          (s->global_position() - p1).length() > (farthest->global_position() - p1).length())
        farthest = s;
    ASSERT_NE(farthest, nullptr) << "no sweet left to scare with";
    if (two)
      app->stats().bus.pickups.ghost_encounter2p.emit(1, farthest->token);
    else
      farthest->JumpScareAnim->play("default");
  }

  e2e::TempDir dir{"every_home_hunt"};
  eng::SceneTree tree;
  std::unique_ptr<game::GameApp> app;
  e2e::HuntDriver driver;
  std::map<std::string, int> held;
  std::map<int, int> gathered, ghosts;
};

TEST_P(EveryHomeHunt, GathersCountsAndEndsOnTheResultsScreen) {
  const HomeHunt& h = GetParam();
  const bool two = game::is_two_players(h.mode);
  const bool sweets = game::one_player_form(h.mode) == RaceMode::TrickOrTreat;
  const int players = two ? 2 : 1;
  game::Stats_Signals& s = app->stats();
  eng::rng().seed(uint64_t(40 + h.home));
  s.trackNo = h.home;
  s.race_mode = h.mode;
  s.seasonEvent = season_of(h.mode);
  s.addAI = true;  // the level leaves the opponents out of a hunt all the same
  const std::string name = game::level_scene_name(h.home, h.mode);
  ASSERT_TRUE(tree.change_scene(name)) << name;
  frame();
  frame();  // the other seasons' groups leave at the end of the first
  game::Home_Level* level = game::level_of_scene(scene());
  ASSERT_NE(level, nullptr) << name;
  for (const char* o : {"Opponent", "Opponent2", "Opponent3", "Opponent4", "Opponent5"})
    for (eng::Node* n : live_nodes_below<eng::Node>(level))
      EXPECT_NE(n->name(), o) << name << ": an opponent in a hunt";
  // Only the season's own items lie out.
  EXPECT_EQ(!live_nodes_below<game::Easter_egg>(level).empty(), s.seasonEvent == Season::Easter);
  EXPECT_EQ(!live_nodes_below<game::Halloween_Sweets>(level).empty(), sweets);
  EXPECT_EQ(!live_nodes_below<game::XMas_present>(level).empty(),
            s.seasonEvent == Season::Christmas);

  game::CollectScreen* hud = screen();
  ASSERT_NE(hud, nullptr) << name << ": no hunt screen";
  ASSERT_NE(hud->GameTimer, nullptr);
  EXPECT_DOUBLE_EQ(hud->GameTimer->wait_time, level->hunt_length);
  for (int f = 0; f < kMaxStartFrames && !hud->huntStarted; ++f)
    frame();
  ASSERT_TRUE(hud->huntStarted) << name << ": the countdown never reached GO";

  for (int f = 0; f < kHuntFrames; ++f) {
    drive(*level, players);
    if (sweets && f == kScareAt) scare_for_player1(*level, two);
    // The ghost finds player 1 wherever it came out.
    if (sweets && ghosts.empty())
      for (game::GhostBlendSpace* g : live_nodes_below<game::GhostBlendSpace>(level))
        g->set_global_position(level->racer(1)->global_position());
    frame();
  }
  if (sweets) {
    // A sweet player 1 touched may have let out a ghost of its own that caught them too.
    EXPECT_GE(ghosts[1], 1) << name << ": the ghost never caught player 1";
  }

  // The time runs out a second from now.
  hud->GameTimer->start(1.0);
  for (int f = 0; f < 120 && !(finish() && finish()->visible); ++f) {
    drive(*level, players);
    frame();
  }
  game::Finish* results = finish();
  ASSERT_NE(results, nullptr);
  ASSERT_TRUE(results->visible) << name << ": no results after the time-out";
  int total = 0;
  for (int p = 1; p <= players; ++p) {
    const game::CollectCounts& c =
        two ? (p == 1 ? results->countsP1 : results->countsP2) : results->countsOne;
    EXPECT_EQ(c.eggs + c.sweets + c.presents, gathered[p]) << "player " << p;
    EXPECT_EQ(c.ghosts, 5 * ghosts[p]) << "player " << p;
    EXPECT_EQ(hud->counts[size_t(p - 1)], gathered[p]) << "player " << p;
    total += gathered[p];
  }
  EXPECT_GT(total, 0) << name << ": nobody found anything";
}

std::vector<HomeHunt> every_home_hunt() {
  std::vector<HomeHunt> out;
  for (int home = 0; home < 5; ++home)
    for (RaceMode m : {RaceMode::EggHunt, RaceMode::TrickOrTreat, RaceMode::PresentHunt,
                       RaceMode::EggHunt2P, RaceMode::TrickOrTreat2P, RaceMode::PresentHunt2P})
      out.push_back({home, m});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Homes, EveryHomeHunt, ::testing::ValuesIn(every_home_hunt()),
                         [](const auto& p) {
                           return "home" + std::to_string(p.param.home) + "_mode" +
                                  std::to_string(game::to_int(p.param.mode));
                         });

}  // namespace
