/*
 * Drives an opponent on foot through finding, reaching and mounting a desk chair, and pins down
 * when it must not mount. A scene is built first, then the physics is stepped, and the result is
 * read from the opponent's state, its chair flags and the shared seat table. Walking needs
 * movement to be allowed, while mounting a chair within reach does not. The seat signals carry the
 * chair first and the racer second, and some tests emit them by hand to play the part of other
 * racers.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_tree.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "game/enemies/chair_detection_zone.h"
#include "game/enemies/push_away_area.h"
#include "game/state/bus/seating.h"
#include "game/state/layers.h"
#include "opponent_fixture.h"

namespace {

using eng::Vec2;
using game::OpponentBlendSpace;
using opponent_room::Content;
using opponent_room::Room;

class Seeking : public Room {
 protected:
  // Both signals write to one log, so comparing it with a list checks their order as well as their
  // arguments.
  void record_seats() {
    stats->bus.seating.chairInUse.connect_forever([this](int c, int r) {
      log.push_back("chairInUse " + std::to_string(c) + " " + std::to_string(r));
    });
    stats->bus.seating.sit.connect_forever([this](int c, int r) {
      log.push_back("sit " + std::to_string(c) + " " + std::to_string(r));
    });
  }
};

TEST_F(Seeking, WalksToTheChairItSeesAndMountsItThroughTheSeatProtocol) {
  // Set before the scene starts, so that the opponent keeps the chair type given here instead of
  // drawing one. The per-racer arrays are indexed by id minus one: opponent 3 owns slot 2.
  stats->chooseSameChars = true;
  stats->chairType[2] = 3;  // The_Boss: chair power 10
  start([](Content& c) {
    c.add_opponent(3, {100, 100});
    c.add_chair(3, {180, 100});
  });
  record_seats();
  allow_movement();
  OpponentBlendSpace* o = opponent(3);
  ASSERT_NE(o, nullptr);
  step(2);
  EXPECT_EQ(o->state, OpponentBlendSpace::GETACHAIR);
  EXPECT_GT(o->velocity.x, 0);
  EXPECT_NEAR(o->velocity.y, 0, 1e-9);
  EXPECT_EQ(o->animationTree->current_state(), "Walk");

  ASSERT_TRUE(step_until([&] { return o->state == OpponentBlendSpace::RACE; }, 300));
  // It stopped no farther than 14 px away, near enough for the chair to report it.
  EXPECT_TRUE(o->is_near_chair[3]);
  EXPECT_EQ(log, (std::vector<std::string>{"chairInUse 3 3", "sit 3 3"}));
  // Exact equality holds because mounting places the opponent on the chair, although its walk
  // ended short of it.
  EXPECT_EQ(o->global_position(), (Vec2{180, 100}));
  EXPECT_TRUE(o->is_on_chair[3]);
  EXPECT_EQ(o->riding_chair(), 3);
  EXPECT_EQ(stats->sit[2], 3);
  EXPECT_EQ(o->PushAwayArea->pushingFactor, 10);
  // The chair's colour, not the chair type, picks the roll look.
  EXPECT_EQ(o->animationTree->current_state(), "RollYellow");
  step(2);
  EXPECT_FALSE(chair(3)->visible);
}

TEST_F(Seeking, WithNoChairInSightItWaitsWhereItStands) {
  start([](Content& c) {
    c.add_opponent(3, {60, 60});
    c.add_chair(0, {580, 300});  // far beyond its sight
  });
  allow_movement();
  step(60);
  OpponentBlendSpace* o = opponent(3);
  EXPECT_EQ(o->global_position(), (Vec2{60, 60}));
  EXPECT_EQ(o->velocity, Vec2{});
  EXPECT_EQ(o->state, OpponentBlendSpace::GETACHAIR);
}

TEST_F(Seeking, BeforeTheStartItStandsButMountsAChairRightBesideIt) {
  start([](Content& c) {
    c.add_opponent(3, {100, 100});
    c.add_opponent(4, {300, 100});
    // 10 px is inside the 14 px reach and 60 px is outside it, so without permission to move only
    // the first opponent gets seated.
    c.add_chair(0, {110, 100});  // 10 px from Opponent
    c.add_chair(1, {360, 100});  // 60 px from Opponent2
  });
  step(30);
  EXPECT_EQ(opponent(3)->state, OpponentBlendSpace::RACE);
  EXPECT_EQ(opponent(3)->global_position(), (Vec2{110, 100}));
  EXPECT_EQ(opponent(4)->state, OpponentBlendSpace::GETACHAIR);
  EXPECT_EQ(opponent(4)->global_position(), (Vec2{300, 100}));
}

TEST_F(Seeking, RefusesAChairAnotherRacersSeatAlreadyHolds) {
  start([](Content& c) {
    c.add_opponent(3, {100, 100});
    c.add_chair(2, {108, 100});
  });
  record_seats();
  // Written straight into the seat table with no signal, so the refusal can only come from reading
  // the table when the opponent tries to mount.
  stats->sit[0] = 2;  // player 1 sat down on chair 2 in this very step
  step(20);
  OpponentBlendSpace* o = opponent(3);
  EXPECT_TRUE(o->is_near_chair[2]);
  EXPECT_EQ(o->state, OpponentBlendSpace::GETACHAIR);
  EXPECT_TRUE(log.empty());
  stats->sit[0] = game::kOnFoot;
  // The opponent is still near the chair, so one step after the seat is freed is enough: the
  // attempt is repeated without a new approach.
  step();
  EXPECT_EQ(o->state, OpponentBlendSpace::RACE);
}

// The chair moved without a new announcement: the opponent still lands on the chair itself.
TEST_F(Seeking, MountsWhereTheChairStandsNotWhereItWasLastAnnounced) {
  start([](Content& c) {
    c.add_opponent(3, {100, 100});
    c.add_chair(1, {200, 200});
  });
  OpponentBlendSpace* o = opponent(3);
  EXPECT_EQ(o->chairPositions[1], (Vec2{200, 200}));
  // About 7 px from the opponent, hence within reach. The stored position stays at (200, 200),
  // which shows that the landing spot is read from the chair.
  chair(1)->set_global_position({106, 104});
  step(10);
  ASSERT_EQ(o->state, OpponentBlendSpace::RACE);
  EXPECT_EQ(o->global_position(), (Vec2{106, 104}));
  EXPECT_EQ(o->chairPositions[1], (Vec2{200, 200}));
}

TEST_F(Seeking, TurnsToTheNextChairWhenItsTargetIsTakenFirst) {
  start([](Content& c) {
    // Both chairs are 80 px away, in opposite directions.
    c.add_opponent(3, {100, 200});
    c.add_chair(4, {100, 120});
    c.add_chair(5, {100, 280});
  });
  allow_movement();
  step(2);
  // Someone takes chair 4: it leaves every zone.
  chair(4)->player_near[0] = true;
  stats->bus.seating.chairInUse.emit(4, 1);
  step(2);
  OpponentBlendSpace* o = opponent(3);
  EXPECT_EQ(o->chairDetectionZone->chair(4), nullptr);
  ASSERT_TRUE(step_until([&] { return o->state == OpponentBlendSpace::RACE; }, 600));
  EXPECT_TRUE(o->is_on_chair[5]);
}

// A body on the desk-chair layer that is no desk chair is never taken for one.
class NotAChair : public eng::StaticBody2D {
 public:
  using eng::StaticBody2D::StaticBody2D;
  // A plausible chair id: a zone that filed bodies by layer and id alone would show this one in
  // slot 2.
  int id = 2;
};

TEST_F(Seeking, TheZoneTakesOnlyDeskChairs) {
  start([](Content& c) {
    c.add_opponent(3, {100, 100});
    auto* fake = c.racers.add<NotAChair>("Fake");
    fake->position = {140, 100};
    fake->collision_layer = game::layers::kDeskChair;
    fake->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(3));
    c.add_chair(0, {100, 160});
  });
  step(2);
  const game::ChairDetectionZone* zone = opponent(3)->chairDetectionZone;
  EXPECT_EQ(zone->chair(2), nullptr);
  EXPECT_EQ(zone->chair(0), chair(0));
  // The ids on either side of 0 to 5 must give null, not read outside the slots.
  EXPECT_EQ(zone->chair(-1), nullptr);
  EXPECT_EQ(zone->chair(6), nullptr);
  // A chair that is freed leaves its slot.
  chair(0)->queue_free();
  // The freeing is deferred, so the slot is checked only after stepping.
  step(2);
  EXPECT_EQ(zone->chair(0), nullptr);
}

TEST_F(Seeking, NearnessAndSeatMessagesForOtherRacersChangeNothing) {
  start([](Content& c) { c.add_opponent(3, {100, 100}); });
  OpponentBlendSpace* o = opponent(3);
  // Right chair, wrong racer; the next call has the right racer but a chair number beyond 5.
  stats->bus.seating.nearChair.emit(1, 4);
  stats->bus.seating.nearChair.emit(7, 3);
  stats->bus.seating.sit.emit(1, 4);
  stats->bus.seating.sit.emit(10, 3);   // the couch
  stats->bus.seating.sit.emit(666, 3);  // on foot
  EXPECT_FALSE(o->is_near_chair[1]);
  EXPECT_FALSE(o->is_riding());
  EXPECT_EQ(o->state, OpponentBlendSpace::GETACHAIR);
  // The counterpart to the ignored messages: the same chair with the opponent's own id sets the
  // flag at once, with no step in between.
  stats->bus.seating.nearChair.emit(1, 3);
  EXPECT_TRUE(o->is_near_chair[1]);
  stats->bus.seating.awayFromChair.emit(1, 3);
  EXPECT_FALSE(o->is_near_chair[1]);
}

}  // namespace
