/*
 * Checks how an opponent answers surfaces, pickups, the slipstream, pushes, fear and its own
 * finish. Many tests seat opponent 3 with seated(), then emit bus messages or write a pickup's
 * fields by hand and read back speeds, flags and bubbles; others let it ride a race line and meet
 * the real objects. Several effects write the same speed fields, so the order in which they start
 * and end is often the point of a test. Time moves through step and step_until, at 60 steps a
 * second.
 */
#include <gtest/gtest.h>

#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/items/collectible.h"
#include "game/level/props/floor_hazards.h"
#include "game/state/bus/race.h"
#include "game/state/bus/racers.h"
#include "game/state/bus/surfaces.h"
#include "opponent_fixture.h"

namespace {

using eng::Vec2;
using game::OpponentBlendSpace;
using opponent_room::Content;
using opponent_room::Room;

// What the pickups of the track write on any racer body that touches them.
void take_turbo_sneakers(game::RacerBody& r, double turboTime = 3.0) {
  // One and a half times the plain speeds: 60 becomes 90 and 90 becomes 135.
  r.MAX_SPEED = 90;
  r.ROLL_SPEED = 135;
  r.turboFX->show();
  r.turboFX->play();
  r.turboTimer->start(turboTime);
  // A slipstream boost turns turbo on too, so turbo alone does not tell that sneakers are worn.
  r.turbo = true;
  r.turbosneakers = true;
}

void take_wheel_shield(game::RacerBody& r, double turboTime = 3.0) {
  // The speeds are written outright, whatever they were: a rider slowed to 30 by a carpet goes
  // back to 90, and one with turbo gets 135.
  r.MAX_SPEED = r.turbo ? 90 : 60;
  r.ROLL_SPEED = r.turbo ? 135 : 90;
  r.ACCELERATION = 400;
  r.ROLL_FRICTION = 150;
  r.tiresFX->show();
  r.tiresFX->play();
  r.tiresTimer->start(turboTime);
  r.tires = true;
}

constexpr int kChair = 2;

// Opponent 3 seated on chair 2 and standing still (no race line); opponent 4 on foot.
class Reactions : public Room {
 protected:
  void SetUp() override {
    Room::SetUp();
    stats->chooseSameChars = true;
    stats->chairType[2] = 2;  // Home_Racer: water acceleration 100
  }
  OpponentBlendSpace* seated(std::function<void(Content&)> more = {}) {
    // The fixture keeps the fill for restarts after this call has returned, so more is captured by
    // copy. Chair 2 stands 6 px from opponent 3, which takes it within a few steps, while opponent
    // 4 is far out of reach and stays on foot.
    start([more](Content& c) {
      c.add_opponent(3, {100, 100});
      c.add_opponent(4, {400, 300});
      c.add_chair(kChair, {106, 100});
      if (more) more(c);
    });
    // An ASSERT cannot be used in a function that returns a value, so a failed wait is recorded
    // and the test runs on.
    EXPECT_TRUE(step_until([this] { return opponent(3)->is_riding(); }, 5));
    return opponent(3);
  }
};

TEST_F(Reactions, CarpetsSlowTheRiderAndTurboSoftensThem) {
  OpponentBlendSpace* o = seated();
  game::Bus& bus = stats->bus;
  bus.surfaces.chairOnCarpet.emit(kChair, 3);
  EXPECT_EQ(o->ROLL_SPEED, 30);
  EXPECT_TRUE(o->isOnCarpet);
  EXPECT_TRUE(o->annoyed_bubble->visible);
  EXPECT_TRUE(o->annoyed_bubble->is_playing());
  bus.surfaces.chairLeftCarpet.emit(kChair, 3);
  EXPECT_EQ(o->ROLL_SPEED, 90);
  EXPECT_FALSE(o->isOnCarpet);
  EXPECT_FALSE(o->annoyed_bubble->visible);

  // Just the flag is set, with no timer or sneakers, so the carpet's speeds must follow from turbo
  // itself: 75 instead of 30 on the carpet and 135 instead of 90 off it.
  o->turbo = true;
  bus.surfaces.chairOnCarpet.emit(kChair, 3);
  EXPECT_EQ(o->ROLL_SPEED, 75);
  bus.surfaces.chairLeftCarpet.emit(kChair, 3);
  EXPECT_EQ(o->ROLL_SPEED, 135);
}

TEST_F(Reactions, SurfacesIgnoreOtherRacersOtherChairsAndRacersOnFoot) {
  OpponentBlendSpace* o = seated();
  OpponentBlendSpace* walker = opponent(4);
  game::Bus& bus = stats->bus;
  // Each of the four messages fits opponent 3 in one half, the chair or the racer, and not in the
  // other. A handler that compared just one of the two would react here.
  bus.surfaces.chairOnCarpet.emit(kChair, 4);  // opponent 4 is on foot: it rides no chair 2
  bus.surfaces.chairOnCarpet.emit(kChair + 1, 3);
  bus.surfaces.chairOnWater.emit(kChair + 1, 3);
  bus.surfaces.chairOnWater.emit(kChair, 5);
  EXPECT_EQ(o->ROLL_SPEED, 90);
  EXPECT_FALSE(o->isOnWater);
  EXPECT_FALSE(o->isOnCarpet);
  EXPECT_EQ(walker->ROLL_SPEED, 90);
  EXPECT_FALSE(walker->isOnCarpet);
}

TEST_F(Reactions, WaterTakesTheGripAndGivesItBackOnTheWayOut) {
  OpponentBlendSpace* o = seated();
  game::Bus& bus = stats->bus;
  bus.surfaces.chairOnWater.emit(kChair, 3);
  EXPECT_EQ(o->ACCELERATION, 100);
  EXPECT_EQ(o->ROLL_FRICTION, 50);
  EXPECT_TRUE(o->isOnWater);
  EXPECT_TRUE(o->annoyed_bubble->visible);
  // Every rolling step now takes the water base: 100 below 50 px/s.
  o->roll_towards_point({300, 100}, kChair, 1.0 / 60);
  // Rolling sets ACCELERATION anew, so this shows that the water's value survives a step and is
  // not just what the message left behind.
  EXPECT_EQ(o->ACCELERATION, 100);
  bus.surfaces.chairLeftWater.emit(kChair, 3);
  EXPECT_EQ(o->ACCELERATION, 400);
  EXPECT_EQ(o->ROLL_FRICTION, 20);
  EXPECT_FALSE(o->isOnWater);
  EXPECT_FALSE(o->annoyed_bubble->visible);
}

TEST_F(Reactions, TurboSneakersRunOutBackToTheSurfacesSpeed) {
  OpponentBlendSpace* o = seated();
  take_turbo_sneakers(*o, 0.5);
  stats->bus.surfaces.chairOnCarpet.emit(kChair, 3);
  EXPECT_EQ(o->ROLL_SPEED, 75);
  // 0.5 s is 30 steps; the extra one makes sure that the timer has run out.
  step(31);
  EXPECT_FALSE(o->turbo);
  EXPECT_FALSE(o->turbosneakers);
  // The opponent is still on the carpet, so the speed falls from 75 to the carpet's 30 and not to
  // the plain 90.
  EXPECT_EQ(o->ROLL_SPEED, 30);
  EXPECT_EQ(o->MAX_SPEED, 60);
  // The flame is put away by the end of its animation. Calling the handler directly keeps the
  // check independent of how long that animation runs.
  o->_on_turbo_animation_finished();
  EXPECT_FALSE(o->turboFX->visible);
}

TEST_F(Reactions, TheWheelShieldResetsTheCarpetSpeedAndLeavesItsCoastingRateBehind) {
  OpponentBlendSpace* o = seated();
  stats->bus.surfaces.chairOnCarpet.emit(kChair, 3);
  take_wheel_shield(*o, 0.5);
  EXPECT_EQ(o->ROLL_SPEED, 90);  // still on the carpet
  step(31);
  EXPECT_FALSE(o->tires);
  EXPECT_FALSE(o->tiresFX->visible);
  EXPECT_EQ(o->ROLL_FRICTION, 150);
  // Only a puddle's exit sets it back.
  stats->bus.surfaces.chairLeftWater.emit(kChair, 3);
  // No puddle was entered in this test: the exit message restores the rate without an entry before
  // it.
  EXPECT_EQ(o->ROLL_FRICTION, 20);
}

// The charge and boost waits of the scene: 1.5 s and 2 s.
TEST_F(Reactions, RidingInAStreamChargesThenBoostsAndSharesTheSpeedWithTurboSneakers) {
  OpponentBlendSpace* o = seated();
  game::Bus& bus = stats->bus;
  bus.racers.slipstream.emit(true, 3);
  // slipstreamMode goes from 0 (no stream) to 1 (charging) to 2 (boosting) and back to 0.
  EXPECT_EQ(o->slipstreamMode, 1);
  EXPECT_TRUE(o->slipstreamAnim->visible);
  // Leaving before the charge is complete ends it at once.
  step(30);
  bus.racers.slipstream.emit(false, 3);
  EXPECT_EQ(o->slipstreamMode, 0);
  EXPECT_FALSE(o->slipstreamAnim->visible);
  EXPECT_EQ(o->slipstreamCurrentAnim, -1);
  // With the 30 steps before, this passes the 90 steps of a full charge, so a charge that was
  // still running would have become a boost by now.
  step(90);
  EXPECT_EQ(o->ROLL_SPEED, 90);

  bus.racers.slipstream.emit(true, 3);
  bus.racers.slipstream.emit(true, 3);  // a repeated message changes nothing
  step(91);
  EXPECT_EQ(o->slipstreamMode, 2);
  EXPECT_EQ(o->ROLL_SPEED, 135);
  EXPECT_TRUE(o->turbo);
  EXPECT_FALSE(o->slipstreamAnim->visible);
  EXPECT_TRUE(o->slipstreamAnim_speed->visible);
  bus.racers.slipstream.emit(false, 3);  // out of the stream while boosting: the boost runs on
  EXPECT_EQ(o->slipstreamMode, 2);

  // Sneakers taken and run out during the boost leave the boost's speed.
  take_turbo_sneakers(*o, 0.5);
  // The sneakers last 30 steps and the boost 120, so they end well inside it. MAX_SPEED drops back
  // to 60, but ROLL_SPEED and turbo now belong to the boost and stay.
  step(31);
  EXPECT_EQ(o->ROLL_SPEED, 135);
  EXPECT_TRUE(o->turbo);
  EXPECT_EQ(o->MAX_SPEED, 60);
  ASSERT_TRUE(step_until([&] { return o->slipstreamMode == 0; }, 120));
  EXPECT_EQ(o->ROLL_SPEED, 90);
  EXPECT_FALSE(o->turbo);
  EXPECT_FALSE(o->slipstreamAnim_speed->visible);

  // A boost that ends while the sneakers run leaves their speed; their end sets it back.
  bus.racers.slipstream.emit(true, 3);
  step(91);
  take_turbo_sneakers(*o, 3.0);
  // Now the sneakers outlast the boost: they run 180 steps from here and the boost at most 120,
  // which leaves about 60 steps of turbo after it.
  ASSERT_TRUE(step_until([&] { return o->slipstreamMode == 0; }, 130));
  EXPECT_EQ(o->ROLL_SPEED, 135);
  EXPECT_TRUE(o->turbo);
  step(180);
  EXPECT_EQ(o->ROLL_SPEED, 90);
  EXPECT_FALSE(o->turbo);
}

TEST_F(Reactions, AnOpponentOnFootChargesToo) {
  seated();
  OpponentBlendSpace* walker = opponent(4);
  stats->bus.racers.slipstream.emit(true, 4);
  // The 90 steps of the charge and one more. The boost raises ROLL_SPEED although this racer sits
  // on no chair.
  step(91);
  EXPECT_EQ(walker->slipstreamMode, 2);
  EXPECT_EQ(walker->ROLL_SPEED, 135);
}

TEST_F(Reactions, SlipstreamLooksPlayOncePerLookAndTheUpLookIsDrawnBehind) {
  OpponentBlendSpace* o = seated();
  o->play_slipstream_left();  // mode 0: nothing
  EXPECT_EQ(o->slipstreamCurrentAnim, -1);
  stats->bus.racers.slipstream.emit(true, 3);
  o->play_slipstream_left();
  EXPECT_EQ(o->slipstreamCurrentAnim, 1);
  EXPECT_EQ(o->slipstreamAnim->animation(), "before_left");
  EXPECT_FALSE(o->slipstreamAnim->show_behind_parent);
  step(3);
  const int frame = o->slipstreamAnim->frame();
  // Starting the animation over would set the frame back to 0, so an unchanged frame shows that
  // the call was ignored.
  o->play_slipstream_left();  // the same look goes on
  EXPECT_EQ(o->slipstreamAnim->frame(), frame);
  o->play_slipstream_up();
  EXPECT_EQ(o->slipstreamCurrentAnim, 3);
  EXPECT_TRUE(o->slipstreamAnim->show_behind_parent);
  step(91);
  o->play_slipstream_right();
  // The charging looks are 1 for left, 2 for right and 3 for up; the boost has its own numbers, 6
  // for right, and its own sprite, slipstreamAnim_speed.
  EXPECT_EQ(o->slipstreamCurrentAnim, 6);
  EXPECT_EQ(o->slipstreamAnim_speed->animation(), "right");
}

// Opponent 3 rides a line to the right past opponent 4, who stands on it.
TEST_F(Reactions, AFastRidersStreamAnnouncesTheRacersInItButNeverItself) {
  // Connected before the room starts, so that messages from the first steps are recorded as well.
  std::vector<std::pair<bool, int>> streams;
  stats->bus.racers.slipstream.connect_forever(
      [&](bool in, int id) { streams.emplace_back(in, id); });
  start([](Content& c) {
    eng::Path2D* line = c.add_line("Line", {{100, 200}, {600, 200}}, true);
    c.add_opponent(3, {40, 200}, line);
    // 130 px below the line, out of the stream until the test moves it. That is why the list must
    // still be empty once the rider is past x = 200.
    c.add_opponent(4, {300, 330});
    c.add_chair(0, {46, 200});
  });
  allow_movement();
  OpponentBlendSpace* o = opponent(3);
  ASSERT_TRUE(step_until([&] { return o->global_position().x > 200; }, 400));
  EXPECT_FALSE(o->slipstreamShape->is_disabled());
  EXPECT_TRUE(streams.empty());
  // The walker steps in right behind it.
  opponent(4)->set_global_position(o->global_position() - Vec2{20, 0});
  step(3);
  ASSERT_FALSE(streams.empty());
  EXPECT_EQ(streams.front(), std::make_pair(true, 4));
  for (const auto& s : streams)
    EXPECT_NE(s.second, 3);
}

TEST_F(Reactions, FearShowsTheBubbleAndNoFearPutsItAway) {
  OpponentBlendSpace* o = seated();
  // Shown first, so that fear has a bubble to replace.
  o->smile_bubble->show();
  o->fear();
  EXPECT_TRUE(o->fear_bubble->visible);
  EXPECT_TRUE(o->fear_bubble->is_playing());
  EXPECT_FALSE(o->smile_bubble->visible);
  o->noFear();
  EXPECT_FALSE(o->fear_bubble->visible);
  EXPECT_FALSE(o->fear_bubble->is_playing());
  // Rewound, so that the next fear plays from its first frame.
  EXPECT_EQ(o->fear_bubble->frame(), 0);
}

TEST_F(Reactions, InTheSecretSeasonAPushShowsLoveUntilASecondAfterContact) {
  stats->seasonEvent = game::Season::Secret;
  start([](Content& c) {
    c.add_opponent(3, {100, 100});
    c.add_opponent(4, {106, 100});
  });
  OpponentBlendSpace* a = opponent(3);
  OpponentBlendSpace* b = opponent(4);
  step(3);
  EXPECT_TRUE(a->love_bubble->visible);
  // Pushed apart on foot, each away from the other.
  EXPECT_LT(a->global_position().x, 100);
  EXPECT_GT(b->global_position().x, 106);
  // 200 px away ends the contact, and the second starts to count: after 30 steps the bubble is
  // still up, after 70 it is gone.
  a->set_global_position({100, 300});
  step(30);
  EXPECT_TRUE(a->love_bubble->visible);
  step(40);
  EXPECT_FALSE(a->love_bubble->visible);
}

// The track's own carpet and pickups on the line of a riding opponent.
TEST_F(Reactions, TheTracksCarpetAndPickupsActOnARidingOpponent) {
  // The objects lie in riding order at x = 200, 300 and 420, so each wait below meets the next
  // one. From sneakers to shield is 120 px, under a second at 135 px/s, so the 3 s turbo still
  // runs when the shield is taken.
  start([](Content& c) {
    eng::Path2D* line = c.add_line("Line", {{100, 200}, {600, 200}}, true);
    c.add_opponent(3, {40, 200}, line);
    c.add_chair(kChair, {46, 200});
    auto carpet = game::make_carpet(eng::Shape::rectangle({20, 30}));
    carpet->position = {200, 200};
    c.room.add_child(std::move(carpet));
    auto sneakers = game::make_collectible(2);
    sneakers->position = {300, 200};
    c.room.add_child(std::move(sneakers));
    auto shield = game::make_collectible(3);
    shield->position = {420, 200};
    c.room.add_child(std::move(shield));
  });
  allow_movement();
  OpponentBlendSpace* o = opponent(3);
  ASSERT_TRUE(step_until([&] { return o->isOnCarpet; }, 300));
  EXPECT_EQ(o->ROLL_SPEED, 30);
  ASSERT_TRUE(step_until([&] { return !o->isOnCarpet; }, 300));
  EXPECT_EQ(o->ROLL_SPEED, 90);
  ASSERT_TRUE(step_until([&] { return o->turbosneakers; }, 300));
  EXPECT_EQ(o->ROLL_SPEED, 135);
  EXPECT_TRUE(o->turboFX->visible);
  EXPECT_FALSE(o->turboTimer->is_stopped());
  ASSERT_TRUE(step_until([&] { return o->tires; }, 300));
  EXPECT_EQ(o->ROLL_FRICTION, 150);
  EXPECT_EQ(o->ROLL_SPEED, 135);  // the shield keeps the turbo's speed
  ASSERT_TRUE(step_until([&] { return !o->turbo; }, 300));
  EXPECT_EQ(o->ROLL_SPEED, 90);
  EXPECT_EQ(o->MAX_SPEED, 60);
}

class FinishLine : public Reactions {
 protected:
  OpponentBlendSpace* riding() {
    start([](Content& c) {
      eng::Path2D* line = c.add_line("Line", {{100, 200}, {600, 200}}, true);
      c.add_opponent(3, {40, 200}, line);
      c.add_chair(0, {46, 200});
    });
    allow_movement();
    OpponentBlendSpace* o = opponent(3);
    // 400 px of line remain beyond this point, enough for the rider to keep rolling through the
    // steps the tests add.
    EXPECT_TRUE(step_until([&] { return o->global_position().x > 200; }, 400));
    return o;
  }
};

TEST_F(FinishLine, TheRollAnimationsAskForTheSlipstreamLookOfTheirFacing) {
  OpponentBlendSpace* o = riding();
  EXPECT_EQ(o->slipstreamCurrentAnim, -1);
  stats->bus.racers.slipstream.emit(true, 3);
  // No test code calls a play_slipstream method here; the look has to come from the roll animation
  // of a rider facing right.
  step(12);  // a roll loop lasts 1/3 s
  EXPECT_EQ(o->slipstreamCurrentAnim, 2);
  EXPECT_EQ(o->slipstreamAnim->animation(), "before_right");
  EXPECT_TRUE(o->slipstreamAnim->is_playing());
  // The turbo flame of a pickup plays once and hides itself.
  take_turbo_sneakers(*o);
  step(60);
  // One second in, the flame is over while the sneakers still have two seconds to run.
  EXPECT_FALSE(o->turboFX->visible);
  EXPECT_TRUE(o->turbo);
}

TEST_F(FinishLine, AFinishedOpponentRollsOnForHalfASecondThenStopsForGood) {
  OpponentBlendSpace* o = riding();
  stats->bus.race.finish.emit(4);  // someone else's finish
  stats->bus.race.finish.emit(3);
  // One step short of the 30 that make half a second: the rider must still be rolling, and the
  // single step below must stop it.
  step(29);
  EXPECT_TRUE(o->is_riding());
  EXPECT_GT(o->velocity.x, 50);
  // The array counts from 0, so racer 3 is at index 2.
  EXPECT_TRUE(stats->allow_movement[2]);
  step();
  EXPECT_FALSE(o->is_riding());
  EXPECT_EQ(o->velocity, Vec2{});
  EXPECT_FALSE(stats->allow_movement[2]);
  EXPECT_EQ(o->animationTree->current_state(), "Idle");
  EXPECT_EQ(o->state, OpponentBlendSpace::RACE);
  // No chairUnused: the chair stays hidden; the seat code keeps the chair.
  EXPECT_FALSE(chair(0)->visible);
  // This 0 is the id of the chair placed by riding(), so the racer is still noted as seated.
  EXPECT_EQ(stats->sit[2], 0);
  const Vec2 at = o->global_position();
  step(60);
  EXPECT_EQ(o->global_position(), at);
}

TEST_F(FinishLine, ARestartInsideTheHalfSecondNeverReachesTheOldOpponent) {
  // The returned pointer is dropped on purpose: the reload replaces that opponent, and the new one
  // is looked up by id at the end.
  riding();
  stats->bus.race.finish.emit(3);
  step(10);
  tree.reload_current_scene();
  step();
  allow_movement();
  // With the 10 steps before the reload and the one after it, this goes past the 30 at which the
  // old finish was due, so a late stop would show in the checks below.
  step(40);
  EXPECT_TRUE(stats->allow_movement[2]);
  ASSERT_NE(opponent(3), nullptr);
  EXPECT_TRUE(opponent(3)->is_riding());
}

}  // namespace
