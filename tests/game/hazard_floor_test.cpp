/*
 * Moves racers over a carpet, a puddle and a leeching area, and checks the bus messages, the
 * chair's handling and the energy that result. SetUp writes the surface signals into messages as
 * text, name first, then chair and racer id. The tests compare that whole list, so a missing,
 * extra or reordered signal fails them. put and add_opponent step the physics themselves, because
 * an area notices a body only when a step runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena.h"
#include "engine/anim/animated_sprite2d.h"
#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "game/items/collectible.h"
#include "game/level/props/floor_hazards.h"
#include "game/state/bus/energy.h"
#include "game/state/bus/surfaces.h"
#include "game/state/layers.h"
#include "opponent_body.h"

namespace {

using arena::Arena;
using arena::OpponentBody;
using eng::Vec2;
using game::Player;

// A carpet, a puddle and a leeching area in the middle of the arena, each 40 x 30:
//   carpet  centred (120, 100), puddle centred (200, 100), leech centred (160, 145).
class Hazards : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    start();
    allow_movement();
    auto carpet = game::make_carpet(eng::Shape::rectangle({20, 15}));
    carpet->position = kCarpet;
    auto puddle = game::make_water_puddle(eng::Shape::rectangle({20, 15}));
    puddle->position = kPuddle;
    auto leech = game::make_leeching_area(eng::Shape::rectangle({20, 10}));
    leech->position = kLeech;
    // Taken before the move below, after which the scene owns the area and this pointer only
    // borrows it.
    leeching = leech.get();
    scene()->add_child(std::move(carpet));
    scene()->add_child(std::move(puddle));
    scene()->add_child(std::move(leech));
    game::Bus& bus = stats->bus;
    // Builds one handler per signal; what is kept as a bare pointer, which is fine for string
    // literals because they last as long as the program.
    auto log = [this](const char* what) {
      return [this, what](int chair, int id) {
        messages.push_back(std::string(what) + " " + std::to_string(chair) + " " +
                           std::to_string(id));
      };
    };
    bus.surfaces.chairOnCarpet.connect(stats, log("onCarpet"));
    bus.surfaces.chairLeftCarpet.connect(stats, log("leftCarpet"));
    bus.surfaces.chairOnWater.connect(stats, log("onWater"));
    bus.surfaces.chairLeftWater.connect(stats, log("leftWater"));
    step();
    p = player(1);
  }
  // Puts racer 1 somewhere and lets the physics see it there.
  void put(Vec2 where) {
    place(1, where);
    step(2);
  }
  OpponentBody* add_opponent(int id) {
    auto o = std::make_unique<OpponentBody>(id);
    // Clear of all three areas, since the puddle ends at x 220, so adding an opponent reports
    // nothing.
    o->position = {280, 60};
    auto* raw = o.get();
    scene()->add_child(std::move(o));
    step();
    return raw;
  }
  static constexpr Vec2 kCarpet{120, 100}, kPuddle{200, 100}, kLeech{160, 145};
  // The carpet covers x 100 to 140 and y 85 to 115, so this point is 20 px to its right and 15 px
  // above its top edge.
  static constexpr Vec2 kClear{160, 70};
  Player* p = nullptr;
  game::LeechingArea* leeching = nullptr;
};

TEST_F(Hazards, RidingOverACarpetSlowsTheChairUntilItRollsOff) {
  ASSERT_TRUE(mount(1, 2));
  // Starts 20 px left of the carpet's edge at x 100, so the chair has to roll on and off by itself
  // instead of being placed there.
  place(1, {80, 100});
  press("right_1");
  ASSERT_TRUE(step_until([&] { return p->wasOnCarpet; }, 120));
  EXPECT_EQ(p->ROLL_SPEED, 30);
  EXPECT_TRUE(p->annoyedBubble->visible);
  ASSERT_TRUE(step_until([&] { return !p->wasOnCarpet; }, 240));
  EXPECT_EQ(p->ROLL_SPEED, 90);
  EXPECT_FALSE(p->annoyedBubble->visible);
  EXPECT_EQ(messages, (std::vector<std::string>{"onCarpet 2 1", "leftCarpet 2 1"}));
}

TEST_F(Hazards, APuddleTakesTheGripAndGivesItBackOnLeaving) {
  ASSERT_TRUE(mount(1, 0));
  put(kPuddle);
  EXPECT_EQ(p->ACCELERATION, 50);
  EXPECT_EQ(p->ROLL_FRICTION, 50);
  EXPECT_TRUE(p->wasOnWater);
  put(kClear);
  EXPECT_EQ(p->ACCELERATION, 400);
  EXPECT_EQ(p->ROLL_FRICTION, 150);
  EXPECT_EQ(messages, (std::vector<std::string>{"onWater 0 1", "leftWater 0 1"}));
}

TEST_F(Hazards, AShieldedChairIsNotSlowedButLeavingIsReportedAnyway) {
  ASSERT_TRUE(mount(1, 0));
  game::give_wheel_shield(*p, 3.0);
  put(kCarpet);
  EXPECT_EQ(p->ROLL_SPEED, 90);
  // Calling the timeout directly ends the shield without stepping through its three seconds. The
  // chair is already inside, so no new entry occurs to slow it.
  p->_on_TiresTimer_timeout();  // the shield ends inside: nothing changes until it leaves
  step();
  EXPECT_EQ(p->ROLL_SPEED, 90);
  put(kClear);
  EXPECT_EQ(messages, (std::vector<std::string>{"leftCarpet 0 1"}));
  EXPECT_EQ(p->ROLL_SPEED, 90);
}

TEST_F(Hazards, OnFootNothingIsReportedAndAChairTakenOnTheCarpetOnlyHearsTheWayOff) {
  put(kCarpet);
  put(kClear);
  EXPECT_TRUE(messages.empty());
  // Standing on the carpet with a chair in reach: taking it brings no entry message.
  chair(1)->set_global_position(kCarpet + Vec2{-8, 0});
  step(2);
  ASSERT_TRUE(mount(1, 1));
  ASSERT_TRUE(messages.empty());
  put(kClear);
  // Entry was made on foot and stayed silent, while the exit is reported with chair 1, the seat
  // held at that moment.
  EXPECT_EQ(messages, (std::vector<std::string>{"leftCarpet 1 1"}));
}

TEST_F(Hazards, ASeatCodeLeftOverFromARestartIsReportedAndIgnoredByTheRacerOnFoot) {
  // Writes only the seat code and mounts nothing: the area reports chair 3, but the racer, still
  // on foot, keeps its roll speed.
  stats->sit[0] = 3;
  put(kCarpet);
  EXPECT_EQ(messages, (std::vector<std::string>{"onCarpet 3 1"}));
  EXPECT_EQ(p->ROLL_SPEED, 90);
  EXPECT_FALSE(p->wasOnCarpet);
}

TEST_F(Hazards, OpponentsAreToldTooWithTheChairTheyRide) {
  OpponentBody* o = add_opponent(5);
  // Seat codes are stored at id - 1, so opponent 5 uses slot 4.
  stats->sit[4] = 4;
  o->set_global_position(kPuddle);
  step(2);
  o->set_global_position(kCarpet);
  step(2);
  // With tires set, the second visit to the puddle sends no onWater, yet leaving the carpet is
  // still reported. That makes four messages for three moves.
  o->tires = true;
  o->set_global_position(kPuddle);
  step(2);
  // Within one step the areas report in the order they were made: the carpet first.
  EXPECT_EQ(messages, (std::vector<std::string>{"onWater 4 5", "onCarpet 4 5", "leftWater 4 5",
                                                "leftCarpet 4 5"}));
}

TEST_F(Hazards, TheLeechTakesFortyOncePerPlayerUntilItRearms) {
  put(kLeech);
  EXPECT_DOUBLE_EQ(stats->energy1(), 60);
  put(kClear);
  put(kLeech);
  EXPECT_DOUBLE_EQ(stats->energy1(), 60) << "disarmed for player 1";
  // Each player has a separate armed flag, so player 1's spent one does not spare player 2: 100 -
  // 40 = 60.
  place(2, kLeech);
  step(2);
  EXPECT_DOUBLE_EQ(stats->energy2(), 60) << "player 2 is drained on its own first entry";
  put(kClear);
  // Turns the re-arm time from seconds into frames at 60 per second. Player 1 waits outside, so
  // the next put is a fresh entry and takes 60 down to 20.
  step(int(game::LeechingArea::kRearmTime * 60));
  ASSERT_TRUE(leeching->leeching1);
  put(kLeech);
  EXPECT_DOUBLE_EQ(stats->energy1(), 20);
}

TEST_F(Hazards, TheLeechStopsAtZeroWithoutAGameOverOrASlowdown) {
  std::vector<double> reported;
  int game_over = 0;
  stats->bus.energy.energy_changed.connect(stats, [&](double e, int id) {
    if (id == 1) reported.push_back(e);
  });
  stats->bus.energy.gameOver.connect(stats, [&](int) { ++game_over; });
  stats->set_energy1(30);
  // Drops what setting the energy to 30 reported, leaving only the leech's own changes: 30 - 40 =
  // -10, then the clamp to 0.
  reported.clear();
  put(kLeech);
  EXPECT_EQ(reported, (std::vector<double>{-10, 0}));
  EXPECT_EQ(game_over, 0);
  EXPECT_EQ(p->MAX_SPEED, 60);
}

TEST_F(Hazards, OpponentsPassTheLeechUnharmed) {
  OpponentBody* o = add_opponent(3);
  o->set_global_position(kLeech);
  step(2);
  // Both flags still being armed shows that an opponent's visit does not use up a player's turn.
  EXPECT_TRUE(leeching->leeching1);
  EXPECT_TRUE(leeching->leeching2);
  EXPECT_DOUBLE_EQ(stats->energy1(), 100);
}

TEST_F(Hazards, TheLeechDrainsOnCasualToo) {
  // Difficulty 0 has no timed drain, so the 40 lost here can come only from the leech.
  stats->set_setting(game::save_keys::kDifficulty, int64_t(0));
  put(kLeech);
  EXPECT_DOUBLE_EQ(stats->energy1(), 60);
}

}  // namespace
