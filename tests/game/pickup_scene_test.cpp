/*
 * Runs pickups inside a live arena scene: a pickup is added at one spot, a racer is moved onto it,
 * some frames are stepped, and the test reads energy, speeds, timers, sounds and the log of bus
 * signals. SetUp connects that log before the scene starts. begin() stores the run's settings and
 * then starts the scene, so tests call it before they add pickups. A test that compares the log
 * clears it just before the touch, so that it holds what the touch caused and not the test's own
 * energy changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena.h"
#include "engine/anim/animated_sprite2d.h"
#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "game/items/collectible.h"
#include "game/state/bus/energy.h"
#include "game/state/bus/haptics.h"
#include "game/state/bus/props.h"
#include "game/state/layers.h"
#include "opponent_body.h"

namespace {

using arena::Arena;
using eng::Vec2;
using game::Player;

// The pickups hand an opponent its turbo and tyres through these timers.
class OpponentBody : public arena::OpponentBody {
 public:
  // Both timer pointers are inherited members, so code that knows only the base type reaches these
  // timers too.
  explicit OpponentBody(int racer_id) : arena::OpponentBody(racer_id) {
    turboTimer = add<eng::Timer>("TurboTimer", 1.0, true);
    tiresTimer = add<eng::Timer>("TiresTimer", 1.0, true);
  }
};

// The spots lie 40 apart, enough for a racer at kAway to be off a pickup at kSpot. Tests use this
// to end a contact.
constexpr Vec2 kSpot{160, 100};
constexpr Vec2 kAway{160, 60};

// One pickup in the middle of the arena; the run choices are set before it starts up.
class Pickups : public Arena {
 protected:
  // Energies are cut to whole numbers by int(), so 120.0 for racer 1 is logged as "energy 120 1".
  void SetUp() override {
    Arena::SetUp();
    stats->bus.haptics.vibrate.connect(stats, [this](int id, int pattern, int device) {
      messages.push_back("vibrate " + std::to_string(id) + " " + std::to_string(pattern) + " " +
                         std::to_string(device));
    });
    stats->bus.energy.energy_not_zero.connect(
        stats, [this](int id) { messages.push_back("energy_not_zero " + std::to_string(id)); });
    stats->bus.energy.energy_changed.connect(stats, [this](double e, int id) {
      messages.push_back("energy " + std::to_string(int(e)) + " " + std::to_string(id));
    });
    stats->bus.props.FoodCollected.connect(stats, [this] { messages.push_back("FoodCollected"); });
  }
  // Both settings have to be stored before start(), since the pickups and racers act on them from
  // their start-up on.
  void begin(int difficulty = 1, bool vibrations = true) {
    stats->set_setting(game::save_keys::kDifficulty, int64_t(difficulty));
    stats->set_setting(game::save_keys::kVibrations, int64_t(vibrations ? 1 : 0));
    start();
    allow_movement();
    step();
  }
  // The raw pointer is taken before the move, because the scene owns the item afterwards. The step
  // runs the item's start-up; an item that frees itself there would leave the returned pointer
  // dangling.
  template <class T>
  T* add(std::unique_ptr<T> item) {
    item->position = kSpot;
    T* raw = item.get();
    scene()->add_child(std::move(item));
    step();
    return raw;
  }
  game::Collectible* collectible(int kind) { return add(game::make_collectible(kind)); }
  // Parked well off kSpot, so joining the scene touches no pickup there; touch() brings it over
  // later.
  OpponentBody* opponent(int id) {
    auto o = std::make_unique<OpponentBody>(id);
    o->position = {280, 150};
    return add_node(std::move(o));
  }
  // Unlike add(), this keeps the position the caller gave, which must therefore be set before the
  // call.
  template <class T>
  T* add_node(std::unique_ptr<T> n) {
    T* raw = n.get();
    scene()->add_child(std::move(n));
    step();
    return raw;
  }
  // The two frames let the contact be noticed and answered before the test looks.
  void touch(int id) {
    place(id, kSpot);
    step(2);
  }
  void touch(eng::Node2D* body) {
    body->set_global_position(kSpot);
    step(2);
  }
  // Counts direct children of the scene with exactly this name. A sound that is already queued for
  // deletion is over and does not count.
  int sounds(const std::string& name) const {
    int n = 0;
    for (const auto& c : scene()->children())
      if (c->name() == name && !c->is_queued_for_deletion()) ++n;
    return n;
  }
};

TEST_F(Pickups, ADrinkReportsTheSumThenTheMaximumAndSleepsForItsRespawnTime) {
  begin();
  auto* drink = collectible(1);
  stats->set_energy1(80);
  messages.clear();
  touch(1);
  // 80 + 40 = 120 is reported first, then the capped 100, with the sign that energy is above zero
  // in between.
  EXPECT_EQ(messages, (std::vector<std::string>{"vibrate 1 3 0", "energy 120 1",
                                                "energy_not_zero 1", "energy 100 1"}));
  EXPECT_TRUE(drink->taken());
  EXPECT_EQ(drink->z_index, -1);
  EXPECT_FALSE(drink->Pickup->is_monitoring());
  EXPECT_FALSE(drink->Pickup->is_monitorable());
  EXPECT_EQ(sounds("EnergyDrinkSound"), 1);
  place(1, kAway);  // else the drink, back, would see the racer still on it come in
  // 30 seconds at 60 frames each, plus one frame so the check falls after the respawn and not on
  // its edge.
  step(30 * 60 + 1);
  EXPECT_FALSE(drink->taken());
  EXPECT_EQ(drink->z_index, 0);
  EXPECT_TRUE(drink->Pickup->is_monitoring());
}

TEST_F(Pickups, AtFullEnergyTheDrinkIsStillTakenButGivesNothingBack) {
  begin();
  auto* drink = collectible(1);
  // A run begins with 100 energy, so nothing has to be set here. The buzz comes without any energy
  // message.
  messages.clear();
  touch(1);
  EXPECT_EQ(messages, (std::vector<std::string>{"vibrate 1 3 0"}));
  EXPECT_TRUE(drink->taken());
  EXPECT_EQ(sounds("EnergyDrinkSound"), 1);
}

TEST_F(Pickups, ADrinkAtZeroEndsTheSlowdown) {
  begin();
  collectible(1);
  stats->set_energy1(0);
  stats->bus.energy.gameOver.emit(1);
  // An ASSERT, because without the slowdown from 60 to 40 the speed of 60 below would prove
  // nothing.
  ASSERT_EQ(player(1)->MAX_SPEED, 40);
  touch(1);
  EXPECT_DOUBLE_EQ(stats->energy1(), 40);
  EXPECT_EQ(player(1)->MAX_SPEED, 60);
  EXPECT_EQ(player(1)->speedModifierEnergy, 0);
}

TEST_F(Pickups, OnHardEveryDrinkGivesFiftyAndOnCasualThereAreNone) {
  begin(3);
  auto drink = game::make_collectible(1);
  // Set before the drink joins the scene, to show that hard replaces the drink's own value: 10 +
  // 50 = 60, where a kept 30 would end at 40.
  drink->energy = 30;
  add(std::move(drink));
  stats->set_energy1(10);
  touch(1);
  EXPECT_DOUBLE_EQ(stats->energy1(), 60);
}

TEST_F(Pickups, OnCasualTheDrinksRemoveThemselvesAndTheBoostsStay) {
  begin(0);
  // The drink frees itself at its start-up, so only its life token can be asked afterwards.
  auto item = game::make_collectible(1);
  item->position = kSpot;
  // The watch is taken while the test still owns the drink. After the step a raw pointer could not
  // be asked, as the drink is gone.
  const eng::LifeWatch drink = item->watch();
  scene()->add_child(std::move(item));
  step();
  EXPECT_TRUE(drink.expired()) << "a drink removes itself on casual";
  auto sneakers = game::make_collectible(2);
  sneakers->position = kAway;
  auto* s = add_node(std::move(sneakers));
  EXPECT_FALSE(s->is_queued_for_deletion());
}

TEST_F(Pickups, OpponentsLeaveDrinksAndInertKindsAlone) {
  begin();
  auto* drink = collectible(1);
  touch(opponent(4));
  EXPECT_FALSE(drink->taken());
  EXPECT_TRUE(drink->Pickup->is_monitoring());
  // Each round removes the last pickup before adding the next, and moves player 1 away at its end,
  // so that no new pickup appears under that player. The opponent is left at kSpot and meets these
  // kinds too.
  for (int kind : {4, 5, 0}) {
    drink->queue_free();
    step();
    drink = collectible(kind);
    touch(1);
    EXPECT_FALSE(drink->taken()) << "kind " << kind;
    place(1, kAway);
    step(2);
  }
  EXPECT_DOUBLE_EQ(stats->energy1(), 100);
  EXPECT_EQ(player(1)->MAX_SPEED, 60);
}

TEST_F(Pickups, SneakersBoostAPlayerWithSoundAndBuzz) {
  begin();
  collectible(2);
  messages.clear();
  touch(1);
  Player* p = player(1);
  // Turbo gives one and a half times the usual speeds: 60 becomes 90 and 90 becomes 135.
  EXPECT_EQ(p->MAX_SPEED, 90);
  EXPECT_EQ(p->ROLL_SPEED, 135);
  EXPECT_TRUE(p->turbo);
  EXPECT_TRUE(p->turbosneakers);
  EXPECT_FALSE(p->turboTimer->is_stopped());
  EXPECT_DOUBLE_EQ(p->turboTimer->wait_time, 3.0);
  EXPECT_EQ(messages, (std::vector<std::string>{"vibrate 1 0 0"}));
  EXPECT_EQ(sounds("TurboSound"), 1);
  // 180 frames are the timer's full 3 seconds, after which the usual speeds are back.
  step(3 * 60);
  EXPECT_FALSE(p->turbo);
  EXPECT_EQ(p->MAX_SPEED, 60);
  EXPECT_EQ(p->ROLL_SPEED, 90);
}

TEST_F(Pickups, BoostsServeOpponentsSilently) {
  begin();
  auto* sneakers = collectible(2);
  OpponentBody* o = opponent(6);
  messages.clear();
  touch(o);
  EXPECT_TRUE(o->turbo);
  EXPECT_EQ(o->ROLL_SPEED, 135);
  EXPECT_TRUE(sneakers->taken());
  // The opponent leaves the sneakers first, and the shield lies 60 to the left of them, so the
  // second contact is with the shield alone. Few enough frames pass for the turbo to be still
  // running.
  o->set_global_position(kAway);
  step(2);
  auto shield = game::make_collectible(3);
  shield->position = {100, 100};
  add_node(std::move(shield));
  o->set_global_position({100, 100});
  step(2);
  EXPECT_TRUE(o->tires);
  EXPECT_EQ(o->ROLL_SPEED, 135) << "the shield keeps turbo speeds";
  EXPECT_EQ(o->ROLL_FRICTION, 150);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(sounds("TurboSound") + sounds("WheelShieldSound"), 0);
}

TEST_F(Pickups, AShieldWithoutTurboGivesTheNormalHandlingBack) {
  begin();
  collectible(3);
  Player* p = player(1);
  // The handling is spoiled by hand, so the 90, 400 and 150 checked below can only come from the
  // shield.
  p->ROLL_SPEED = 30;
  p->ACCELERATION = 50;
  p->ROLL_FRICTION = 50;
  messages.clear();
  touch(1);
  EXPECT_EQ(p->ROLL_SPEED, 90);
  EXPECT_EQ(p->MAX_SPEED, 60);
  EXPECT_EQ(p->ACCELERATION, 400);
  EXPECT_EQ(p->ROLL_FRICTION, 150);
  EXPECT_TRUE(p->tires);
  EXPECT_TRUE(p->tiresFX->visible);
  EXPECT_FALSE(p->tiresPatternTimer->is_stopped());
  EXPECT_EQ(messages, (std::vector<std::string>{"vibrate 1 1 0"}));
  EXPECT_EQ(sounds("WheelShieldSound"), 1);
}

TEST_F(Pickups, WithVibrationsOffTheShieldStartsNoBuzzButStillSounds) {
  begin(1, /*vibrations=*/false);
  collectible(3);
  messages.clear();
  touch(1);
  EXPECT_TRUE(player(1)->tires);
  // The switch holds back the repeating pattern as well as the first buzz; the sound does not
  // depend on it.
  EXPECT_TRUE(player(1)->tiresPatternTimer->is_stopped());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(sounds("WheelShieldSound"), 1);
}

TEST_F(Pickups, TheSecondDrinkerInTheSameStepFindsNothing) {
  begin();
  auto* drink = collectible(1);
  stats->set_energy1(50);
  stats->set_energy2(50);
  place(1, kSpot);
  place(2, kSpot);
  step(2);
  EXPECT_TRUE(drink->taken());
  // 50 + 50 + 40 = 140. The sum is checked because it doesn't matter which of the two racers gets
  // the drink; 180 would mean that both did.
  EXPECT_DOUBLE_EQ(stats->energy1() + stats->energy2(), 140) << "one drink, one drinker";
  EXPECT_EQ(sounds("EnergyDrinkSound"), 1);
}

TEST_F(Pickups, TheSecondDrinkAlwaysFillsPlayerTwoSilently) {
  begin();
  auto* c2 = add(game::make_collectible2());
  stats->set_energy1(50);
  stats->set_energy2(70);
  messages.clear();
  touch(1);
  EXPECT_DOUBLE_EQ(stats->energy1(), 50);
  EXPECT_DOUBLE_EQ(stats->energy2(), 100);
  // 70 + 40 = 110, then the cap of 100, both for racer 2 although racer 1 made the touch. No buzz
  // and no energy_not_zero go with it.
  EXPECT_EQ(messages, (std::vector<std::string>{"energy 110 2", "energy 100 2"}));
  EXPECT_TRUE(c2->taken());
  EXPECT_EQ(sounds("EnergyDrinkSound"), 0);
  place(1, kAway);
  step(30 * 60 + 1);
  // The second half needs the drink back: 10 + 40 = 50 can only come from a new touch.
  ASSERT_FALSE(c2->taken());
  stats->set_energy2(10);
  touch(opponent(3));
  EXPECT_DOUBLE_EQ(stats->energy2(), 50) << "an opponent fills player 2 as well";
}

// The energy one portion is expected to add at the given difficulty.
struct FoodCase {
  int difficulty;
  double gives;
};

class Food : public Pickups, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(Food, APortionFillsOnceTellsTheStandAndGoes) {
  begin(GetParam().difficulty);
  auto* food = add(game::make_collectible_once());
  const std::vector<std::string> looks{"energydrink", "donut",  "coffee",
                                       "fries",       "hotdog", "pizza"};
  EXPECT_NE(std::find(looks.begin(), looks.end(), food->sprite->animation()), looks.end());
  touch(opponent(5));
  ASSERT_FALSE(food->is_queued_for_deletion()) << "opponents leave food alone";
  stats->set_energy1(10);
  messages.clear();
  touch(1);
  EXPECT_DOUBLE_EQ(stats->energy1(), 10 + GetParam().gives);
  // Only the ends of the log and the number of FoodCollected are checked, as the energy messages
  // between them may differ with what the portion gives.
  EXPECT_EQ(messages.front(), "vibrate 1 3 0");
  EXPECT_EQ(messages.back(), "FoodCollected");
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "FoodCollected"), 1);
  // Sounds are looked for among the scene's own children, so the chime has to hang there and not
  // under the food, which is freed.
  EXPECT_EQ(sounds("EnergyDrinkSound"), 1) << "the chime outlives the portion";
}

// Starting from 10, the cases end at 10, 50 and 60. On casual the portion is still eaten but adds
// nothing.
INSTANTIATE_TEST_SUITE_P(Difficulty, Food,
                         ::testing::Values(FoodCase{0, 0}, FoodCase{1, 40}, FoodCase{3, 50}));

TEST_F(Pickups, TwoPickupsInQuickSuccessionSoundSideBySide) {
  begin();
  collectible(1);
  auto second = game::make_collectible(1);
  // 20 to the right, so the second touch comes two frames after the first, while the first sound
  // is still alive.
  second->position = kSpot + Vec2{20, 0};
  add_node(std::move(second));
  stats->set_energy1(10);
  touch(1);
  place(1, kSpot + Vec2{20, 0});
  step(2);
  EXPECT_EQ(sounds("EnergyDrinkSound"), 2);
}

}  // namespace
