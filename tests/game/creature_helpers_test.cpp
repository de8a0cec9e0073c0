// The creatures' helpers: the player detection zone, which holds the last player racer that came
// in until that one goes out, and the wander controller, which draws goals in a square around
// where it started.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/enemies/opponent_blend_space.h"
#include "game/enemies/player_detection_zone.h"
#include "game/enemies/wander_controller.h"
#include "game/player/player.h"
#include "game/state/layers.h"
#include "headless_run.h"

namespace {

using eng::Vec2;
using game::PlayerDetectionZone;
using game::WanderController;

constexpr const char* kScene = "Test/CreatureHelpers";
constexpr Vec2 kZone{200, 100};
constexpr Vec2 kAway{40, 160};
constexpr Vec2 kWanderStart{300, 60};

// A creature with both helpers, the two players and an opponent standing well outside its zone.
std::unique_ptr<eng::Node> make_scene() {
  auto root = std::make_unique<eng::Node2D>("Room");
  auto* creature = root->add<eng::Node2D>("Creature");
  auto* zone = creature->add<PlayerDetectionZone>("PlayerDetectionZone");
  zone->position = kZone;
  zone->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(20));
  auto* wander = creature->add<WanderController>("WanderController");
  wander->position = kWanderStart;
  wander->wander_range = 16;
  wander->add<eng::Timer>("Timer", 0.5, false);
  for (int id : {1, 2})
    root->add_child(game::make_player(id));
  root->add_child(game::make_opponent(3));
  for (size_t i = 0; i < root->child_count(); ++i)
    if (auto* body = dynamic_cast<eng::Node2D*>(root->child(i)); body && i > 0)
      body->position = kAway + Vec2{30.0 * double(i), 0};
  return root;
}

class CreatureHelpers : public headless::Run {
 protected:
  void SetUp() override {
    open_run("creature_helpers");
    eng::scenes().add(kScene, [] { return make_scene(); });
    ASSERT_TRUE(tree.start_scene(kScene));
    zone = scene()->get<PlayerDetectionZone>("Creature/PlayerDetectionZone");
    wander = scene()->get<WanderController>("Creature/WanderController");
    ASSERT_TRUE(zone && wander);
    step();
  }
  void TearDown() override {
    tree.shutdown();
    std::filesystem::remove_all(dir);
  }
  eng::Node2D* racer(const char* name) const { return scene()->get<eng::Node2D>(name); }
  void come(const char* name) {
    racer(name)->set_global_position(kZone);
    step(2);
  }
  void go(const char* name) {
    racer(name)->set_global_position(kAway);
    step(2);
  }
  PlayerDetectionZone* zone = nullptr;
  WanderController* wander = nullptr;
};

TEST_F(CreatureHelpers, TheZoneSeesTheLastPlayerInUntilThatOneGoesOut) {
  EXPECT_FALSE(zone->can_see_player());
  EXPECT_FALSE(zone->player_id.has_value());
  come("Player1");
  EXPECT_EQ(zone->player, racer("Player1"));
  EXPECT_EQ(zone->player_id, 1);
  come("Player2");
  EXPECT_EQ(zone->player, racer("Player2"));
  EXPECT_EQ(zone->player_id, 2);
  // Player 1 going out changes nothing: the zone holds player 2.
  go("Player1");
  EXPECT_EQ(zone->player_id, 2);
  come("Player1");
  // Now player 1 is held; player 2 going out leaves it so, then player 1's exit clears it.
  go("Player2");
  EXPECT_EQ(zone->player_id, 1);
  come("Player2");
  go("Player2");
  // Player 1 is still inside, but the zone counts nobody and sees it only when it comes again.
  EXPECT_FALSE(zone->can_see_player());
  EXPECT_EQ(zone->player, nullptr);
  EXPECT_FALSE(zone->player_id.has_value());
  go("Player1");
  come("Player1");
  EXPECT_EQ(zone->player_id, 1);
}

TEST_F(CreatureHelpers, AnOpponentComingOrGoingChangesNothing) {
  come("Opponent");
  EXPECT_FALSE(zone->can_see_player());
  come("Player2");
  go("Opponent");
  come("Opponent");
  EXPECT_EQ(zone->player_id, 2);
  go("Opponent");
  EXPECT_EQ(zone->player_id, 2);
}

TEST_F(CreatureHelpers, OnlyABodyOnTheRacerLayerCountsWhateverItsId) {
  auto* p1 = dynamic_cast<game::Player*>(racer("Player1"));
  p1->collision_layer = game::layers::kWalls;
  zone->_on_PlayerDetectionZone_body_entered(p1);
  EXPECT_FALSE(zone->can_see_player());
  p1->collision_layer = game::layers::kRacer;
  zone->_on_PlayerDetectionZone_body_entered(p1);
  EXPECT_EQ(zone->player_id, 1);
  p1->collision_layer = game::layers::kWalls;
  zone->_on_PlayerDetectionZone_body_exited(p1);
  EXPECT_EQ(zone->player_id, 1);
}

TEST_F(CreatureHelpers, APlayerFreedInsideTheZoneIsForgotten) {
  come("Player2");
  racer("Player2")->queue_free();
  step(2);
  EXPECT_FALSE(zone->can_see_player());
  EXPECT_EQ(zone->player, nullptr);
}

TEST_F(CreatureHelpers, GoalsFillTheSquareAroundTheStartOneForEachTimeout) {
  EXPECT_EQ(wander->start_position, kWanderStart);
  // It never starts its timer itself.
  EXPECT_TRUE(wander->timer->is_stopped());
  EXPECT_EQ(wander->get_time_left(), 0);
  const Vec2 first = wander->target_position;
  step(60);
  EXPECT_EQ(wander->target_position, first);

  wander->start_wander_timer(0.5);
  EXPECT_DOUBLE_EQ(wander->get_time_left(), 0.5);
  // Wherever the controller's node has gone, the goals stay round the start.
  wander->set_global_position({500, 300});
  bool corner = false;  // a goal outside the circle the square holds
  Vec2 last = wander->target_position;
  for (int k = 0; k < 40; ++k) {
    step(30);
    const Vec2 goal = wander->target_position;
    EXPECT_NE(goal, last) << "timeout " << k;
    last = goal;
    EXPECT_LE(std::abs(goal.x - kWanderStart.x), 16.0);
    EXPECT_LE(std::abs(goal.y - kWanderStart.y), 16.0);
    corner = corner || (goal - kWanderStart).length() > 16.0;
  }
  EXPECT_TRUE(corner);
  EXPECT_EQ(wander->start_position, kWanderStart);
}

TEST_F(CreatureHelpers, ARangeOfZeroKeepsEveryGoalOnTheStart) {
  wander->wander_range = 0;
  for (int k = 0; k < 5; ++k) {
    wander->update_target_position();
    EXPECT_EQ(wander->target_position, kWanderStart);
  }
}

}  // namespace
