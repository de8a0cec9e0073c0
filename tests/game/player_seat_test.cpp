/*
 * Puts racers beside desk chairs, couch and pool and checks what one tap of use does to them. A
 * test makes something near either by moving real bodies until their areas overlap or by emitting
 * the bus signal itself, then taps use and steps the simulation. The outcome is read from the
 * racer, the chair and the shared stats->sit, which is indexed by racer id minus one while
 * player() counts from 1. Seat signals carry the chair id first and the racer id second.
 */
#include <gtest/gtest.h>

#include "arena.h"
#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_tree.h"
#include "game/enemies/push_away_area.h"
#include "game/player/chair_types.h"
#include "game/state/bus/props.h"
#include "game/state/bus/seating.h"

namespace {

using arena::Arena;
using eng::Vec2;
using game::Player;

class Seat : public arena::MovingArena {};

// Each racer keeps its own note of where the chairs stand. A chair that announced itself before a
// racer was listening would leave a wrong entry in that racer's note.
TEST_F(Seat, EveryRacerHearsEveryChairsFirstAnnouncement) {
  for (int id : {1, 2})
    for (int k = 0; k < game::kDeskChairCount; ++k)
      EXPECT_EQ(player(id)->chairPositions[size_t(k)], arena::chair_start(k)) << id << " " << k;
}

TEST_F(Seat, WalkingUpToAChairAndUsingItRidesIt) {
  Player* p = player(1);
  game::Desk_chair* c = chair(2);
  // Starts 40 px below the chair, since y grows downward, so the nearness comes from a real walk
  // into the area.
  place(1, c->global_position() + Vec2{0, 40});
  press("up_1");
  // The limit of 120 steps is two seconds. Going on without nearness would only test the empty
  // reach, hence the assert.
  ASSERT_TRUE(step_until([&] { return p->is_near_chair[2]; }, 120));
  release("up_1");
  tap("use_1");
  step(2);
  EXPECT_TRUE(p->is_on_chair[2]);
  EXPECT_EQ(stats->sit[0], 2);
  EXPECT_EQ(p->global_position(), c->global_position());
  EXPECT_FALSE(c->visible);
  EXPECT_EQ(p->animationTree->current_state(), "RollRed");
  // The push power comes from the racer's chair type, entry 0, not from the id of the chair it
  // sits on, which is 2.
  EXPECT_EQ(p->PushAwayArea->pushingFactor, game::kChairTypes[0].handling._chairPower);
  step();
  // The hidden chair's nearness area is off: nobody may take it now.
  EXPECT_FALSE(p->is_near_chair[2]);
}

TEST_F(Seat, NearTwoChairsTheLowerIdWins) {
  Player* p = player(1);
  // The higher id is announced first, so neither the first nor the last to arrive can be mistaken
  // for the rule: 3, then 1, and 1 is taken.
  stats->bus.seating.nearChair.emit(3, 1);
  stats->bus.seating.nearChair.emit(1, 1);
  stats->bus.seating.nearChair.emit(0, 2);  // another racer's news changes nothing here
  tap("use_1");
  step(2);
  EXPECT_TRUE(p->is_on_chair[1]);
  EXPECT_FALSE(p->is_on_chair[3]);
  // Chair 0 would have won as the lowest id if the news meant for racer 2 had been noted here.
  EXPECT_FALSE(p->is_on_chair[0]);
  EXPECT_EQ(stats->sit[0], 1);
}

// The first three flags say what is announced as near; the state and the last two flags are what
// must hold after use.
struct PriorityCase {
  const char* what;
  bool chair, couch, pool;
  Player::State state;
  bool riding, in_pool;
};

class UsePriority : public Seat, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(UsePriority, TheFirstThingNearIsUsed) {
  const PriorityCase& c = GetParam();
  Player* p = player(1);
  int couch = 0, pool = 0;
  stats->bus.props.sit_down.connect(stats, [&](Player*) { ++couch; });
  stats->bus.props.get_in_pool.connect(stats, [&](Player*, int) { ++pool; });
  if (c.chair) stats->bus.seating.nearChair.emit(4, 1);
  if (c.couch) stats->bus.props.nearCouchUp.emit(1);
  if (c.pool) stats->bus.props.nearPool.emit(1);
  tap("use_1");
  step(2);
  EXPECT_EQ(p->state, c.state) << c.what;
  // A rider and a swimmer both stay in MOVE, so the state alone cannot tell them apart and these
  // two flags decide.
  EXPECT_EQ(p->is_riding(), c.riding) << c.what;
  EXPECT_EQ(p->is_in_pool, c.in_pool) << c.what;
  // Counting the signals shows that the losing prop is not asked at all, and that the winning one
  // is asked once.
  EXPECT_EQ(couch, c.state == Player::SIT ? 1 : 0) << c.what;
  EXPECT_EQ(pool, c.in_pool ? 1 : 0) << c.what;
}

// The rows cover the pairs: chair over couch, chair over pool, couch over pool. Together they fix
// the whole order.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsePriority,
    ::testing::Values(
        PriorityCase{"chair beats couch", true, true, false, Player::MOVE, true, false},
        PriorityCase{"chair beats pool", true, false, true, Player::MOVE, true, false},
        PriorityCase{"couch beats pool", false, true, true, Player::SIT, false, false},
        PriorityCase{"pool alone", false, false, true, Player::MOVE, false, true}));

TEST_F(Seat, LeavingPutsTheChairWhereTheRiderWasAndTheRiderBelowItKeepingItsSpeed) {
  Player* p = player(1);
  ASSERT_TRUE(mount(1, 0));
  place(1, {100, 100});
  p->velocity = {40, 0};
  // Nearness left over from mounting is cleared, so a flag seen later can only come from the
  // chair's area switching on again.
  p->is_near_chair.fill(false);
  std::vector<Vec2> unused;
  stats->bus.seating.chairUnused.connect(stats, [&](int, Vec2 at) { unused.push_back(at); });
  tap("use_1");
  step();
  ASSERT_FALSE(p->is_riding());
  // The slide of the leaving step moved the rider first: the chair stands where that left it.
  // Coasting: 40 less 150 / 60 for the step's friction.
  const double coasted = 40 - 150.0 / 60;
  ASSERT_EQ(unused.size(), 1u);
  const Vec2 left_at = unused[0];
  // 40 - 2.5 leaves 37.5 px/s, which is 0.625 px in one step, so the chair stands at about x =
  // 100.625.
  EXPECT_NEAR(left_at.x, 100 + coasted / 60, 1e-6);
  EXPECT_EQ(chair(0)->global_position(), left_at);
  EXPECT_EQ(p->global_position(), (left_at + Vec2{0, 8}));
  EXPECT_NEAR(p->velocity.x, coasted, 1e-9);
  EXPECT_EQ(stats->sit[0], game::kOnFoot);
  EXPECT_EQ(p->PushAwayArea->pushingFactor, 3);
  EXPECT_EQ(p->ACCELERATION, p->initial_acceleration);
  // The racer's own note follows the announcement made on leaving, so it agrees with the chair
  // again.
  EXPECT_EQ(p->chairPositions[0], left_at);

  // The chair's nearness area comes back with the player inside: use takes it again at once.
  p->velocity = {};
  stats->allow_movement[0] = false;  // stand still while the area comes back on
  step();
  EXPECT_TRUE(p->is_near_chair[0]);
  stats->allow_movement[0] = true;
  tap("use_1");
  step(2);
  EXPECT_TRUE(p->is_on_chair[0]);
  // Mounting again undoes the 8 px of stepping off: the racer is back on the chair's own spot.
  EXPECT_EQ(p->global_position(), left_at);
}

TEST_F(Seat, SteppingOffNeverEndsInsideAWall) {
  Player* p = player(1);
  ASSERT_TRUE(mount(1, 1));
  // Right above the south wall (inner face at y = 164): 8 px down would be inside it.
  place(1, {150, 158});
  p->velocity = {};
  tap("use_1");
  step();
  ASSERT_FALSE(p->is_riding());
  // The body reaches 4 px around its centre, so the centre must stay above 160. The full step down
  // would have put it at 166.
  EXPECT_LT(p->global_position().y, 164 - 4 + 1e-6);
  // The step is cut short by the wall, not dropped: the racer ends between 158 and 160.
  EXPECT_GT(p->global_position().y, 158);
}

TEST_F(Seat, MountingUsesWhereTheChairReallyStands) {
  Player* p = player(1);
  game::Desk_chair* c = chair(5);
  // Moved without an announcement: the racer's note of it is stale.
  c->set_global_position({200, 120});
  place(1, {200, 130});
  ASSERT_TRUE(step_until([&] { return p->is_near_chair[5]; }, 5));
  // Proves the note still holds the starting place, so the final position can only have come from
  // the chair itself.
  EXPECT_EQ(p->chairPositions[5], arena::chair_start(5));
  tap("use_1");
  step(2);
  ASSERT_TRUE(p->is_on_chair[5]);
  EXPECT_EQ(p->global_position(), (Vec2{200, 120}));
}

TEST_F(Seat, TwoRacersUsingOneChairInOneStepOnlyTheFirstRides) {
  Player* p1 = player(1);
  Player* p2 = player(2);
  const Vec2 c = chair(3)->global_position();
  // The racers stand mirrored on both sides of the chair, so both are near it before either one
  // uses it.
  place(1, c + Vec2{-6, 12});
  place(2, c + Vec2{6, 12});
  ASSERT_TRUE(step_until([&] { return p1->is_near_chair[3] && p2->is_near_chair[3]; }, 5));
  tap("use_1");
  tap("use_2");
  step(2);
  EXPECT_TRUE(p1->is_on_chair[3]);
  // Checks riding as a whole, so the loser may not land on some other chair either.
  EXPECT_FALSE(p2->is_riding());
  EXPECT_EQ(stats->sit[0], 3);
  EXPECT_EQ(stats->sit[1], game::kOnFoot);
}

TEST_F(Seat, UseWithNothingNearHoldsTheRacerForOneReach) {
  Player* p = player(1);
  tap("use_1");
  step();
  ASSERT_EQ(p->state, Player::USE);
  // Held through the whole reach: it must not move the racer now, and must move it once the reach
  // is over.
  press("right_1");
  const Vec2 at = p->global_position();
  step(10);
  EXPECT_EQ(p->state, Player::USE);
  EXPECT_EQ(p->global_position(), at);
  EXPECT_EQ(p->animationTree->current_state(), "Use");
  // A reach of 0.4 s is 24 steps, so it ends well inside this window after the eleven steps
  // already taken.
  ASSERT_TRUE(step_until([&] { return p->state == Player::MOVE; }, 30));
  step(5);
  EXPECT_GT(p->global_position().x, at.x);
}

TEST_F(Seat, UseEndsAfterTheReachEvenWhenTheAnimationNeverCallsBack) {
  Player* p = player(1);
  // With the tree switched off no animation can report its end, so the racer has to leave USE by
  // its own timing.
  p->animationTree->set_active(false);
  tap("use_1");
  step();
  ASSERT_EQ(p->state, Player::USE);
  // Adding 0.5 rounds to the nearest step: 24.5 is cut to 24, even if the product came out
  // slightly under 24.
  const int reach_steps = int(0.4 * 60 + 0.5);
  step(reach_steps + 1);
  EXPECT_EQ(p->state, Player::MOVE);
}

TEST_F(Seat, ARideOverOnACarpetCarriesItsHandlingToTheNextChair) {
  Player* p = player(1);
  // Set before mounting, because it is the mount that turns the remembered patch into roll values
  // and shows the bubble.
  p->wasOnCarpet = true;
  ASSERT_TRUE(mount(1, 0));
  EXPECT_EQ(p->ROLL_SPEED, 30);
  EXPECT_TRUE(p->annoyedBubble->visible);

  Player* q = player(2);
  q->wasOnWater = true;
  ASSERT_TRUE(mount(2, 5));
  EXPECT_EQ(q->ACCELERATION, q->no_control_acceleration);
  EXPECT_EQ(q->ROLL_FRICTION, 50);
  EXPECT_TRUE(q->annoyedBubble->visible);

  // Getting off hides the bubble but keeps the patch's handling for the next ride.
  tap("use_2");
  step();
  EXPECT_FALSE(q->annoyedBubble->visible);
  EXPECT_TRUE(q->wasOnWater);
  EXPECT_EQ(q->ROLL_FRICTION, 50);
}

TEST_F(Seat, OtherRacersSeatsAndBadChairIdsChangeNothing) {
  Player* p = player(1);
  stats->bus.seating.sit.emit(2, 3);
  // 6 and -1 lie just past the two ends of the chair ids, so they must be dropped before they
  // index the racer's arrays.
  stats->bus.seating.nearChair.emit(6, 1);
  stats->bus.seating.nearChair.emit(-1, 1);
  stats->bus.seating.chairPosition.emit(9, {1, 1});
  // Seat 10 is meant for racer 2 alone: it goes to SIT while racer 1 stays in MOVE.
  stats->bus.seating.sit.emit(10, 2);
  EXPECT_FALSE(p->is_riding());
  EXPECT_EQ(p->state, Player::MOVE);
  EXPECT_EQ(player(2)->state, Player::SIT);
  for (bool near : p->is_near_chair)
    EXPECT_FALSE(near);
}

}  // namespace
