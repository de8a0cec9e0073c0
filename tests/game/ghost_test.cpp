// The trick-or-treat ghost in the hunt room: it chases the racer its zone saw last, loses it on
// any exit, catches a player once and reports it once, and lives only as long as its fade.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation_tree.h"
#include "engine/core/random.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/render/light2d.h"
#include "game/enemies/halloween/ghost_blend_space.h"
#include "game/enemies/halloween/player_detection_zone.h"
#include "hunt_room.h"
#include "opponent_body.h"

namespace hunt_room {
namespace {

using eng::Vec2;
using game::GhostBlendSpace;

constexpr Vec2 kGhostAt{240, 120};
constexpr Vec2 kOutOfSight{440, 280};

class Ghost : public HuntRoom {
 protected:
  void SetUp() override {
    HuntRoom::SetUp();
    start(game::RaceMode::TrickOrTreat2P, game::Season::Halloween);
    place(1, kOutOfSight);
    place(2, kOutOfSight + Vec2{0, 10});
    step();
  }
  GhostBlendSpace* release_ghost(Vec2 at = kGhostAt) {
    auto* g = static_cast<GhostBlendSpace*>(level->racers_layer()->add_child(game::make_ghost()));
    g->position = at;
    step();
    return g;
  }
};

TEST_F(Ghost, ChasesTheLastRacerThatCameNearAndStopsWhenAnyoneLeaves) {
  GhostBlendSpace* g = release_ghost();
  step(30);
  EXPECT_EQ(g->velocity, Vec2{}) << "nobody near: it stays put";
  // Player 1 comes within sight to its left: up to 75 px/s toward it in 0.375 s.
  place(1, kGhostAt + Vec2{-50, 0});
  step(2);
  EXPECT_EQ(g->PlayerDetectionZone->player(), racer(1));
  step(24);
  EXPECT_NEAR(g->velocity.length(), 75.0, 1e-6);
  EXPECT_LT(g->velocity.x, 0);
  EXPECT_EQ(g->animationTree->state_machine().current_animation(), "float_left");
  // Player 2 comes near below it: the ghost turns to player 2.
  place(2, g->global_position() + Vec2{0, 60});
  step(30);
  EXPECT_EQ(g->PlayerDetectionZone->player(), racer(2));
  EXPECT_GT(g->velocity.y, 0);
  // Player 1 leaves while player 2 stays: the chase ends and the ghost slows to a stop.
  place(1, kOutOfSight);
  step(2);
  EXPECT_EQ(g->PlayerDetectionZone->player(), nullptr);
  step(24);
  EXPECT_EQ(g->velocity, Vec2{});
}

TEST_F(Ghost, SeesRacerBodiesOnlyAndNeverItself) {
  GhostBlendSpace* g = release_ghost();
  auto* box = level->racers_layer()->add<eng::KinematicBody2D>("Box");
  box->collision_layer = game::layers::kWalls;
  box->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(4));
  box->position = kGhostAt + Vec2{20, 0};
  step(5);
  EXPECT_EQ(g->PlayerDetectionZone->player(), nullptr);
  EXPECT_FALSE(g->PlayerDetectionZone->overlaps_body(g));
  // An opponent is a racer: the zone follows it (the catch ignores it, below).
  auto* o = level->racers_layer()->add<arena::OpponentBody>(6);
  o->position = kGhostAt + Vec2{-30, 0};
  step(3);
  EXPECT_EQ(g->PlayerDetectionZone->player(), o);
}

TEST_F(Ghost, CatchesAPlayerOnceEvenWhenBothTouchItInOneStep) {
  release_ghost();
  place(1, kGhostAt);
  place(2, kGhostAt);
  step(3);
  // Without its guard the second player's touch in the same step would be one more encounter.
  EXPECT_EQ(heard, std::vector<std::string>{"ghost 1"});
  EXPECT_TRUE(all<GhostBlendSpace>().empty());
}

TEST_F(Ghost, AnOpponentOrABodyOffTheRacersLayerIsNotCaught) {
  GhostBlendSpace* g = release_ghost();
  auto* o = level->racers_layer()->add<arena::OpponentBody>(3);
  o->position = kGhostAt;
  step(3);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(g->caught());
  // A body with a player's id but not on the racers' layer.
  o->collision_layer = game::layers::kOpponent;
  o->id = 1;
  o->position = kOutOfSight;
  step(3);
  o->position = kGhostAt;
  step(3);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(all<GhostBlendSpace>().size(), 1u);
}

TEST_F(Ghost, FadesInTintedHauntsAWhileAndFadesAway) {
  eng::rng().seed(5);
  GhostBlendSpace* g = release_ghost();
  // One tint for the drawings and the light: red 0.2-0.5, green 0.4-1, blue 0.6-1.
  EXPECT_GE(g->tint.r, 0.2f);
  EXPECT_LE(g->tint.r, 0.5f);
  EXPECT_GE(g->tint.g, 0.4f);
  EXPECT_GE(g->tint.b, 0.6f);
  EXPECT_EQ(g->light->color, g->tint);
  EXPECT_TRUE(g->light->enabled);
  EXPECT_LT(g->GhostSprites->modulate.a, 0.2f);
  step(60);
  EXPECT_EQ(g->GhostSprites->modulate.a, 1.0f);
  step(int(game::kGhostLife * 60) - 62);
  ASSERT_EQ(all<GhostBlendSpace>().size(), 1u);
  step(4);
  EXPECT_TRUE(all<GhostBlendSpace>().empty()) << "its fade ended it";
}

TEST_F(Ghost, TakesItsTintFromTheSharedGeneratorWithoutSeedingItAgain) {
  eng::rng().seed(77);
  eng::Random same;
  same.seed(77);
  release_ghost();
  // Three draws for the tint, nothing else: a seeded run goes on as it would have.
  for (int i = 0; i < 3; ++i)
    same.randf();
  EXPECT_EQ(eng::rng().randi(), same.randi());
}

TEST_F(Ghost, IsTwiceItsSizeInTheBigChairMode) {
  stats->bigChairModeActive = true;
  GhostBlendSpace* g = release_ghost();
  EXPECT_EQ(g->scale, (Vec2{2, 2}));
  // Its catch reaches twice as far: a player 13 px off is caught (10 px is the normal reach).
  place(1, kGhostAt + Vec2{13, 0});
  step(3);
  EXPECT_EQ(heard, std::vector<std::string>{"ghost 1"});
}

}  // namespace
}  // namespace hunt_room
