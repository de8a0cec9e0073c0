/*
 * Checks how carpet, water, oil, turbo sneakers, the wheel shield and the slipstream change a
 * racer's handling, alone and on top of one another. A table of event sequences is played without
 * waiting, by sending bus messages and calling timer handlers directly. The other tests let the
 * timers run by stepping the arena at 60 steps a second. The surface messages name a chair and a
 * racer, and take effect only when that racer is riding that chair.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena.h"
#include "engine/anim/animated_sprite2d.h"
#include "engine/core/timer.h"
#include "game/items/collectible.h"
#include "game/sounds/one_shot_sound.h"
#include "game/sounds/stream_player.h"
#include "game/state/bus/energy.h"
#include "game/state/bus/haptics.h"
#include "game/state/bus/racers.h"
#include "game/state/bus/surfaces.h"

namespace {

using arena::Arena;
using game::Player;

// What happens to a riding racer, in order, and where its handling ends up.
enum class Ev {
  CarpetIn,
  CarpetOut,
  WaterIn,
  WaterOut,
  SneakersOn,
  SneakersEnd,
  ShieldOn,
  ShieldEnd,
  BoostStart,  // a slipstream charge completes
  // Ends the boost's speed by way of the speed timer's handler.
  BoostEnd,
  EnergyBack,  // a drink's energy_not_zero
  // The one event that lets time pass. The others take effect at once, between two steps.
  SteerRight,  // one rolling step with input, slow
};

// One row: the events in order, then the handling expected after the last of them. With nothing
// active a racer has roll 90, walk 60, acceleration 400 and friction 150.
struct SurfaceCase {
  const char* name;
  std::vector<Ev> events;
  // Compared with ROLL_SPEED, MAX_SPEED, ACCELERATION and ROLL_FRICTION, in that order.
  double roll, walk, accel, friction;
  bool turbo;
  // Whether the annoyed bubble shows at the end. It does not always match the handling: leaving
  // water while on a carpet hides the bubble, though the roll speed stays at 30.
  bool annoyed;
};

// clang-format off
const SurfaceCase kSurfaceCases[] = {
    {"CarpetWithTurbo",          {Ev::SneakersOn, Ev::CarpetIn},                    75,  90, 400, 150, true,  true},
    {"OffTheCarpetWithTurbo",    {Ev::SneakersOn, Ev::CarpetIn, Ev::CarpetOut},     135, 90, 400, 150, true,  false},
    {"SneakersEndOnTheCarpet",   {Ev::SneakersOn, Ev::CarpetIn, Ev::SneakersEnd},   30,  60, 400, 150, false, true},
    {"CarpetBeforeTheSneakers",  {Ev::CarpetIn, Ev::SneakersOn},                    135, 90, 400, 150, true,  true},
    {"SneakersEndDuringABoost",  {Ev::BoostStart, Ev::SneakersOn, Ev::SneakersEnd}, 135, 60, 400, 150, true,  false},
    {"BoostEndsAfterSneakers",   {Ev::BoostStart, Ev::SneakersOn, Ev::SneakersEnd, Ev::BoostEnd},
                                                                                    90,  60, 400, 150, false, false},
    {"BoostEndsOnTheCarpet",     {Ev::CarpetIn, Ev::BoostStart, Ev::BoostEnd},      30,  60, 400, 150, false, true},
    {"BoostEndsWhileSneakersRun",{Ev::SneakersOn, Ev::BoostStart, Ev::BoostEnd},    135, 90, 400, 150, true,  false},
    {"CarpetDuringABoost",       {Ev::BoostStart, Ev::CarpetIn},                    75,  60, 400, 150, true,  true},
    {"ShieldInAPuddle",          {Ev::WaterIn, Ev::ShieldOn},                       90,  60, 400, 150, false, true},
    {"ShieldInAPuddleThenSteer", {Ev::WaterIn, Ev::ShieldOn, Ev::SteerRight},       90,  60,  50, 150, false, true},
    {"PuddleLeftAfterAShield",   {Ev::WaterIn, Ev::ShieldOn, Ev::WaterOut},         90,  60, 400, 150, false, false},
    {"PuddleAlone",              {Ev::WaterIn},                                     90,  60,  50,  50, false, true},
    {"ShieldOnTheCarpet",        {Ev::CarpetIn, Ev::ShieldOn},                      90,  60, 400, 150, false, true},
    {"ShieldOnTheCarpetInTurbo", {Ev::SneakersOn, Ev::CarpetIn, Ev::ShieldOn},      135, 90, 400, 150, true,  true},
    {"ShieldDuringABoost",       {Ev::BoostStart, Ev::ShieldOn},                    135, 90, 400, 150, true,  false},
    {"ShieldEndKeepsTheValues",  {Ev::CarpetIn, Ev::ShieldOn, Ev::ShieldEnd},       90,  60, 400, 150, false, true},
    {"DrinkDuringTurbo",         {Ev::SneakersOn, Ev::EnergyBack},                  135, 60, 400, 150, true,  false},
    {"WaterLeftOnTheCarpet",     {Ev::CarpetIn, Ev::WaterIn, Ev::WaterOut},         30,  60, 400, 150, false, false},
};
// clang-format on

class SurfaceAndBoost : public arena::MovingArena,
                        public ::testing::WithParamInterface<SurfaceCase> {};

// The order of events matters because some effects set a value and others shift it. Sneakers set
// the roll speed to 135 and a carpet takes 60 off, so sneakers then carpet give 75, while carpet
// then sneakers give 135.
TEST_P(SurfaceAndBoost, EndsWithTheHandlingTheRulesGive) {
  Player* p = player(1);
  // Chair 0 and racer 1 are the pair that every surface message below names. With another chair
  // the messages would be ignored.
  ASSERT_TRUE(mount(1, 0));
  place(1, {160, 100});
  game::Bus& bus = stats->bus;
  for (Ev e : GetParam().events) {
    switch (e) {
      case Ev::CarpetIn:
        bus.surfaces.chairOnCarpet.emit(0, 1);
        break;
      case Ev::CarpetOut:
        bus.surfaces.chairLeftCarpet.emit(0, 1);
        break;
      case Ev::WaterIn:
        bus.surfaces.chairOnWater.emit(0, 1);
        break;
      case Ev::WaterOut:
        bus.surfaces.chairLeftWater.emit(0, 1);
        break;
      case Ev::SneakersOn:
        // The three seconds cannot run out within a row, so the end of the sneakers, like that of
        // the shield, comes from calling its timeout handler.
        game::give_turbo_sneakers(*p, 3.0);
        break;
      case Ev::SneakersEnd:
        p->_on_TurboTimer_timeout();
        break;
      case Ev::ShieldOn:
        // The shield restores acceleration and friction in a puddle and lifts the carpet's
        // slowdown, from 30 back to 90, or to 135 in turbo. It leaves the annoyed bubble showing.
        game::give_wheel_shield(*p, 3.0);
        break;
      case Ev::ShieldEnd:
        p->_on_TiresTimer_timeout();
        break;
      case Ev::BoostStart:
        // Mode 1 is a charge under way. Setting it by hand lets the handler complete the charge
        // without the second of waiting.
        p->slipstreamMode = 1;
        p->_on_slipstreamTimer_timeout();
        break;
      case Ev::BoostEnd:
        // The speed falls back to what still applies: 90 on plain floor, 30 on a carpet, and 135
        // with turbo kept while sneakers run.
        p->_on_slipstreamTimer_speed_timeout();
        break;
      case Ev::EnergyBack:
        // During turbo this puts the walking speed back to 60 but leaves the roll speed at 135 and
        // turbo on.
        bus.energy.energy_not_zero.emit(1);
        break;
      case Ev::SteerRight:
        // Starting from rest keeps the step slow. In a puddle with a shield, this one step brings
        // the acceleration back down from 400 to 50, while friction stays at 150.
        p->velocity = {};
        press("right_1");
        step();
        release("right_1");
        break;
    }
  }
  const SurfaceCase& c = GetParam();
  EXPECT_EQ(p->ROLL_SPEED, c.roll);
  EXPECT_EQ(p->MAX_SPEED, c.walk);
  EXPECT_EQ(p->ACCELERATION, c.accel);
  EXPECT_EQ(p->ROLL_FRICTION, c.friction);
  EXPECT_EQ(p->turbo, c.turbo);
  EXPECT_EQ(p->annoyedBubble->visible, c.annoyed);
}

// The row's name becomes part of the test's name, so googletest needs it to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, SurfaceAndBoost, ::testing::ValuesIn(kSurfaceCases),
                         [](const auto& row) { return std::string(row.param.name); });

class Surfaces : public Arena {
 protected:
  // The base has to be set up before the race starts, and the player is fetched only after
  // start(). The single step lets the race settle before a test acts.
  void SetUp() override {
    Arena::SetUp();
    start();
    allow_movement();
    step();
    p = player(1);
  }
  Player* p = nullptr;
};

TEST_F(Surfaces, MessagesForAnotherRacerAnotherChairOrNoChairChangeNothing) {
  ASSERT_TRUE(mount(1, 2));
  game::Bus& bus = stats->bus;
  // The racer sits on chair 2. This message has the right chair but the wrong racer, and the five
  // after it have the right racer but a chair that is not the one ridden.
  bus.surfaces.chairOnCarpet.emit(2, 2);
  bus.surfaces.chairOnCarpet.emit(1, 1);
  bus.surfaces.chairOnCarpet.emit(6, 1);
  bus.surfaces.chairOnCarpet.emit(-1, 1);
  bus.surfaces.chairOnWater.emit(3, 1);
  bus.surfaces.chairOnOil.emit(0, 1);
  EXPECT_EQ(p->ROLL_SPEED, 90);
  EXPECT_EQ(p->ACCELERATION, 400);
  EXPECT_FALSE(p->wasOnCarpet);
  EXPECT_FALSE(p->wasOnWater);
  EXPECT_FALSE(p->isOnOil);
  EXPECT_FALSE(p->annoyedBubble->visible);
  // The matching pair takes effect, 90 - 60 = 30, which proves that the earlier messages were
  // filtered out and not just unheard.
  bus.surfaces.chairOnCarpet.emit(2, 1);
  EXPECT_EQ(p->ROLL_SPEED, 30);
  EXPECT_TRUE(p->wasOnCarpet);
}

TEST_F(Surfaces, OnFootTheSurfaceMessagesAreIgnored) {
  stats->bus.surfaces.chairOnCarpet.emit(0, 1);
  stats->bus.surfaces.chairOnWater.emit(0, 1);
  EXPECT_EQ(p->ROLL_SPEED, 90);
  EXPECT_FALSE(p->wasOnCarpet);
  EXPECT_FALSE(p->wasOnWater);
}

TEST_F(Surfaces, OnOilTheRacerSlidesWithoutSteeringForTwoSeconds) {
  ASSERT_TRUE(mount(1, 0));
  place(1, {160, 100});
  // From rest, whatever speed the next step adds comes from the slide alone. The slide follows
  // roll_vector to the right, while the stick will point down.
  p->velocity = {};
  p->roll_vector = {1, 0};
  stats->bus.surfaces.chairOnOil.emit(0, 1);
  ASSERT_TRUE(p->isOnOil);
  const eng::Vec2 at = p->global_position();
  press("down_1");
  step();
  // Toward roll_vector × MAX_SPEED at ACCELERATION, ignoring the stick, without moving.
  EXPECT_NEAR(p->velocity.x, 400.0 / 60.0, 1e-9);
  EXPECT_NEAR(p->velocity.y, 0, 1e-9);
  EXPECT_EQ(p->global_position(), at);
  // With the step above this makes 120 steps, the full two seconds.
  step(119);
  EXPECT_FALSE(p->isOnOil);
}

TEST_F(Surfaces, TheTurboFlameBurstsOnceAndHides) {
  game::give_turbo_sneakers(*p, 3.0);
  EXPECT_TRUE(p->turboFX->visible);
  // 40 steps are two thirds of a second, long enough for the flame but well inside the three
  // seconds of the sneakers.
  step(40);
  EXPECT_FALSE(p->turboFX->visible);
  EXPECT_TRUE(p->turbo) << "the sneakers still run";
}

TEST_F(Surfaces, TheShieldBuzzesUntilItEnds) {
  stats->set_setting(game::save_keys::kVibrations, int64_t(1));
  int buzzes = 0;
  stats->bus.haptics.vibrate.connect(stats, [&](int id, int pattern, int device) {
    EXPECT_EQ(id, 1);
    EXPECT_EQ(pattern, 1);
    EXPECT_EQ(device, 0);
    ++buzzes;
  });
  game::give_wheel_shield(*p, 3.0);
  // Started with no step in between, the pattern timer's half seconds line up with the shield's
  // three.
  p->tiresPatternTimer->start();
  // Buzzes fall at 0.5, 1, 1.5, 2 and 2.5 seconds. The sixth would fall at 3 seconds, just when
  // the shield ends and stops the timer. The extra step gets past that end.
  step(181);
  EXPECT_FALSE(p->tires);
  EXPECT_FALSE(p->tiresFX->visible);
  EXPECT_TRUE(p->tiresPatternTimer->is_stopped());
  EXPECT_EQ(buzzes, 5) << "every half second of the three, the last cut by the end";
  step(60);
  EXPECT_EQ(buzzes, 5);
}

// --- slipstream --------------------------------------------------------------------------------

class Slipstream : public Surfaces {
 protected:
  // Sends the message as if racer 1 had entered a stream, so most tests need no second racer.
  // False in charge_out means it has left.
  void charge_in() { stats->bus.racers.slipstream.emit(true, 1); }
  void charge_out() { stats->bus.racers.slipstream.emit(false, 1); }
  // Looks only at direct children of the scene root, which is where one-shot sounds are placed.
  int sounds_in_scene() const {
    int n = 0;
    for (const auto& c : scene()->children())
      if (c->name() == "SlipstreamSound") ++n;
    return n;
  }
};

TEST_F(Slipstream, OnFootOrForAnotherRacerNothingCharges) {
  charge_in();
  EXPECT_EQ(p->slipstreamMode, 0);
  ASSERT_TRUE(mount(1, 0));
  stats->bus.racers.slipstream.emit(true, 2);
  EXPECT_EQ(p->slipstreamMode, 0);
}

TEST_F(Slipstream, AFullChargeBoostsForTheBoostTimeThenFallsBack) {
  ASSERT_TRUE(mount(1, 0));
  charge_in();
  // slipstreamMode is 0 with no charge, 1 while charging and 2 once the charge has become a boost.
  EXPECT_EQ(p->slipstreamMode, 1);
  EXPECT_TRUE(p->slipstreamAnim->visible);
  EXPECT_TRUE(p->beforeSlipstream->playing());
  step(61);  // the charge takes a second
  EXPECT_EQ(p->slipstreamMode, 2);
  EXPECT_FALSE(p->beforeSlipstream->playing());
  EXPECT_FALSE(p->slipstreamAnim->visible);
  EXPECT_TRUE(p->slipstreamAnim_speed->visible);
  EXPECT_EQ(p->ROLL_SPEED, 135);
  EXPECT_TRUE(p->turbo);
  EXPECT_EQ(sounds_in_scene(), 1);
  charge_in();
  EXPECT_EQ(p->slipstreamMode, 2) << "a boost ignores the stream";
  step(120);  // the boost lasts two
  EXPECT_EQ(p->slipstreamMode, 0);
  EXPECT_EQ(p->slipstreamCurrentAnim, -1);
  EXPECT_EQ(p->ROLL_SPEED, 90);
  EXPECT_FALSE(p->turbo);
  EXPECT_FALSE(p->slipstreamAnim_speed->visible);
}

// Leaving the stream starts an exit delay of half a second, 30 steps. The charge timer runs on
// meanwhile.
TEST_F(Slipstream, ComingBackBeforeTheExitDelayKeepsTheCharge) {
  ASSERT_TRUE(mount(1, 0));
  charge_in();
  step(20);
  charge_out();
  step(20);
  EXPECT_EQ(p->slipstreamMode, 1);
  charge_in();
  EXPECT_TRUE(p->slipstreamExitDelay->is_stopped());
  // 20 + 20 + 25 = 65 steps since the charge began, past the 60 it needs. Had the return restarted
  // it, only 25 would have counted.
  step(25);
  EXPECT_EQ(p->slipstreamMode, 2);
}

TEST_F(Slipstream, StayingOutLosesTheCharge) {
  ASSERT_TRUE(mount(1, 0));
  charge_in();
  step(10);
  charge_out();
  // The delay runs out 30 steps after leaving, at about step 40 of the charge, so it is lost
  // before it can complete at 60.
  step(31);
  EXPECT_EQ(p->slipstreamMode, 0);
  EXPECT_TRUE(p->slipstreamTimer->is_stopped());
  EXPECT_FALSE(p->slipstreamAnim->visible);
  EXPECT_FALSE(p->beforeSlipstream->playing());
  // Goes on past the moment the lost charge would have completed, to show that its timer was
  // really stopped.
  step(60);
  EXPECT_EQ(p->ROLL_SPEED, 90) << "no boost ever came";
}

TEST_F(Slipstream, ALeftChargeThatCompletesStillFallsBackWhenTheDelayRunsOut) {
  ASSERT_TRUE(mount(1, 0));
  charge_in();
  step(45);
  charge_out();  // the delay would end at 1.25 s, the charge completes at 1.0 s
  // Now at step 65: the charge completed at 60, and the exit delay, started at 45, still has until
  // 75.
  step(20);
  ASSERT_EQ(p->slipstreamMode, 2);
  // At step 80 the delay has run out. It clears the mode but not the speed, which has a timer of
  // its own, so mode 0 does not mean that the boost's speed is over.
  step(15);
  EXPECT_EQ(p->slipstreamMode, 0);
  EXPECT_EQ(p->ROLL_SPEED, 135) << "the boost's speed lasts its time";
  charge_in();
  EXPECT_EQ(p->slipstreamMode, 1) << "a new charge may start meanwhile";
  charge_out();
  // Step 185: the second charge was dropped about step 110, and the first boost's speed, begun at
  // 60, ended at 180.
  step(105);  // that charge is lost, and the first boost's time runs out
  EXPECT_EQ(p->slipstreamMode, 0);
  EXPECT_EQ(p->ROLL_SPEED, 90);
}

// Riding is required to begin a charge, not to finish it, so getting off leaves the timer running.
TEST_F(Slipstream, AChargeGoesOnAfterGettingOffTheChair) {
  ASSERT_TRUE(mount(1, 0));
  charge_in();
  tap("use_1");
  step();
  ASSERT_FALSE(p->is_riding());
  step(61);
  EXPECT_EQ(p->slipstreamMode, 2);
}

TEST_F(Slipstream, TheRollAnimationPointsTheLookTheWayTheRiderFaces) {
  ASSERT_TRUE(mount(1, 0));
  place(1, {160, 60});
  charge_in();
  press("down_1");
  step(30);
  // The look is numbered by facing: 0 for down, 3 for up and 6 for right, as the checks below
  // show.
  EXPECT_EQ(p->slipstreamCurrentAnim, 0);
  EXPECT_EQ(p->slipstreamAnim->animation(), "before_down");
  EXPECT_FALSE(p->slipstreamAnim->show_behind_parent);
  release("down_1");
  press("up_1");
  step(30);
  EXPECT_EQ(p->slipstreamCurrentAnim, 3);
  EXPECT_EQ(p->slipstreamAnim->animation(), "before_up");
  // Facing up, the effect is drawn behind the racer, and facing down it is drawn in front.
  EXPECT_TRUE(p->slipstreamAnim->show_behind_parent);
  release("up_1");
  press("right_1");
  // 100 steps in all, so the charge completes on the way. The look then moves to the speed sprite,
  // whose animations have no "before_" in their names.
  step(40);
  EXPECT_EQ(p->slipstreamMode, 2);
  EXPECT_EQ(p->slipstreamCurrentAnim, 6);
  EXPECT_EQ(p->slipstreamAnim_speed->animation(), "right");
}

// Two riders: player 2 rolls close behind a fast player 1 and charges; when player 1 gets off,
// its stream closes at the end of that step and player 2 hears it leave one step later.
TEST_F(Slipstream, RidingBehindAFastRacerChargesAndItsStreamClosesAStepLater) {
  Player* p2 = player(2);
  ASSERT_TRUE(mount(1, 0));
  ASSERT_TRUE(mount(2, 1));
  allow_movement();
  place(1, {100, 100});
  place(2, {80, 100});
  // Both begin at the normal roll speed and hold the same direction, so player 1 is fast from the
  // first step and player 2 stays about 20 behind.
  p->velocity = {90, 0};
  p2->velocity = {90, 0};
  press("right_1");
  press("right_2");
  step(3);
  // No message was sent by hand here: the charge comes from the stream behind player 1 itself.
  ASSERT_EQ(p2->slipstreamMode, 1);
  ASSERT_TRUE(p2->slipstreamExitDelay->is_stopped());
  tap("use_1");
  step();
  ASSERT_FALSE(p->is_riding());
  EXPECT_TRUE(p2->slipstreamExitDelay->is_stopped()) << "the switch is deferred";
  step();
  // A running exit delay is the sign that player 2 has been told it left the stream.
  EXPECT_FALSE(p2->slipstreamExitDelay->is_stopped());
}

}  // namespace
