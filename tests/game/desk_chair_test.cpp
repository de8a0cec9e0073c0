/*
 * Exercises the desk chairs through the seating messages they exchange with the racers. The
 * fixture records each near and away message as a line of text, and begin() empties that record
 * once the arena has settled, so a test sees only what it caused itself. Tests then place bodies,
 * send messages or press keys, step the simulation, and compare the record and the state of chairs
 * and players. Season and chair mode have to be set before begin(), which starts the arena.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/render/light2d.h"
#include "game/state/bus/seating.h"
#include "game/state/layers.h"

namespace {

using arena::Arena;
using eng::Vec2;
using game::Desk_chair;

// A body that carries a racer id but is whatever the test says it is.
class FakeRacer : public eng::KinematicBody2D, public game::RacerBody {
 public:
  using eng::KinematicBody2D::KinematicBody2D;
  // Both overrides are empty: the fake only has to carry an id and be recognised as a racer.
  void fear() override {}
  void noFear() override {}
};

class Chairs : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    stats->bus.seating.nearChair.connect(stats, [this](int c, int p) {
      messages.push_back("near " + std::to_string(c) + " " + std::to_string(p));
    });
    stats->bus.seating.awayFromChair.connect(stats, [this](int c, int p) {
      messages.push_back("away " + std::to_string(c) + " " + std::to_string(p));
    });
  }
  void begin() {
    start();
    // Movement stays off so that racers remain where a test places them; a test that needs input
    // turns it on again.
    allow_movement(false);
    step();
    messages.clear();
  }
  eng::KinematicBody2D* add_body(eng::KinematicBody2D* body, uint32_t layer, Vec2 at) {
    body->collision_layer = layer;
    // With an empty mask the body looks for nothing itself, so being noticed depends on its layer
    // alone.
    body->collision_mask = 0;
    body->position = at;
    body->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(4));
    // The scene takes ownership of the body here. The returned pointer is only borrowed.
    return static_cast<eng::KinematicBody2D*>(
        scene()->add_child(std::unique_ptr<eng::KinematicBody2D>(body)));
  }
};

TEST_F(Chairs, OnlyRacerBodiesWithAnIdInRangeAreReportedNear) {
  begin();
  const Vec2 near2 = arena::chair_start(2) + Vec2{0, 10};
  auto* opponent = new FakeRacer("Opponent");
  opponent->id = 3;
  add_body(opponent, game::layers::kRacer | game::layers::kOpponent, near2);
  auto* stray = new FakeRacer("Stray");
  // Each of the other three bodies fails in one way: this one has an id out of range, the box has
  // no id at all, and the last has a good id on the wrong layer.
  stray->id = 9;
  add_body(stray, game::layers::kRacer, near2);
  add_body(new eng::KinematicBody2D("Box"), game::layers::kRacer, near2);
  auto* hidden = new FakeRacer("OffLayer");
  hidden->id = 4;
  add_body(hidden, game::layers::kWalls, near2);
  step(2);
  EXPECT_EQ(messages, std::vector<std::string>{"near 2 3"});
  // Slots count from zero while ids count from one, so racer 3 is in slot 2.
  EXPECT_TRUE(chair(2)->player_near[2]);
}

TEST_F(Chairs, ARiderRollingPastAStandingChairIsStillToldItIsNear) {
  begin();
  ASSERT_TRUE(mount(1, 0));
  step();
  EXPECT_EQ(messages.back(), "away 0 1");
  // Mounting chair 0 has already sent its own away message, which must not mix with what chair 1
  // reports.
  messages.clear();
  place(1, arena::chair_start(1) + Vec2{0, 12});
  step(2);
  EXPECT_EQ(messages, std::vector<std::string>{"near 1 1"});
}

TEST_F(Chairs, TakingAChairTellsEveryoneNearThatItIsGone) {
  begin();
  const Vec2 c = arena::chair_start(4);
  place(1, c + Vec2{-6, 12});
  place(2, c + Vec2{6, 12});
  step(2);
  ASSERT_EQ(messages.size(), 2u);
  messages.clear();
  // Movement is allowed only after both players have been reported near, so the key press finds
  // them still beside the chair.
  allow_movement();
  tap("use_2");
  step(3);
  EXPECT_TRUE(player(2)->is_on_chair[4]);
  // The player who took the chair gets the away message as well as the one left standing.
  EXPECT_EQ(messages, (std::vector<std::string>{"away 4 1", "away 4 2"}));
  EXPECT_FALSE(player(1)->is_near_chair[4]);
  EXPECT_TRUE(chair(4)->body_shape->is_disabled());
}

TEST_F(Chairs, InUseFromARacerItNeverSawLeavesItStanding) {
  begin();
  // Nobody has been placed near chair 3, so it has no racer 1 to give itself to and must stay
  // visible and solid.
  stats->bus.seating.chairInUse.emit(3, 1);
  step();
  EXPECT_TRUE(chair(3)->visible);
  EXPECT_FALSE(chair(3)->body_shape->is_disabled());
  // Messages naming another chair are not its business either.
  stats->bus.seating.chairUnused.emit(2, {200, 120});
  EXPECT_EQ(chair(3)->global_position(), arena::chair_start(3));
  EXPECT_EQ(chair(2)->global_position(), (Vec2{200, 120}));
}

TEST_F(Chairs, AppearingAgainAnnouncesTheNewSpot) {
  begin();
  std::vector<Vec2> spots;
  stats->bus.seating.chairPosition.connect(stats, [&](int c, Vec2 at) {
    if (c == 1) spots.push_back(at);
  });
  stats->bus.seating.chairUnused.emit(1, {120, 120});
  // Exactly one announcement is expected, carrying the new spot and not the old one.
  EXPECT_EQ(spots, std::vector<Vec2>{Vec2(120, 120)});
  EXPECT_EQ(player(1)->chairPositions[1], (Vec2{120, 120}));
  EXPECT_EQ(player(2)->chairPositions[1], (Vec2{120, 120}));
}

struct SeasonCase {
  game::Season season;
  bool light_on;
};

// The season is a parameter, so each one gets a fresh arena with all its chairs checked.
class ChairSeason : public Chairs, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(ChairSeason, TheLightIsOffWithoutASeasonAndAtEaster) {
  stats->seasonEvent = GetParam().season;
  begin();
  for (int k = 0; k < game::kDeskChairCount; ++k)
    EXPECT_EQ(chair(k)->light->enabled, GetParam().light_on)
        << game::to_int(GetParam().season) << " " << k;
}

INSTANTIATE_TEST_SUITE_P(Seasons, ChairSeason,
                         ::testing::Values(SeasonCase{game::Season::None, false},
                                           SeasonCase{game::Season::Halloween, true},
                                           SeasonCase{game::Season::Christmas, true},
                                           SeasonCase{game::Season::Easter, false},
                                           SeasonCase{game::Season::Secret, true}));

TEST_F(Chairs, BigChairModeDoublesChairsAndRacersButNotTheirPositions) {
  // Set before begin(), because the scales are checked right after the start.
  stats->bigChairModeActive = true;
  begin();
  EXPECT_EQ(chair(0)->scale, (Vec2{2, 2}));
  EXPECT_EQ(player(1)->scale, (Vec2{2, 2}));
  EXPECT_EQ(player(1)->chairPositions[0], arena::chair_start(0));
}

}  // namespace

namespace {

TEST(ChairOrder, AChairBeforeARacerIsALevelError) {
  eng::Node level("Level");
  auto* chair = static_cast<game::Desk_chair*>(level.add_child(game::make_desk_chair(0)));
  // With no racer in the level yet, nothing comes after the chair and the check passes.
  EXPECT_TRUE(game::racers_started_before(*chair));
  level.add_child(game::make_player(1));
  testing::internal::CaptureStderr();
  // Player1 now follows the chair among the level's children, so the check fails and names the
  // racer on the error stream.
  EXPECT_FALSE(game::racers_started_before(*chair));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Player1"), std::string::npos);
}

// The counterpart to the failing order above: in the arena used by these tests, each chair must
// pass the same check.
TEST_F(Chairs, TheArenaPlacesItsRacersFirst) {
  begin();
  for (int k = 0; k < game::kDeskChairCount; ++k)
    EXPECT_TRUE(game::racers_started_before(*chair(k)));
}

}  // namespace
