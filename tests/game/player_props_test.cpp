/*
 * Checks the racer's half of its dealings with food, smoker, computer, couch, pool and other
 * racers. Tests put the racer near a prop, by a bus signal or by setting its flag, then press use
 * and compare the racer's state with the log of messages it sent. The couch and the pool take two
 * uses, one to enter and one to leave, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena.h"
#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite2d.h"
#include "game/enemies/push_away_area.h"
#include "game/state/bus/props.h"
#include "game/state/bus/racers.h"

namespace {

using arena::Arena;
using eng::Vec2;
using game::Player;

// The racer's side of the props: what a use sends and how it leaves the couch and the pool.
class Props : public Arena {
 protected:
  // The log is connected after start(), so nothing sent during start-up gets into it.
  void SetUp() override {
    Arena::SetUp();
    auto log = [this](const char* what) { messages.push_back(what); };
    Arena::start();
    game::Bus& bus = stats->bus;
    bus.props.sit_down.connect(stats, [log](Player*) { log("sit_down"); });
    bus.props.get_in_pool.connect(stats, [log](Player*, int) { log("get_in_pool"); });
    bus.props.no_heal.connect(stats, [log](int, Player*) { log("no_heal"); });
    bus.props.giveFood.connect(stats, [log] { log("giveFood"); });
    bus.props.checkFood.connect(stats, [log](Player*) { log("checkFood"); });
    bus.props.usePC.connect(stats, [log] { log("usePC"); });
    allow_movement();
    step();
  }
  void use() {
    tap("use_1");
    step(2);
  }
};

TEST_F(Props, FoodSmokerAndComputerEachGetTheirMessage) {
  Player* p = player(1);
  p->nearFood = true;
  use();
  // Each prop is left before the next is reached, so that every use has one prop to answer and
  // sends one message.
  p->nearFood = false;
  stats->bus.props.nearSmoker.emit(1);
  use();
  EXPECT_TRUE(p->EnergyUseTimer->paused);
  stats->bus.props.awayFromSmoker.emit(1);
  stats->bus.props.nearPC.emit(true, 1);
  use();
  stats->bus.props.nearPC.emit(false, 1);
  EXPECT_FALSE(p->isNearPC);
  EXPECT_EQ(messages, (std::vector<std::string>{"giveFood", "checkFood", "usePC"}));
  EXPECT_EQ(p->state, Player::MOVE);
}

TEST_F(Props, LeavingTheSmokerHidesTheLoveBubble) {
  Player* p = player(1);
  stats->bus.props.nearSmoker.emit(1);
  p->loveBubble->show();
  // The signal is for racer 2, so racer 1 has to stay near the smoker.
  stats->bus.props.awayFromSmoker.emit(2);
  EXPECT_TRUE(p->nearSmoker);
  stats->bus.props.awayFromSmoker.emit(1);
  EXPECT_FALSE(p->nearSmoker);
  EXPECT_FALSE(p->loveBubble->visible);
}

struct CouchCase {
  double energy;
  bool sweat_after;
};

class Couch : public Props, public ::testing::WithParamInterface<CouchCase> {};

TEST_P(Couch, GettingUpHidesTheSweatOnlyAbove35Energy) {
  Player* p = player(1);
  stats->bus.props.nearCouchUp.emit(1);
  use();
  // An ASSERT, because the next use gets the racer up only if this one sat it down.
  ASSERT_EQ(p->state, Player::SIT);
  EXPECT_TRUE(p->loveBubble->visible);
  EXPECT_EQ(p->sprite->frame, 31);
  // Direction input does nothing on the couch, with or without the movement flag.
  press("right_1");
  allow_movement(false);
  const Vec2 at = p->global_position();
  step(5);
  EXPECT_EQ(p->global_position(), at);
  // Set while seated, since the energy at the moment of getting up decides about the sweat: 35
  // keeps the bubble, 36 hides it.
  stats->set_energy1(GetParam().energy);
  p->sweatBubble->show();
  use();
  EXPECT_EQ(p->state, Player::MOVE);
  EXPECT_FALSE(p->loveBubble->visible);
  EXPECT_EQ(p->sweatBubble->visible, GetParam().sweat_after);
  EXPECT_EQ(messages, (std::vector<std::string>{"sit_down", "no_heal"}));
}

INSTANTIATE_TEST_SUITE_P(Energy, Couch,
                         ::testing::Values(CouchCase{35, true}, CouchCase{36, false}));

TEST_F(Props, InThePoolTheRacerWadesAndUseGetsItOut) {
  Player* p = player(1);
  stats->bus.props.nearPool.emit(1);
  use();
  ASSERT_TRUE(p->is_in_pool);
  // Paused by hand, so that wading would give itself away if it started the drain again.
  p->EnergyUseTimer->paused = true;
  press("right_1");
  step(30);
  EXPECT_NEAR(p->velocity.x, p->MAX_SPEED, 1e-9);
  // Wading neither starts nor pauses the energy drain.
  EXPECT_TRUE(p->EnergyUseTimer->paused);
  release("right_1");
  use();
  EXPECT_FALSE(p->is_in_pool);
  EXPECT_EQ(messages, (std::vector<std::string>{"get_in_pool", "no_heal"}));
}

TEST_F(Props, FearShowsItsBubbleOverTheSmile) {
  Player* p = player(1);
  p->smileBubble->show();
  p->fear();
  EXPECT_TRUE(p->fearBubble->visible);
  EXPECT_TRUE(p->fearBubble->is_playing());
  EXPECT_FALSE(p->smileBubble->visible);
  // Ending the fear also rewinds the animation to frame 0, so the next fear begins at its start.
  p->noFear();
  EXPECT_FALSE(p->fearBubble->visible);
  EXPECT_FALSE(p->fearBubble->is_playing());
  EXPECT_EQ(p->fearBubble->frame(), 0);
}

TEST_F(Props, AFastRiderTellsWhoRidesInItsSlipstreamButNeverItself) {
  std::vector<std::pair<bool, int>> stream;
  stats->bus.racers.slipstream.connect(stats,
                                       [&](bool in, int id) { stream.emplace_back(in, id); });
  Player* p = player(1);
  ASSERT_TRUE(mount(1, 0));
  place(1, {100, 80});
  // Pull the area over the rider's own body as well.
  // (The stream trails behind the way the rider steers: to the left of one riding right.)
  p->get<eng::Node2D>("Slipstream")->position = {20, 0};
  // 60 is above the 50 from which a rider counts as fast, and the steering step that follows opens
  // the slipstream.
  p->velocity = {60, 0};
  press("right_1");
  step(2);
  // With a closed slipstream the missing entry for the rider itself would prove nothing.
  ASSERT_FALSE(p->slipstreamShape->is_disabled());
  // The rider stops steering, which keeps the slipstream open and its side unchanged while racer 2
  // is moved in and out.
  release("right_1");
  stats->allow_movement[0] = false;
  place(2, p->global_position() + Vec2{-20, 0});
  step(3);
  place(2, {40, 150});
  step(3);
  // One entry on the way in and one on the way out, both with the id of the racer behind. An entry
  // with id 1 would be the rider noticing itself.
  EXPECT_EQ(stream, (std::vector<std::pair<bool, int>>{{true, 2}, {false, 2}}));
}

TEST_F(Props, InTheSecretSeasonAPushBringsOutTheLoveBubbleForASecond) {
  stats->seasonEvent = game::Season::Secret;
  Player* p = player(1);
  // No racer may walk, so the contact comes from placing racer 2 just 4 away.
  stats->allow_movement.fill(false);
  place(2, p->global_position() + Vec2{4, 0});
  step(2);
  EXPECT_TRUE(p->loveBubble->visible);
  EXPECT_FALSE(p->LoveBubbleTimer->is_stopped());
  // Racer 2 goes far off so that no new push brings the bubble back. 70 frames are a little more
  // than the bubble's second.
  place(2, {200, 150});
  step(70);
  EXPECT_FALSE(p->loveBubble->visible);
}

}  // namespace
