#include <gtest/gtest.h>

#include "engine/anim/animation_tree.h"
#include "engine/core/timer.h"
#include "game/enemies/push_away_area.h"
#include "game/state/bus/direction.h"
#include "opponent_fixture.h"

namespace {

using eng::Vec2;
using game::OpponentBlendSpace;
using opponent_room::Content;
using opponent_room::Room;

// Three straight race lines, one per difficulty, and an opponent that mounts chair 0 at once
// at the left end of the room.
class Steering : public Room {
 protected:
  static constexpr double kEasyY = 80, kNormalY = 180, kHardY = 280;

  void start_on_lines(bool normal_empty = false) {
    start([normal_empty](Content& c) {
      eng::Path2D* easy = c.add_line("RaceLineEasy", {{100, kEasyY}, {600, kEasyY}}, true);
      eng::Path2D* normal =
          normal_empty ? c.add_line("RaceLineNormal", {}, true)
                       : c.add_line("RaceLineNormal", {{100, kNormalY}, {600, kNormalY}}, true);
      eng::Path2D* hard = c.add_line("RaceLineHard", {{100, kHardY}, {600, kHardY}}, true);
      OpponentBlendSpace* o = c.add_opponent(3, {40, 180});
      o->raceLineEasy = easy;
      o->raceLineNormal = normal;
      o->raceLineHard = hard;
      c.add_chair(0, {46, 180});
    });
    ASSERT_TRUE(step_until([this] { return opponent(3)->state == OpponentBlendSpace::RACE; }, 5));
  }
  void set_difficulty(int d) { stats->set_setting(game::save_keys::kDifficulty, d); }
};

TEST_F(Steering, EachDifficultyRidesItsLineAtItsSpeed) {
  struct Case {
    int difficulty;
    int chair_type;
    double line_y;
    double speed;
  };
  const Case cases[] = {
      {0, 0, kEasyY, 75}, {1, 0, kEasyY, 85}, {2, 0, kNormalY, 90},
      {3, 0, kHardY, 93}, {1, 2, kEasyY, 92},  // the racer chair: 90 − 5 + 7
      {7, 0, kEasyY, 85},                      // an unknown difficulty counts as easy
  };
  stats->chooseSameChars = true;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.difficulty * 10 + k.chair_type);
    set_difficulty(k.difficulty);
    stats->chairType[2] = k.chair_type;
    if (scene()) {
      tree.reload_current_scene();
      step();
    } else {
      start_on_lines();
    }
    OpponentBlendSpace* o = opponent(3);
    ASSERT_TRUE(step_until([&] { return opponent(3)->is_riding(); }, 5));
    o = opponent(3);
    ASSERT_EQ(o->racePoints.front(), (Vec2{100, k.line_y}));
    allow_movement();
    // Along the line to the right, well before its far end.
    ASSERT_TRUE(step_until([&] { return o->racePointsIndex > 20; }, 300));
    step(60);
    EXPECT_NEAR(o->global_position().y, k.line_y, 2.0);
    EXPECT_NEAR(o->velocity.x, k.speed, 0.5);
    EXPECT_DOUBLE_EQ(o->rollSpeed, k.speed);
    EXPECT_EQ(o->animationTree->current_state(), "Roll");
    allow_movement(false);
  }
}

TEST_F(Steering, AnEmptyLineFallsBackToTheEasyLine) {
  set_difficulty(2);
  start_on_lines(true);
  EXPECT_EQ(opponent(3)->racePoints.front(), (Vec2{100, kEasyY}));
}

TEST_F(Steering, WithNoLineAtAllItSitsStillOnItsChair) {
  start([](Content& c) {
    c.add_opponent(3, {40, 180});
    c.add_chair(0, {46, 180});
  });
  allow_movement();
  step(120);
  OpponentBlendSpace* o = opponent(3);
  EXPECT_TRUE(o->is_riding());
  EXPECT_EQ(o->global_position(), (Vec2{46, 180}));
  EXPECT_TRUE(o->racePoints.empty());
}

TEST_F(Steering, TheTargetStepsOnePointPerStepAndWrapsAfterTheLast) {
  start([](Content& c) {
    eng::Path2D* loop = c.add_line("Loop", {{100, 100}, {300, 100}, {300, 250}, {100, 250}});
    c.add_opponent(3, {94, 100}, loop);
    c.add_chair(0, {100, 100});
  });
  allow_movement();
  OpponentBlendSpace* o = opponent(3);
  const int n = int(o->racePoints.size());
  ASSERT_GT(n, 42);
  int last = o->racePointsIndex, wraps = 0;
  for (int i = 0; i < 60 * 12 && wraps == 0; ++i) {
    step();
    const int now = o->racePointsIndex;
    if (now < last) {
      ++wraps;
      EXPECT_EQ(last, n - 1);
      EXPECT_EQ(now, 0);
    } else {
      EXPECT_LE(now - last, 1);
    }
    last = now;
  }
  EXPECT_EQ(wraps, 1);
  // It kept to the loop all the way round.
  EXPECT_LT(o->global_position().distance_to(o->racePoints.front()), 30);
}

// A wall stands between the chair and the line's first point.
TEST_F(Steering, AnOpponentBlockedAfterMountingIsPutOntoTheNextPointOnlyOnceItMayMove) {
  start([](Content& c) {
    c.add_wall({100, 180}, {8, 60});
    eng::Path2D* line = c.add_line("Line", {{200, 180}, {600, 180}}, true);
    c.add_opponent(3, {40, 180}, line);
    c.add_chair(0, {46, 180});
  });
  OpponentBlendSpace* o = opponent(3);
  step(300);  // the countdown: it rolls into the wall but is never reset
  EXPECT_TRUE(o->StuckTimer->is_stopped());
  EXPECT_EQ(o->racePointsIndex, 0);
  EXPECT_LT(o->global_position().x, 100);

  allow_movement();
  step(100);
  // Held again for a while: the count starts over instead of resetting it.
  allow_movement(false);
  step(300);
  EXPECT_FALSE(o->StuckTimer->is_stopped());
  EXPECT_EQ(o->racePointsIndex, 0);
  EXPECT_FALSE(o->reset_position);

  allow_movement();
  step(10);
  EXPECT_EQ(o->racePointsIndex, 0);
  ASSERT_TRUE(step_until([&] { return o->racePointsIndex == 1; }, 180));
  EXPECT_EQ(o->global_position(), o->racePoints[1]);
  EXPECT_FALSE(o->reset_position);
  EXPECT_FALSE(o->StuckTimer->is_stopped());
}

TEST_F(Steering, TheWaypointSearchLooksOnlyBackAndWithinItsWindow) {
  start([](Content& c) { c.add_opponent(3, {100, 100}); });
  OpponentBlendSpace* o = opponent(3);
  // Points 0-3 lie where the opponent stands, points 4-59 all on one far spot.
  std::vector<Vec2> points(60, Vec2{600, 300});
  for (size_t k = 0; k < 4; ++k)
    points[k] = {100.0 + double(k), 100};
  struct Case {
    int index;
    int expected;
  };
  const Case cases[] = {
      {30, 30},  // window 9..29: nothing nearer than the target
      {10, 3},   // near the start the window reaches back to point 0
      {45, 3},   // near the end (above 60 - 21) too
      {0, 0},    // nothing lies behind point 0
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.index);
    o->racePoints = points;
    o->racePointsIndex = k.index;
    o->target = points[size_t(k.index)];
    o->lookingUpWaypoints = true;
    o->StuckTimer->stop();
    o->find_nearest_waypoint();
    EXPECT_EQ(o->racePointsIndex, k.expected);
    EXPECT_EQ(o->target, points[size_t(k.expected)]);
    EXPECT_FALSE(o->lookingUpWaypoints);
    EXPECT_FALSE(o->StuckTimer->is_stopped());
  }
  // Not the nearest: the highest index nearer than the target wins.
  o->racePoints = {{100, 100}, {140, 100}, {170, 100}, {300, 100}};
  o->racePointsIndex = 3;
  o->target = o->racePoints[3];
  o->find_nearest_waypoint();
  EXPECT_EQ(o->racePointsIndex, 2);
}

TEST_F(Steering, TheFirstTwoLetRollZonesAreOnlyCountedAndTheFlagClearsOnExitOrTimeout) {
  start([](Content& c) { c.add_opponent(3, {100, 100}); });
  OpponentBlendSpace* o = opponent(3);
  game::Bus& bus = stats->bus;
  bus.direction.let_roll.emit(true, 3);
  bus.direction.let_roll.emit(false, 3);
  bus.direction.let_roll.emit(true, 3);
  EXPECT_FALSE(o->letRoll);
  EXPECT_EQ(o->letRollCounter, 3);
  EXPECT_TRUE(o->LetRollTimer->is_stopped());
  bus.direction.let_roll.emit(true, 4);  // another opponent's zone
  EXPECT_FALSE(o->letRoll);
  bus.direction.let_roll.emit(true, 3);
  EXPECT_TRUE(o->letRoll);
  EXPECT_FALSE(o->LetRollTimer->is_stopped());
  bus.direction.let_roll.emit(false, 3);
  EXPECT_FALSE(o->letRoll);
  EXPECT_TRUE(o->LetRollTimer->is_stopped());
  // The count is never set back: every later entry lets it roll, until the timer ends it.
  bus.direction.let_roll.emit(true, 3);
  EXPECT_TRUE(o->letRoll);
  EXPECT_TRUE(step_until([&] { return !o->letRoll; }, 120));
  EXPECT_EQ(o->letRollCounter, 3);
}

TEST_F(Steering, LettingRollHoldsThePlaceAndEasesTheVelocity) {
  start([](Content& c) {
    eng::Path2D* line = c.add_line("Line", {{100, 180}, {600, 180}}, true);
    c.add_opponent(3, {40, 180}, line);
    c.add_chair(0, {46, 180});
  });
  allow_movement();
  OpponentBlendSpace* o = opponent(3);
  ASSERT_TRUE(step_until([&] { return o->racePointsIndex > 30; }, 400));
  const double speed = o->velocity.x;
  ASSERT_NEAR(speed, 85, 0.5);
  for (int i = 0; i < 3; ++i)
    stats->bus.direction.let_roll.emit(true, 3);
  ASSERT_TRUE(o->letRoll);
  const Vec2 at = o->global_position();
  const int index = o->racePointsIndex;
  step(12);
  EXPECT_EQ(o->global_position(), at);
  EXPECT_EQ(o->racePointsIndex, index);
  // 20 px/s² of coasting on the regular chair, toward a fifth of the rolling speed.
  EXPECT_NEAR(o->velocity.x, speed - 12 * 20.0 / 60.0, 1e-6);
  // A stuck reset also ends it.
  o->reset_position = true;
  step();
  EXPECT_FALSE(o->letRoll);
  EXPECT_EQ(o->racePointsIndex, index + 1);
}

// Opponent 4 stands on foot on the line of opponent 3, who rides into it.
TEST_F(Steering, APushWhileSeatedRestartsTheStuckCountAndOnceRetargetingLooksBack) {
  start([](Content& c) {
    eng::Path2D* line = c.add_line("Line", {{100, 200}, {600, 200}}, true);
    c.add_opponent(3, {40, 200}, line);
    c.add_opponent(4, {500, 330});
    c.add_chair(0, {46, 200});
  });
  allow_movement();
  OpponentBlendSpace* o = opponent(3);
  ASSERT_TRUE(step_until([&] { return o->is_riding(); }, 5));
  // The retarget wait of the scene is 2 s after mounting.
  EXPECT_FALSE(o->retargeting);
  ASSERT_TRUE(step_until([&] { return o->retargeting; }, 125));
  ASSERT_FALSE(o->lookingUpWaypoints);
  const int index = o->racePointsIndex;
  // Pushed back onto points already passed.
  opponent(4)->set_global_position(o->global_position() + Vec2{4, 0});
  ASSERT_TRUE(step_until([&] { return o->PushAwayArea->is_colliding(); }, 3));
  step();
  EXPECT_TRUE(o->lookingUpWaypoints);
  EXPECT_FALSE(o->RetargetStartTimer->is_stopped());
  EXPECT_GT(o->StuckTimer->time_left(), 2.9);
  o->set_global_position(o->racePoints[size_t(index - 10)] + Vec2{0, 2});
  opponent(4)->set_global_position({500, 330});
  const int before = o->racePointsIndex;
  ASSERT_TRUE(step_until([&] { return !o->lookingUpWaypoints; }, 20));
  // The highest point nearer than the old target: one back, not the nearest.
  EXPECT_EQ(o->racePointsIndex, before - 1);
}

}  // namespace
