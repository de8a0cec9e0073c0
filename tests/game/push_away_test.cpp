/*
 * Measures how overlapping push areas drive racers apart. An area holds a factor, 3 until it hears
 * another's power on entry, and a racer gains that factor times its own susceptibility, divided by
 * 60, in each step. Who is told first depends on the age of the areas, so the tests control the
 * order in which nodes enter the scene. Movement is switched off by begin, which leaves the push
 * as the only source of speed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "arena.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/enemies/push_away_area.h"
#include "game/state/bus/haptics.h"
#include "game/state/layers.h"

namespace {

using arena::Arena;
using eng::Vec2;
using game::Player;
using game::SoftCollision;
using game::SoftCollisionSpider;

// Two racers (or a racer and the spider) meet during the countdown, so that only the push moves
// them. Player1's area is older than Player2's, so it is told of their overlap first.
class Push : public Arena {
 protected:
  // Vibrations are off by default here; the tests that count them switch them on before begin.
  void SetUp() override {
    Arena::SetUp();
    stats->set_setting(game::save_keys::kVibrations, eng::Value(0));
  }
  // The types are set before start, so the racers begin with them. Index 0 is racer 1.
  void begin(int type1, int type2) {
    stats->chairType[0] = type1;
    stats->chairType[1] = type2;
    start();
    allow_movement(false);
    step();
  }
  // Steps until the racer gains speed; the speed gained in that first push step.
  double first_push(Player* p) {
    // The racer must be at rest on entry, or its old speed would pass for a push. With no push in
    // ten steps the result is 0, which fails the speeds expected here.
    if (!step_until([&] { return p->velocity != Vec2{}; }, 10)) return 0;
    return p->velocity.length();
  }
  SoftCollisionSpider* add_spider(Vec2 at) {
    auto spider = std::make_unique<SoftCollisionSpider>();
    // Place and shape are set before the spider joins the scene, so its first overlap is already
    // the intended one. The scene owns it; the returned pointer is only borrowed.
    spider->position = at;
    spider->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(8));
    return static_cast<SoftCollisionSpider*>(scene()->add_child(std::move(spider)));
  }
  // Steps with both racers held in place, so the pushes cannot part them.
  void hold(int frames, Vec2 at1, Vec2 at2) {
    // Places and speeds are reset before each step, so the push of one step never adds up into the
    // next.
    for (int i = 0; i < frames; ++i) {
      place(1, at1);
      place(2, at2);
      player(1)->velocity = player(2)->velocity = {};
      step();
    }
  }
  // Takes the racer out of the level and puts it back: its areas become the newest.
  void renew(Player* p) {
    // The parent is read first, because the racer has none between its removal and its return.
    eng::Node* parent = p->parent();
    parent->add_child(parent->remove_child(p));
  }
};

struct MeetCase {
  const char* what;
  int type1, type2;
  bool ride1, ride2;
  bool afraid1;
  double speed1, speed2;  // px/s gained in the first step of the overlap
};

class Meeting : public Push, public ::testing::WithParamInterface<MeetCase> {};

// Example with types 4 and 3, both riding: racer 1 hears power 10 and gains 10 * 1200 / 60 = 200
// px/s, while racer 2 keeps 3 and gains 3 * 200 / 60 = 10. On foot the susceptibility is 300 for
// either type.
TEST_P(Meeting, EachIsPushedByWhatItHeardTimesItsOwnSusceptibility) {
  const MeetCase& c = GetParam();
  begin(c.type1, c.type2);
  Player* p1 = player(1);
  Player* p2 = player(2);
  if (c.ride1) {
    ASSERT_TRUE(mount(1, 0));
  }
  if (c.ride2) {
    ASSERT_TRUE(mount(2, 5));
  }
  // Fear adds to the susceptibility: 600 + 800 = 1400, so a factor of 3 gives 70 px/s where a calm
  // rider gets 30.
  if (c.afraid1) p1->powerModifier = 800;
  p1->velocity = p2->velocity = {};
  // Both stand at the same height, 10 px apart, so the push is purely sideways and the signs below
  // show that they part.
  place(1, {150, 100});
  place(2, {160, 100});
  const double got1 = first_push(p1);
  EXPECT_NEAR(got1, c.speed1, 1e-6) << c.what;
  // Read after the same step that first moved racer 1, so both must have been pushed in that one
  // step.
  EXPECT_NEAR(p2->velocity.length(), c.speed2, 1e-6) << c.what;
  EXPECT_LT(p1->velocity.x, 0) << c.what;
  EXPECT_GT(p2->velocity.x, 0) << c.what;
}

// Player1 is told first and takes Player2's power; Player2 keeps 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, Meeting,
    ::testing::Values(
        MeetCase{"two regular chairs", 0, 0, true, true, false, 3 * 600 / 60.0, 3 * 600 / 60.0},
        MeetCase{"boss told first", 3, 4, true, true, false, 1 * 200 / 60.0, 3 * 1200 / 60.0},
        MeetCase{"mcfly told first", 4, 3, true, true, false, 10 * 1200 / 60.0, 3 * 200 / 60.0},
        MeetCase{"both on foot", 4, 3, false, false, false, 3 * 300 / 60.0, 3 * 300 / 60.0},
        MeetCase{"on foot the type does not matter", 4, 3, false, true, false, 10 * 300 / 60.0,
                 3 * 200 / 60.0},
        MeetCase{"frightened rider", 0, 0, true, true, true, 3 * 1400 / 60.0, 3 * 600 / 60.0}));

TEST_F(Push, TheSpiderPushesWithTenOnlyWhenTheRacerIsToldFirst) {
  begin(0, 0);
  Player* p1 = player(1);
  ASSERT_TRUE(mount(1, 0));
  p1->velocity = {};
  place(1, {150, 100});
  // Added after the racer, so the racer's area is the older one and hears the spider's 10: 100
  // px/s in the first step.
  add_spider({160, 100});
  EXPECT_NEAR(first_push(p1), 10 * 600 / 60.0, 1e-6);
  EXPECT_EQ(p1->PushAwayArea->entered_id, SoftCollisionSpider::kSpiderId);
}

TEST_F(Push, ARacerToldAfterTheSpiderKeepsItsFactor) {
  begin(0, 0);
  Player* p1 = player(1);
  ASSERT_TRUE(mount(1, 0));
  // Far enough from the spider that no overlap begins before the racer's areas have been renewed.
  place(1, {150, 60});
  add_spider({160, 100});
  // Now the spider's area is the older one and is told first, so the racer stays at 3 and gains 30
  // px/s.
  renew(p1);
  p1->velocity = {};
  place(1, {150, 100});
  EXPECT_NEAR(first_push(p1), 3 * 600 / 60.0, 1e-6);
}

TEST_F(Push, AnEndingOverlapDropsTheHeldFactorEvenWithOthersInside) {
  begin(0, 3);
  Player* p1 = player(1);
  // Racer 2 has type 3 and must be riding, since on foot it would not pass on that type's power of
  // 10.
  ASSERT_TRUE(mount(2, 5));
  hold(2, {150, 100}, {160, 100});
  ASSERT_EQ(p1->PushAwayArea->_pushFactor, 10);
  SoftCollisionSpider* spider = add_spider({150, 108});
  hold(2, {150, 100}, {160, 100});
  // Makes sure racer 2 and the spider are both inside; otherwise the spider's leaving would prove
  // nothing.
  ASSERT_EQ(p1->PushAwayArea->get_overlapping_areas().size(), 2u);
  spider->queue_free();
  hold(2, {150, 100}, {160, 100});
  EXPECT_EQ(p1->PushAwayArea->entered_id, 0);
  // The factor falls back to 3 although racer 2, who gave the 10, never left.
  EXPECT_EQ(p1->PushAwayArea->_pushFactor, 3);
  EXPECT_TRUE(p1->PushAwayArea->is_colliding());
}

TEST_F(Push, NothingNearMeansNoPushAndNoVibration) {
  stats->set_setting(game::save_keys::kVibrations, eng::Value(1));
  begin(0, 0);
  int vibrations = 0;
  stats->bus.haptics.vibrate.connect(stats, [&](int, int, int) { ++vibrations; });
  step(10);
  EXPECT_FALSE(player(1)->PushAwayArea->is_colliding());
  EXPECT_EQ(player(1)->PushAwayArea->get_push_vector(), Vec2{});
  EXPECT_EQ(player(1)->velocity, Vec2{});
  EXPECT_EQ(vibrations, 0);
}

TEST_F(Push, EveryStepOfAnOverlapAsksForOneVibrationPerRacer) {
  stats->set_setting(game::save_keys::kVibrations, eng::Value(1));
  begin(0, 0);
  std::vector<std::vector<int>> requests;
  stats->bus.haptics.vibrate.connect(stats, [&](int id, int pattern, int dev) {
    requests.push_back({id, pattern, dev});
  });
  // Lets the overlap begin before counting. The racers stand 1 px apart, so the push between them
  // has a direction.
  hold(3, {150, 100}, {150, 101});
  ASSERT_FALSE(requests.empty());
  requests.clear();
  hold(5, {150, 100}, {150, 101});
  // Five steps with two racers make ten requests, racer 1 first in each step.
  ASSERT_EQ(requests.size(), 10u);
  // The values are racer id, pattern and device; the device counts from 0, so racer 1 has 0 and
  // racer 2 has 1.
  EXPECT_EQ(requests[0], (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(requests[1], (std::vector<int>{2, 2, 1}));
}

TEST_F(Push, TwoAreasOnOneSpotHaveNoDirection) {
  begin(0, 0);
  hold(3, {150, 100}, {150, 100});
  EXPECT_TRUE(player(1)->PushAwayArea->is_colliding());
  // The two centres coincide, so the difference between them is zero and gives no direction, even
  // though the overlap is real.
  EXPECT_EQ(player(1)->PushAwayArea->get_push_vector(), Vec2{});
}

TEST_F(Push, AFirstOverlapThatIsNoPushAreaGivesNoPush) {
  begin(0, 0);
  Player* p1 = player(1);
  auto* stranger = scene()->add<eng::Area2D>("Stranger");
  stranger->collision_layer = game::layers::kWalls;
  stranger->position = {150, 100};
  stranger->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(8));
  // The mask is widened to the wall layer, so that the push area notices the stranger at all.
  p1->PushAwayArea->collision_mask = game::layers::kPushAway | game::layers::kWalls;
  // 5 px off the stranger's centre, so a direction exists and the missing push is due to what the
  // stranger is, not to where it stands.
  place(1, {155, 100});
  step(3);
  EXPECT_TRUE(p1->PushAwayArea->is_colliding());
  EXPECT_EQ(p1->PushAwayArea->get_push_vector(), Vec2{});
  EXPECT_EQ(p1->velocity, Vec2{});
}

}  // namespace
