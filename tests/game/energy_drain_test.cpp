#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena.h"
#include "engine/anim/animated_sprite2d.h"
#include "engine/core/timer.h"
#include "game/state/bus/energy.h"

namespace {

using arena::Arena;
using game::Player;

// Player 1 at a difficulty and chair type, on foot in the arena.
class Energy : public Arena {
 protected:
  void begin(int difficulty, int chair_type = 0) {
    stats->set_setting(game::save_keys::kDifficulty, int64_t(difficulty));
    stats->chairType[0] = chair_type;
    start();
    allow_movement();
    step();
    p = player(1);
    stats->bus.energy.energy_changed.connect(stats, [this](double e, int id) {
      messages.push_back("energy_changed " + std::to_string(int(e)) + " " + std::to_string(id));
    });
    stats->bus.energy.no_energy.connect(
        stats, [this](int id) { messages.push_back("no_energy " + std::to_string(id)); });
    stats->bus.energy.gameOver.connect(
        stats, [this](int id) { messages.push_back("gameOver " + std::to_string(id)); });
  }
  void ticks(int k) {
    for (int i = 0; i < k; ++i)
      p->_on_EnergyUseTimer_timeout();
  }
  int count(const std::string& what) const {
    return int(std::count(messages.begin(), messages.end(), what));
  }
  Player* p = nullptr;
};

struct DrainRow {
  int difficulty;
  int chair_type;
  int drain;
  int low_tick;   // the tick that first shows the sweat bubble
  int zero_tick;  // the tick that reaches 0
};

// The drain is the difficulty's base (0, 2, 3, 4) plus the chair type's energy offset (-1 for
// Office_Rogue and The_Boss, +1 for Home_Racer and The_McFly).
// clang-format off
constexpr DrainRow kDrains[] = {
    {1, 0, 2, 33, 50}, {1, 1, 1, 65, 100}, {1, 2, 3, 22, 34}, {1, 3, 1, 65, 100},
    {1, 4, 3, 22, 34}, {1, 5, 2, 33, 50},
    {2, 0, 3, 22, 34}, {2, 1, 2, 33, 50}, {2, 2, 4, 17, 25}, {2, 4, 4, 17, 25},
    {3, 0, 4, 17, 25}, {3, 3, 3, 22, 34}, {3, 4, 5, 13, 20}, {3, 5, 4, 17, 25},
};
// clang-format on

class Drain : public Energy, public ::testing::WithParamInterface<DrainRow> {};

TEST_P(Drain, EachTickTakesTheTablesDrainUntilZeroThenNothing) {
  const DrainRow& row = GetParam();
  begin(row.difficulty, row.chair_type);
  EXPECT_EQ(p->energy_drain(), row.drain);
  for (int k = 1; k <= row.zero_tick; ++k) {
    ticks(1);
    const double expected = std::max(100.0 - row.drain * k, 0.0);
    ASSERT_DOUBLE_EQ(stats->energy1(), expected) << "tick " << k;
    // The sweat bubble comes with the first tick at 35 or less, not one tick earlier.
    ASSERT_EQ(p->lowEnergy, k >= row.low_tick) << "tick " << k;
    ASSERT_EQ(p->sweatBubble->visible, k >= row.low_tick) << "tick " << k;
  }
  EXPECT_EQ(count("gameOver 1"), 1);
  ticks(5);
  EXPECT_DOUBLE_EQ(stats->energy1(), 0);
  EXPECT_EQ(count("gameOver 1"), 1) << "further ticks at 0 do nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, Drain, ::testing::ValuesIn(kDrains), [](const auto& row) {
  return "difficulty" + std::to_string(row.param.difficulty) + "_type" +
         std::to_string(row.param.chair_type);
});

TEST_F(Energy, AnOvershootIsReportedAsTheSumThenZeroThenGameOver) {
  begin(3, 0);  // 4 per tick
  stats->set_energy1(3);
  messages.clear();
  ticks(1);
  EXPECT_EQ(messages,
            (std::vector<std::string>{"energy_changed -1 1", "no_energy 1", "energy_changed 0 1",
                                      "no_energy 1", "gameOver 1"}));
}

TEST_F(Energy, CasualNeverDrainsNorEndsButStillShowsTheSweatAfterALeech) {
  begin(0, 4);
  ticks(200);
  EXPECT_DOUBLE_EQ(stats->energy1(), 100);
  EXPECT_FALSE(p->lowEnergy);
  stats->set_energy1(30);
  ticks(1);
  EXPECT_DOUBLE_EQ(stats->energy1(), 30);
  EXPECT_TRUE(p->lowEnergy);
  EXPECT_EQ(count("gameOver 1"), 0);
}

TEST_F(Energy, TheSweatGoesOnlyAbove35AtTheNextPhysicsStep) {
  begin(1, 0);
  stats->set_energy1(36);
  ticks(1);  // 34
  ASSERT_TRUE(p->lowEnergy);
  stats->set_energy1(35);
  step();
  EXPECT_TRUE(p->sweatBubble->visible) << "35 is still low";
  stats->set_energy1(35.5);
  step();
  EXPECT_FALSE(p->lowEnergy);
  EXPECT_FALSE(p->sweatBubble->visible);
}

TEST_F(Energy, OutOfEnergyTheRacerGoesOnSlowerUntilEnergyComesBack) {
  begin(2, 0);
  stats->set_energy1(2);
  ticks(1);
  EXPECT_EQ(p->MAX_SPEED, 40);
  EXPECT_EQ(p->speedModifierEnergy, -20);
  EXPECT_EQ(p->accelModifierEnergy, -25);
  // Healing in the pool alone gives nothing back: only drinks and food send energy_not_zero.
  stats->set_energy1(20);
  EXPECT_EQ(p->MAX_SPEED, 40);
  ticks(7);  // 20 - 21: zero again, and a second game over
  EXPECT_EQ(count("gameOver 1"), 2);
  stats->bus.energy.energy_not_zero.emit(2);
  EXPECT_EQ(p->MAX_SPEED, 40) << "another player's energy";
  stats->bus.energy.energy_not_zero.emit(1);
  EXPECT_EQ(p->MAX_SPEED, 60);
  EXPECT_EQ(p->speedModifierEnergy, 0);
  EXPECT_EQ(p->accelModifierEnergy, 0);
}

TEST_F(Energy, AnotherPlayersGameOverLeavesThisOneAlone) {
  begin(2, 0);
  stats->bus.energy.gameOver.emit(2);
  EXPECT_EQ(p->MAX_SPEED, 60);
}

TEST_F(Energy, OutOfEnergyARegularChairRollsAtSeventy) {
  begin(2, 0);
  ASSERT_TRUE(mount(1, 0));
  place(1, {30, 100});
  stats->bus.energy.gameOver.emit(1);
  press("right_1");
  step(90);
  EXPECT_NEAR(p->velocity.x, 70, 1e-6);
}

// The drain runs only while a direction is held: a held second costs one tick, standing or
// coasting costs nothing, and walking costs the same as riding.
TEST_F(Energy, HoldingADirectionDrainsOncePerSecondOnFootAndOnAChair) {
  begin(1, 0);
  place(1, {160, 120});
  press("right_1");
  step(61);
  EXPECT_DOUBLE_EQ(stats->energy1(), 98);
  release("right_1");
  step(300);
  EXPECT_DOUBLE_EQ(stats->energy1(), 98) << "standing still costs nothing";
  ASSERT_TRUE(mount(1, 0));
  place(1, {60, 100});
  allow_movement();
  press("down_1");
  step(60);
  EXPECT_DOUBLE_EQ(stats->energy1(), 96);
  EXPECT_DOUBLE_EQ(p->EnergyUseTimer->wait_time, 1.0);
  release("down_1");
  step(300);
  EXPECT_DOUBLE_EQ(stats->energy1(), 96) << "coasting costs nothing";
  EXPECT_TRUE(p->EnergyUseTimer->paused);
}

// Chairs 3 to 5 and walking start the drain with whatever period the timer has; chairs 0 to 2
// make it one second for good.
TEST_F(Energy, OnlyChairsZeroToTwoSetTheOneSecondPeriod) {
  begin(1, 0);
  p->EnergyUseTimer->wait_time = 2.0;
  ASSERT_TRUE(mount(1, 4));
  place(1, {160, 100});
  allow_movement();
  press("down_1");
  step();
  EXPECT_DOUBLE_EQ(p->EnergyUseTimer->wait_time, 2.0);
  release("down_1");
  p->EnergyUseTimer->stop();
  tap("use_1");
  step();
  ASSERT_TRUE(mount(1, 1));
  place(1, {160, 100});
  allow_movement();
  press("down_1");
  step();
  EXPECT_DOUBLE_EQ(p->EnergyUseTimer->wait_time, 1.0);
}

}  // namespace
