/*
 * Checks how a riding racer is brought to a stop after a finish or stand_still signal, and how
 * shared input reaches both players. The stop tests get player 1 rolling, emit the signal on the
 * bus and count frames around the half second, which is 30 frames.
 */
#include <gtest/gtest.h>

#include "arena.h"
#include "engine/anim/animation_tree.h"
#include "engine/input/input_event.h"
#include "game/state/bus/pausing.h"
#include "game/state/bus/race.h"
#include "game/state/bus/seating.h"

namespace {

using arena::Arena;
using eng::Vec2;
using game::Player;

class Finish : public arena::MovingArena {
 protected:
  // Rolling right on chair 2 at full speed.
  Player* rolling() {
    Player* p = player(1);
    // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value. The
    // right key stays pressed for the caller.
    EXPECT_TRUE(mount(1, 2));
    place(1, {60, 100});
    press("right_1");
    step(40);
    return p;
  }
};

TEST_F(Finish, AFinishedRacerRollsOnForHalfASecondThenStandsOnFoot) {
  Player* p = rolling();
  stats->bus.race.finish.emit(1);
  step(29);
  EXPECT_TRUE(p->is_on_chair[2]);
  EXPECT_GT(p->velocity.x, 80);
  step();
  EXPECT_FALSE(p->is_riding());
  EXPECT_EQ(p->animationTree->current_state(), "Idle");
  // No chairUnused, no seat change: the chair stays hidden, the seat code keeps the chair.
  EXPECT_FALSE(chair(2)->visible);
  EXPECT_EQ(stats->sit[0], 2);
  // Its movement flag, not the stop, holds it still: with it still set it walks on.
  const Vec2 at = p->global_position();
  step(10);
  EXPECT_GT(p->global_position().x, at.x);
}

TEST_F(Finish, TheStopRunsOnWhileTheGameIsPaused) {
  Player* p = rolling();
  stats->bus.race.finish.emit(1);
  tree.set_paused(true);
  const Vec2 at = p->global_position();
  step(31);
  // Paused, the body doesn't move, yet the stop still takes it off the chair.
  EXPECT_EQ(p->global_position(), at);
  EXPECT_FALSE(p->is_riding());
  EXPECT_EQ(p->velocity, Vec2{});
}

TEST_F(Finish, AnotherRacersFinishLeavesThisOneRiding) {
  Player* p = rolling();
  stats->bus.race.finish.emit(2);
  stats->bus.race.stand_still.emit(3);
  step(40);
  EXPECT_TRUE(p->is_on_chair[2]);
  stats->bus.race.stand_still.emit(1);
  step(31);
  EXPECT_FALSE(p->is_riding());
}

TEST_F(Finish, ARestartInsideTheHalfSecondNeverReachesTheOldRacer) {
  rolling();
  stats->bus.race.finish.emit(1);
  step(10);
  tree.reload_current_scene();
  step();
  Player* fresh = player(1);
  ASSERT_NE(fresh, nullptr);
  // Set by hand as a marker: a stop left over from the old racer would clear it within the 40
  // frames, as only 20 remained.
  fresh->is_on_chair[4] = true;
  step(40);
  EXPECT_TRUE(fresh->is_on_chair[4]);
  EXPECT_EQ(tree.pending_waits(), 0u);
}

TEST_F(Finish, TheSharedMouseUseCountsForBothPlayers) {
  stats->mouse_input = true;
  stats->bus.seating.nearChair.emit(0, 1);
  stats->bus.seating.nearChair.emit(5, 2);
  tap("mouse_use");
  step(2);
  EXPECT_TRUE(player(1)->is_on_chair[0]);
  EXPECT_TRUE(player(2)->is_on_chair[5]);

  // Were the tap still heard, player 1 would leave the chair.
  stats->mouse_input = false;
  tap("mouse_use");
  step(2);
  EXPECT_TRUE(player(1)->is_on_chair[0]);
}

TEST_F(Finish, CancelMakesEveryPlayerAskForThePause) {
  int pauses = 0;
  stats->bus.pausing.pause.connect(stats, [&] { ++pauses; });
  eng::KeyEvent esc;
  esc.key = eng::Key::Escape;
  esc.pressed = true;
  tree.dispatch_input(esc);
  // One key press, one request from each of the two players.
  EXPECT_EQ(pauses, 2);
}

}  // namespace
