// The scares as a home places them (tests/fixtures/levels/props_scares.tmj): the tentacles in
// the toilet and the bin, and the big spider in its chimney with the level's run animation.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animated_sprite2d.h"
#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "fixture_level.h"
#include "game/enemies/fear_area.h"
#include "game/enemies/push_away_area.h"
#include "game/level/props/spider_trap.h"
#include "game/level/props/tentacles.h"
#include "game/state/layers.h"

namespace {

using eng::Vec2;
using fixture_level::FixtureLevel;

// Places in the fixture level, in its global coordinates. They have to move along if the props are
// moved in the .tmj file.
constexpr Vec2 kToilet{420, 90}, kTrash{420, 200};
constexpr Vec2 kChimney{240, 60};
constexpr Vec2 kTrigger{240, 124};
// Out of reach of the props. Racers are sent here to end a visit, since a new visit needs a fresh
// entry.
constexpr Vec2 kAway{330, 260};
// Counted in simulation steps, 60 to a second.
constexpr int kSecond = 60;

class Scares : public FixtureLevel {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before the level can be started.
    FixtureLevel::SetUp();
    start_players_in_a_row("props_scares");
  }
  // Reads the fright from what the player would see, the bubble over the racer. A racer or bubble
  // that cannot be found also gives false, so the tests pair their negative checks with positive
  // ones.
  bool frightened(int id) const {
    auto* r = dynamic_cast<eng::Node*>(racer(id));
    auto* bubble = r ? r->get<eng::AnimatedSprite2D>("fear_bubble") : nullptr;
    return bubble && bubble->visible;
  }
};

// --- tentacles -------------------------------------------------------------------------------

class Tentacles : public Scares, public ::testing::WithParamInterface<const char*> {
 protected:
  game::TentacleProp* prop() const { return find_as<game::TentacleProp>(GetParam()); }
  // Just below the prop's origin, at a place where a racer sets it off.
  Vec2 spot() const { return prop()->global_position() + Vec2{0, 14}; }
  std::string playing() const { return prop()->animationPlayer->current_animation(); }
};

// Follows the full cycle: the first pass opens, the second brings them up and frightens, and the
// end of the third sends them down and sets the count back to 0, so the next pass opens again.
TEST_P(Tentacles, ThePlayersPassesOpenThemBringThemUpFrightenAndSendThemDown) {
  game::TentacleProp* t = prop();
  ASSERT_NE(t, nullptr);
  EXPECT_NE(t->sprite, nullptr) << "the sprite is named " << t->sprite_name;
  come_to(1, spot());
  EXPECT_EQ(t->encounter, 1);
  EXPECT_EQ(playing(), "open");
  EXPECT_FALSE(frightened(1));
  come_to(1, kAway);
  // The count is the players' together: player 2's pass brings them up.
  come_to(2, spot());
  EXPECT_EQ(playing(), "appear");
  EXPECT_TRUE(frightened(2));
  // From here the animations move on by time alone, appear to lurking to hanging_around, while the
  // player stands still.
  step(kSecond);
  EXPECT_EQ(playing(), "lurking");
  step(kSecond);
  EXPECT_EQ(playing(), "hanging_around");
  come_to(2, kAway);
  EXPECT_FALSE(frightened(2));
  // Leaving after the second pass does not reset the count; the tentacles stay up for the next
  // visitor.
  EXPECT_EQ(t->encounter, 2);
  come_to(1, spot());
  EXPECT_TRUE(frightened(1));
  come_to(1, kAway + Vec2{-40, 0});
  EXPECT_FALSE(frightened(1));
  EXPECT_EQ(playing(), "disappear");
  EXPECT_EQ(t->encounter, 0);
  come_to(1, spot());
  EXPECT_EQ(playing(), "open");
}

TEST_P(Tentacles, OpponentsNeitherOpenThemNorAreFrightened) {
  game::TentacleProp* t = prop();
  for (int pass = 0; pass < 3; ++pass) {
    come_to(3, spot());
    come_to(3, kAway);
  }
  EXPECT_EQ(t->encounter, 0);
  // Three passes by players would also end with a count of 0, so the count alone proves little.
  // That no animation is playing shows that nothing was set off.
  EXPECT_FALSE(t->animationPlayer->is_playing());
  EXPECT_FALSE(frightened(3));
}

INSTANTIATE_TEST_SUITE_P(ToiletAndBin, Tentacles,
                         ::testing::Values("toilet_tentacles", "trash_tentacles"));

// --- spider ----------------------------------------------------------------------------------

class Spider : public Scares {
 protected:
  // Looks up the nodes after the level has started. A fatal failure here makes GoogleTest skip the
  // test body, so the tests can use the pointers without checking them.
  void SetUp() override {
    Scares::SetUp();
    trap = find_as<game::trap_spider>("Chimney_white");
    run = find_as<game::Spider_anim_track4>("Spider_anim_track4");
    ASSERT_NE(trap, nullptr);
    ASSERT_NE(run, nullptr);
    spider = trap->spider;
    ASSERT_NE(spider, nullptr);
  }
  // All switches have to agree. This is not the plain opposite of spider_off: a spider switched
  // halfway fails both, which a single negated check would miss.
  bool spider_on() const {
    return spider->visible && !spider->bodyShape->is_disabled() &&
           spider->PushAwayArea->is_monitoring() && spider->PushAwayArea->is_monitorable() &&
           spider->fearArea->is_monitoring();
  }
  bool spider_off() const {
    return !spider->visible && spider->bodyShape->is_disabled() &&
           !spider->PushAwayArea->is_monitoring() && !spider->PushAwayArea->is_monitorable() &&
           !spider->fearArea->is_monitoring();
  }
  std::string spider_pose() const { return spider->animationPlayer->current_animation(); }

  // One whole run: sprung, sitting, down, left and back, checking each stage on the way.
  void spring_and_watch_a_run() {
    come_to(1, kTrigger);
    ASSERT_TRUE(trap->isActive);
    ASSERT_TRUE(spider_on());
    EXPECT_EQ(spider->position, game::trap_spider::kRestPosition);
    // For the first second after being sprung the spider sits; then the level's run animation
    // moves it while its own player shows the matching walk.
    step(kSecond);
    EXPECT_EQ(spider_pose(), "walk_down");
    EXPECT_EQ(run->current_animation(), "run_down");
    step(kSecond);
    EXPECT_GT(spider->position.y, game::trap_spider::kRestPosition.y + 40);
    // The way down is straight, so x must not have changed yet.
    EXPECT_EQ(spider->position.x, 0);
    ASSERT_TRUE(step_until([&] { return run->current_animation() == "run_left"; }, 2 * kSecond));
    // The pose is read one step after the run has changed direction.
    step();
    EXPECT_EQ(spider_pose(), "walk_left");
    ASSERT_TRUE(step_until([&] { return !trap->isActive; }, 4 * kSecond));
    EXPECT_FALSE(run->is_playing());
    step(2);
    EXPECT_TRUE(spider_off());
    EXPECT_EQ(spider_pose(), "idle_down");
    // Once back, the spider has to stay put. A run animation still acting on it would move it off
    // the rest position within these frames.
    for (int i = 0; i < 30; ++i) {
      step();
      ASSERT_EQ(spider->position, game::trap_spider::kRestPosition) << "frame " << i;
    }
  }

  game::trap_spider* trap = nullptr;
  game::Spider_anim_track4* run = nullptr;
  game::Big_Spider* spider = nullptr;
};

TEST_F(Spider, HidesUntilSprungAndRunsItsCourseTwice) {
  EXPECT_TRUE(spider_off());
  EXPECT_FALSE(trap->isActive);
  spring_and_watch_a_run();
  // The player has to leave first, so that coming back counts as a new entry and springs the trap
  // again.
  come_to(1, kAway);
  spring_and_watch_a_run();
}

TEST_F(Spider, ATrapThatIsOutIgnoresMoreVisitors) {
  come_to(1, kTrigger);
  step(kSecond / 2);
  // If a further visitor restarted the timer, the time left would jump back above this value. It
  // has to keep falling.
  const double left = trap->IdleTimer->time_left();
  come_to(2, kTrigger + Vec2{10, 0});
  come_to(1, kAway);
  come_to(1, kTrigger);
  EXPECT_LT(trap->IdleTimer->time_left(), left);
  step(kSecond);
  EXPECT_EQ(run->current_animation(), "run_down");
}

// Out of hiding the spider frightens any racer in reach and raises how hard it is pushed; going
// back counts as every racer leaving, so each gets its own value back.
TEST_F(Spider, ItsFearAreaRaisesEachRacersPushAndGivesItsOwnBack) {
  auto* p1 = player(1);
  auto* opponent = dynamic_cast<game::RacerBody*>(racer(3));
  ASSERT_NE(opponent, nullptr);
  // Two different starting values, so handing back a shared or fixed number would be noticed.
  p1->powerModifier = -400;
  opponent->powerModifier = 600;
  // Player 2 springs the trap, which leaves the two racers under test free to stand on either side
  // of the spider.
  come_to(2, kTrigger);
  const Vec2 at_spider = kChimney + game::trap_spider::kRestPosition;
  come_to(1, at_spider + Vec2{-14, 0});
  come_to(3, at_spider + Vec2{14, 0});
  EXPECT_TRUE(frightened(1));
  EXPECT_TRUE(frightened(3));
  EXPECT_EQ(p1->powerModifier, game::FearArea::kFrightenedModifier);
  EXPECT_EQ(opponent->powerModifier, game::FearArea::kFrightenedModifier);
  come_to(1, kAway);
  EXPECT_FALSE(frightened(1));
  EXPECT_EQ(p1->powerModifier, -400);
  come_to(1, at_spider + Vec2{-14, 0});
  // Sends the spider back while both racers are still standing beside it. Their values must return
  // without either of them walking out.
  trap->backToOrigin();
  step(2);
  EXPECT_FALSE(frightened(1));
  EXPECT_FALSE(frightened(3));
  EXPECT_EQ(p1->powerModifier, -400);
  EXPECT_EQ(opponent->powerModifier, 600);
}

// A body on the racer layer that is no racer leaves the fear area alone, and it leaves the body.
TEST_F(Spider, ItsFearAreaIgnoresBodiesThatAreNoRacers) {
  auto* crate = scene()->add<eng::StaticBody2D>("Crate");
  crate->collision_layer = game::layers::kRacer;
  crate->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(4));
  // Parked far away until the trap is sprung, so the crate enters a fear area that is already
  // active.
  crate->set_global_position({30, 30});
  come_to(2, kTrigger);
  crate->set_global_position(kChimney + game::trap_spider::kRestPosition + Vec2{0, 10});
  step(2);
  crate->set_global_position({30, 30});
  step(2);
  EXPECT_FALSE(spider->fearArea->overlaps_body(crate));
  // The area remembers a value for each frightened racer. Empty slots show that the crate was
  // never taken for one.
  for (const auto& kept : spider->fearArea->kept)
    EXPECT_FALSE(kept.has_value());
}

// While it hides the spider pushes nobody: a racer standing right beside its hiding place, clear
// of the trigger, feels nothing until someone else brings it out.
TEST_F(Spider, AHiddenSpiderPushesNobody) {
  auto* p1 = player(1);
  come_to(1, kChimney + game::trap_spider::kRestPosition + Vec2{-14, -4});
  step(10);
  EXPECT_FALSE(trap->isActive);
  EXPECT_FALSE(p1->PushAwayArea->is_colliding());
  come_to(2, kTrigger);
  step(2);
  // Player 1 has not moved, yet now it is pushed. This proves it was within reach all along and
  // that hiding was the reason for the silence before.
  EXPECT_TRUE(p1->PushAwayArea->is_colliding());
}

}  // namespace
