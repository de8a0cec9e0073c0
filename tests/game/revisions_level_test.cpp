// The test level of the racers' earlier revisions (data/levels/Revisions_Level.tmj): a ring
// round one block, both players on the earlier player, the five opponents on the two earlier
// opponents, and a small creature with a player detection zone and a wander controller. It
// loads as every home does and runs a race against the opponents to its end.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/lap_driver.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/render/picture_library.h"
#include "game/enemies/creature_classes.h"
#include "game/enemies/opponent_blend_space_backup.h"
#include "game/enemies/opponent_blend_space_pre0_3_1_5.h"
#include "game/enemies/opponent_level_object.h"
#include "game/enemies/player_detection_zone.h"
#include "game/enemies/wander_controller.h"
#include "game/level/home_level.h"
#include "game/level/level_builder.h"
#include "game/level/racer_objects.h"
#include "game/player/player_pre0_2_2.h"
#include "game/state/bus/race.h"
#include "game/ui/race/finish.h"
#include "game/ui/race/race_screens.h"
#include "game/ui/race/race_ui_ai.h"
#include "headless_run.h"

namespace {

constexpr const char* kMap = "Revisions_Level";
constexpr const char* kScene = "Test/Revisions_Level";
// One lap of the ring takes an opponent on its easy line well under a minute.
constexpr int kFrameLimit = 60 * 120;

class RevisionsLevel : public headless::Run {
 protected:
  void SetUp() override {
    eng::pictures().set_data_dir(SWIVEL_TEST_DATA_DIR);
    // The opponents drive themselves here; the table goes back to what it was afterwards.
    for (const char* c : kOpponentClasses)
      before_[c] = game::level_classes()[c];
    game::register_opponent_class();
    open_run("revisions_level");
    eng::scenes().add(kScene, [] {
      std::string error;
      auto built = game::load_level(kMap, error);
      EXPECT_TRUE(built) << error;
      if (built) game::connect_race_screens(*built);
      return std::unique_ptr<eng::Node>(std::move(built));
    });
  }
  void TearDown() override {
    tree.shutdown();
    for (const auto& [c, factory] : before_)
      game::level_classes()[c] = factory;
    std::filesystem::remove_all(dir);
  }

  void start() {
    ASSERT_TRUE(tree.start_scene(kScene));
    level = dynamic_cast<game::Home_Level*>(tree.current_scene());
    ASSERT_NE(level, nullptr);
  }
  template <class T>
  T* find(const std::string& name) const {
    return dynamic_cast<T*>(level ? level->find_child(name) : nullptr);
  }
  // Holds the actions the lap driver asks for this frame and lets go of the others.
  void drive(int64_t frame) {
    const auto want = e2e::drive_lap(*level, frame);
    for (const auto& [action, s] : held_)
      if (!want.count(action)) tree.input().action_release(action);
    for (const auto& [action, s] : want)
      if (!held_.count(action) || held_.at(action) != s)
        tree.input().action_press(action, s / 20.0);
    held_ = want;
  }

  static constexpr const char* kOpponentClasses[] = {"Opponent", game::kOpponentPre0_3_1_5Class,
                                                     game::kOpponentBackupClass};
  game::Home_Level* level = nullptr;

 private:
  std::map<std::string, game::LevelClassFactory> before_;
  std::map<std::string, int> held_;
};

TEST_F(RevisionsLevel, EachRacerNodeCarriesItsRevisionAndTheCreatureItsHelpers) {
  stats->race_mode = game::RaceMode::TimeAttack2P;
  stats->addAI = true;
  start();
  for (int id : {1, 2})
    EXPECT_NE(dynamic_cast<game::Player_pre0_2_2*>(level->racer(id)), nullptr) << id;
  // The split form frees Opponent2; the others are there.
  for (int id : {3, 5, 7})
    EXPECT_NE(dynamic_cast<game::OpponentBlendSpace_pre0_3_1_5*>(level->racer(id)), nullptr) << id;
  EXPECT_NE(dynamic_cast<game::OpponentBlendSpace_backup*>(level->racer(6)), nullptr);
  // The backup opponents were given their easy line only.
  auto* backup = dynamic_cast<game::OpponentBlendSpace_backup*>(level->racer(6));
  ASSERT_NE(backup, nullptr);
  EXPECT_NE(backup->raceLineEasy, nullptr);
  EXPECT_EQ(backup->raceLineNormal, nullptr);
  EXPECT_FALSE(backup->racePoints.empty());

  auto* zone = find<game::PlayerDetectionZone>("PlayerDetectionZone");
  auto* wander = find<game::WanderController>("WanderController");
  ASSERT_TRUE(zone && wander);
  EXPECT_EQ(zone->parent(), wander->parent());
  EXPECT_EQ(zone->parent()->name(), "Creature");
  EXPECT_EQ(wander->wander_range, 24);
  EXPECT_EQ(wander->start_position, (eng::Vec2{400, 296}));

  // Player 2 walks into the zone and is seen; the timer the level set up draws new goals.
  stats->allow_movement.fill(false);
  level->racer(2)->set_global_position({400, 296});
  step(2);
  EXPECT_TRUE(zone->can_see_player());
  EXPECT_EQ(zone->player_id, 2);
  const eng::Vec2 first_goal = wander->target_position;
  step(int(1.5 * 60) + 2);
  EXPECT_NE(wander->target_position, first_goal);
  EXPECT_LE(std::abs(wander->target_position.x - 400), 24.0);
  EXPECT_LE(std::abs(wander->target_position.y - 296), 24.0);
}

TEST_F(RevisionsLevel, ARaceOfTheRevisionsRunsToItsResults) {
  stats->race_mode = game::RaceMode::Race;
  stats->addAI = true;
  stats->max_rounds = 1;
  eng::rng().seed(17);
  start();
  auto* ui = find<game::RaceUI_AI>("RaceUI_AI");
  auto* results = find<game::Finish>("Finish");
  ASSERT_TRUE(ui && results);
  std::vector<int> arrivals;
  ui->position.connect(ui, [&](int id, int) { arrivals.push_back(id); });
  // The earlier player stops in the very step of its finish.
  bool player_stopped_at_once = false;
  stats->bus.race.finish.connect(level, [&](int id) {
    if (id != 1) return;
    auto* p = dynamic_cast<game::Player*>(level->racer(1));
    player_stopped_at_once = p && !p->is_riding() && p->velocity == eng::Vec2{};
  });

  int frame = 0;
  for (; frame < kFrameLimit && arrivals.size() < 6; ++frame) {
    drive(frame);
    step();
  }
  ASSERT_EQ(arrivals.size(), 6u) << "after " << frame << " frames";
  EXPECT_TRUE(player_stopped_at_once);
  EXPECT_TRUE(results->visible);
  EXPECT_EQ(results->placementCounter, 7);
  // The opponent revisions never take character 18.
  for (int id = 3; id <= 7; ++id) {
    EXPECT_GE(stats->character[size_t(id - 1)], 1) << id;
    EXPECT_LE(stats->character[size_t(id - 1)], 17) << id;
  }
  RecordProperty("frames", frame);
}

}  // namespace
