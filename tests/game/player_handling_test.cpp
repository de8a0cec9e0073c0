#include <gtest/gtest.h>

#include <cmath>

#include "arena.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/enemies/push_away_area.h"
#include "game/player/chair_types.h"

namespace {

using arena::Arena;
using eng::Vec2;
using game::Player;

constexpr double kDt = 1.0 / 60.0;

// What each chair type gives a racer with the default tuning on a dry floor: the numbers the
// chair-select screen promises, and those of the earlier revision of the racer.
struct HandlingRow {
  bool earlier;
  int type;
  double top_speed;
  double accel_slow, accel_fast;
  double coasting;
  double water_slow, water_fast, water_coasting;
  double pushed_factor;  // 600 + powerModifier while riding
  int chair_power;
};

// The earlier racer has no push power of its own (always 3), and on water keeps its type's grip
// (50, 50, 100, 70, 50, 50) for as long as it is wet.
// clang-format off
constexpr HandlingRow kRows[] = {
    {false, 0, 90, 400, 320, 150,  50,  40,  50,  600,  3},
    {false, 1, 87, 500, 420, 175, 150, 140,  75,  800,  2},
    {false, 2, 97, 320, 240, 130,  20,   0,  30,  500,  5},
    {false, 3, 87, 375, 295, 175,  55,  39,  75,  200, 10},
    {false, 4, 93, 480, 400, 125, 105, 100,  25, 1200,  1},
    {false, 5, 90, 400, 320, 150,  50,  40,  50,  600,  3},
    {true,  0, 90, 400, 320, 150,  50,  40,  50,  600,  3},
    {true,  1, 85, 500, 420, 200, 150, 140, 100,  700,  3},
    {true,  2, 98, 320, 240, 200,  20,   0, 100,  500,  3},
    {true,  3, 85, 350, 270, 200,  20,   6, 100,  300,  3},
    {true,  4, 95, 500, 420, 100, 150, 140,   0, 1200,  3},
    {true,  5, 90, 400, 320, 150,  50,  40,  50,  600,  3},
};
// clang-format on

class ChairHandling : public Arena, public ::testing::WithParamInterface<HandlingRow> {
 protected:
  void SetUp() override {
    Arena::SetUp();
    stats->chairType[0] = GetParam().type;
    start(GetParam().earlier);
    allow_movement();
    step();
  }

  // Rides chair 0 in the middle of the room, at rest.
  Player* ride(bool wet = false) {
    player(1)->wasOnWater = wet;
    return ride_at_rest({60, 100});
  }
};

TEST_P(ChairHandling, TopSpeedAndGripSlowAndFast) {
  const HandlingRow& row = GetParam();
  Player* p = ride();
  press("right_1");
  EXPECT_NEAR(gain_in_one_step(p), row.accel_slow, 1e-6);
  // From 50 px/s on an axis the chair counts as fast and grips less.
  p->velocity = {50, 0};
  step();
  EXPECT_NEAR(gain_in_one_step(p), row.accel_fast, 1e-6);
  step(120);
  EXPECT_NEAR(p->velocity.x, row.top_speed, 1e-6);
  EXPECT_NEAR(p->velocity.y, 0, 1e-9);
}

TEST_P(ChairHandling, CoastsDownAtItsFriction) {
  const HandlingRow& row = GetParam();
  Player* p = ride();
  p->velocity = {80, 0};
  EXPECT_NEAR(gain_in_one_step(p), -row.coasting, 1e-6);
}

TEST_P(ChairHandling, OnWaterItGripsWithItsWaterBase) {
  const HandlingRow& row = GetParam();
  Player* p = ride(/*wet=*/true);
  EXPECT_EQ(p->ROLL_FRICTION, 50);
  press("right_1");
  EXPECT_NEAR(gain_in_one_step(p), row.water_slow, 1e-6);
  p->velocity = {60, 0};
  step();
  EXPECT_NEAR(gain_in_one_step(p), row.water_fast, 1e-6);
  release("right_1");
  EXPECT_NEAR(gain_in_one_step(p), -row.water_coasting, 1e-6);
}

TEST_P(ChairHandling, PushValuesFollowTheType) {
  const HandlingRow& row = GetParam();
  Player* p = ride();
  EXPECT_EQ(600 + p->powerModifier, row.pushed_factor);
  EXPECT_EQ(p->PushAwayArea->pushingFactor, row.chair_power);
  tap("use_1");
  step();
  ASSERT_FALSE(p->is_riding());
  EXPECT_EQ(p->PushAwayArea->pushingFactor, 3);
}

INSTANTIATE_TEST_SUITE_P(Types, ChairHandling, ::testing::ValuesIn(kRows), [](const auto& row) {
  return std::string(game::kChairTypes[size_t(row.param.type)].name) +
         (row.param.earlier ? "_pre0_2_2" : "");
});

class Handling : public arena::MovingArena {};

TEST_F(Handling, CarpetAndTurboCombineWithTheTypesOffset) {
  stats->chairType[0] = 1;  // Office_Rogue: 3 slower than the racer's own rolling speed
  tree.reload_current_scene();
  step();
  Player* p = player(1);
  p->wasOnCarpet = true;
  ASSERT_TRUE(mount(1, 0));
  place(1, {60, 100});
  press("right_1");
  step(120);
  EXPECT_NEAR(p->velocity.x, 27, 1e-6);
}

TEST_F(Handling, ADiagonalIsAsFastAsAStraightLine) {
  Player* p = player(1);
  press("right_1");
  press("down_1");
  step(60);
  EXPECT_NEAR(p->velocity.length(), 60, 1e-6);
  EXPECT_NEAR(p->velocity.x, p->velocity.y, 1e-9);
  release("right_1");
  release("down_1");
  step(30);
  ASSERT_TRUE(mount(1, 0));
  place(1, {60, 60});
  press("right_1");
  press("down_1");
  step(90);
  EXPECT_NEAR(p->velocity.length(), 90, 1e-6);
}

TEST_F(Handling, AGentleStickAsksForFullSpeed) {
  Player* p = player(1);
  press("right_1", 0.6);
  step(60);
  EXPECT_NEAR(p->velocity.x, 60, 1e-6);
}

TEST_F(Handling, WalkingReachesItsSpeedAndStopsAtItsFriction) {
  Player* p = player(1);
  press("right_1");
  step();
  EXPECT_NEAR(p->velocity.x, 400 * kDt, 1e-9);
  step(30);
  EXPECT_NEAR(p->velocity.x, 60, 1e-9);
  release("right_1");
  step();
  EXPECT_NEAR(p->velocity.x, 60 - 450 * kDt, 1e-9);
}

TEST_F(Handling, ExactlyFiftyOnAnAxisCountsAsFastAndOpensTheSlipstream) {
  Player* p = player(1);
  ASSERT_TRUE(mount(1, 0));
  place(1, {60, 100});
  // One step from rest lands exactly on 50.
  p->ACCELERATION = 3000;
  press("right_1");
  step();
  ASSERT_EQ(p->velocity.x, 50);
  EXPECT_EQ(p->ACCELERATION, 0.8 * p->initial_acceleration);
  EXPECT_FALSE(p->slipstreamShape->is_disabled());

  // Coasting keeps the grip and the open slipstream, however slow it gets.
  release("right_1");
  step(30);
  EXPECT_LT(p->velocity.x, 50);
  EXPECT_EQ(p->ACCELERATION, 0.8 * p->initial_acceleration);
  EXPECT_FALSE(p->slipstreamShape->is_disabled());

  // The next steering step finds it slow.
  press("right_1");
  p->velocity = {10, 0};
  step(2);
  EXPECT_EQ(p->ACCELERATION, p->initial_acceleration);
  EXPECT_TRUE(p->slipstreamShape->is_disabled());
}

TEST_F(Handling, DuringTheCountdownInputDoesNothing) {
  allow_movement(false);
  Player* p = player(1);
  const Vec2 at = p->global_position();
  press("right_1");
  tap("use_1");
  step(10);
  EXPECT_EQ(p->global_position(), at);
  EXPECT_EQ(p->state, Player::MOVE);
}

}  // namespace
