// Twenty short races back to back in one process, as a long evening of play would run them: every
// home, alone and split, in each kind of race; each race is restarted once from its results
// screen. Once every home and mode has been loaded, memory must stay where it is: a level that
// leaves anything behind on a change or a reload shows here as growth.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "game/app/game_app.h"
#include "game/level/home_level.h"
#include "game/level/home_level_split.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/chair_select.h"
#include "game/ui/race/finish.h"
#include "run_program.h"
#include "title_app.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime (its header does not come with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

using game::RaceMode;

// Bytes the program holds from the allocator now. Under the address sanitizer its own count,
// which leaves out the freed memory it keeps in quarantine.
size_t allocated_bytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

struct Race {
  int home;
  RaceMode mode;
};

// Every home once alone and once split, and each kind of race; played twice over.
constexpr std::array<Race, 10> kRound{{{0, RaceMode::TimeAttack},
                                       {1, RaceMode::Race},
                                       {2, RaceMode::TimeAttack2P},
                                       {3, RaceMode::Race2P},
                                       {4, RaceMode::EggHunt},
                                       {0, RaceMode::TrickOrTreat2P},
                                       {1, RaceMode::PresentHunt},
                                       {2, RaceMode::EggHunt2P},
                                       {3, RaceMode::TrickOrTreat},
                                       {4, RaceMode::PresentHunt2P}}};

// Frames of racing before the results, and after the restart: the start countdown and a few
// seconds of driving, enough for every racer, timer and pickup to have run.
constexpr int kRaceFrames = 300;
constexpr int kAfterRestartFrames = 60;
// A level left behind is megabytes (its floor picture alone is one or two); the subscriptions a
// race left on the global signals were tens of kilobytes a race. With both rounds drawing alike
// nothing new is cached in the second, so this is slack for the allocator's own bookkeeping.
constexpr size_t kAllowedGrowth = 64 * 1024;

class RaceStress : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      tree.frame(eng::SceneTree::kPhysicsDt);
  }
  game::Finish* finish() const {
    eng::Node* s = tree.current_scene();
    return s ? dynamic_cast<game::Finish*>(s->find_child("Finish")) : nullptr;
  }
  // One race from the track's start to its results, restarted from there.
  void race(const Race& r) {
    game::Stats_Signals& s = app->stats();
    s.trackNo = r.home;
    s.race_mode = r.mode;
    s.max_rounds = 1;
    s.addAI = r.mode == RaceMode::Race || r.mode == RaceMode::Race2P;
    const std::string scene = game::level_scene_name(r.home, r.mode);
    ASSERT_TRUE(tree.change_scene(scene)) << scene;
    frames(1);
    ASSERT_EQ(tree.current_scene_name(), scene);
    const bool built = game::is_two_players(r.mode)
                           ? dynamic_cast<game::Home_Level_split*>(tree.current_scene()) != nullptr
                           : dynamic_cast<game::Home_Level*>(tree.current_scene()) != nullptr;
    ASSERT_TRUE(built) << scene;
    s.allow_movement.fill(true);
    tree.input().action_press("up_1");
    frames(kRaceFrames);
    tree.input().action_release("up_1");

    game::Finish* f = finish();
    ASSERT_NE(f, nullptr) << scene;
    f->finish(1);
    if (game::is_two_players(r.mode)) f->finish(2);
    frames(2);
    ASSERT_TRUE(f->visible) << scene << ": no results";
    f->restart();
    frames(1);
    ASSERT_EQ(tree.current_scene_name(), scene) << "the restart runs the same race";
    ASSERT_NE(finish(), nullptr);
    EXPECT_FALSE(finish()->visible) << scene << ": the restarted race shows no results";
    frames(kAfterRestartFrames);
  }

  e2e::TempDir dir{"race_stress"};
  eng::SceneTree tree;
  std::unique_ptr<game::GameApp> app;
};

TEST_F(RaceStress, TwentyRacesBackToBackKeepMemoryFlat) {
  std::string error;
  app = e2e::start_at_title(tree, dir.path.string(), error);
  ASSERT_NE(app, nullptr) << error;
  frames(2);

  size_t after_first_round = 0;
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < kRound.size(); ++i) {
      const Race& r = kRound[i];
      // Each race of the second round draws as its twin of the first, so both make the same
      // characters, chairs and pictures: what the first round made, the second finds cached.
      eng::rng().seed(100 + i);
      SCOPED_TRACE("home " + std::to_string(r.home) + ", mode " +
                   std::to_string(game::to_int(r.mode)) + ", round " + std::to_string(round));
      race(r);
      if (HasFatalFailure()) return;
    }
    // Back to the title between rounds, as a player going home would.
    ASSERT_TRUE(tree.change_scene("UI/Title"));
    frames(2);
    if (round == 0) after_first_round = allocated_bytes();
  }
  const size_t after_second_round = allocated_bytes();
  const long long growth = (long long)after_second_round - (long long)after_first_round;
  RecordProperty("memory_growth_bytes", std::to_string(growth));
  EXPECT_LT(growth, (long long)kAllowedGrowth)
      << "held " << after_first_round << " bytes after the first ten races, " << after_second_round
      << " after the next ten";
}

}  // namespace
