// The rest and service props as a home places them (tests/fixtures/levels/props_yard.tmj),
// driven through the players' own use action.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_player.h"
#include "engine/core/timer.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "fixture_level.h"
#include "game/items/collectible.h"
#include "game/level/props/computer_rozezer.h"
#include "game/level/props/pool_yellow.h"
#include "game/level/props/smoker.h"
#include "game/level/props/valentine_couch.h"
#include "game/level/props/ze_ruzu.h"
#include "game/state/bus/props.h"

namespace {

using eng::Vec2;
using fixture_level::FixtureLevel;
using game::Player;

// Where the yard puts its props, and a spot inside each one's area that touches no solid.
constexpr Vec2 kPool{80, 100}, kPoolSide{80, 138};
constexpr Vec2 kCouch{200, 100}, kCouchFront{190, 105};
constexpr Vec2 kSmoker{320, 100}, kSmokerSide{320, 110};
constexpr Vec2 kStand{120, 190}, kCounter{104, 210};
constexpr Vec2 kDesk{300, 200}, kDeskFront{300, 222};
// Lies outside the areas of the pool and the couch, so moving a racer here makes the prop see it
// leave. The smoker's near flag is the exception: it stays set until the next use.
constexpr Vec2 kAway{400, 260};
// A double, so that fractions of a second can be written as products and cut to whole steps:
// int(0.9 * kFrames) is 54.
constexpr double kFrames = 60;  // a second

class RestProps : public FixtureLevel {
 protected:
  // The yard is already running when a test body begins, so the settings and energies written
  // there act on a live level. A test that needs a value in place at load, as StandLamp does, has
  // to start the yard itself.
  void SetUp() override {
    FixtureLevel::SetUp();
    start_players_in_a_row("props_yard");
  }
  void use(int id = 1) { tap("use_" + std::to_string(id)); }
  // Use pressed while walking on: the drain timer runs when the player steps into the prop.
  void use_while_walking(int id = 1) {
    // The input actions carry the player's id as a suffix, so "right_2" moves player 2 only.
    const std::string right = "right_" + std::to_string(id);
    press(right);
    step();
    use(id);
    // The key is let go only after the use, so the player is still walking at the moment it enters
    // the prop.
    release(right);
  }
};

// --- pool ------------------------------------------------------------------------------------

TEST_F(RestProps, APlayerHealsInThePoolOnHardAndGetsOutWhereItCameIn) {
  stats->set_setting(game::save_keys::kDifficulty, int64_t(3));
  Player* p = player(1);
  auto* pool = find_as<game::Pool_yellow>("Pool_yellow");
  come_to(1, kPoolSide);
  ASSERT_TRUE(p->is_near_pool);
  // Starts at half energy to leave room for healing. Passing 60 after five seconds means a net
  // gain of more than 2 a second while the drain timer is still running.
  stats->set_energy1(50);
  use_while_walking();
  ASSERT_TRUE(p->is_in_pool);
  EXPECT_EQ(p->global_position(), kPool + game::Pool_yellow::kSwimSpot);
  EXPECT_TRUE(p->water->visible);
  EXPECT_TRUE(p->smileBubble->visible);
  step(int(5 * kFrames));
  // The drain goes on in the water and the pool still wins; nothing pushed the swimmer off.
  EXPECT_FALSE(p->EnergyUseTimer->is_stopped());
  EXPECT_FALSE(p->EnergyUseTimer->paused);
  EXPECT_GT(stats->energy1(), 60);
  EXPECT_EQ(p->global_position(), kPool + game::Pool_yellow::kSwimSpot);
  use();
  EXPECT_FALSE(p->is_in_pool);
  EXPECT_EQ(p->global_position(), kPoolSide);
  EXPECT_FALSE(p->water->visible);
  // Each player has its own healing timer, HealingTimer1 for player 1 and HealingTimer2 for player
  // 2, while the per-player arrays count from 0.
  EXPECT_TRUE(pool->HealingTimer1->is_stopped());
}

TEST_F(RestProps, PoolHealingStopsAtTheMaximum) {
  stats->set_setting(game::save_keys::kDifficulty, int64_t(0));
  come_to(1, kPoolSide);
  // One point below the maximum, so two seconds of healing would overshoot if the energy were not
  // capped. The exact comparison with 100 also shows that it does not sink again.
  stats->set_energy1(99);
  use();
  step(int(2 * kFrames));
  EXPECT_EQ(stats->energy1(), 100);
}

// The rim holds a paddler in the water whichever way it swims, so it stays near the pool and
// its way out always takes it back.
TEST_F(RestProps, APaddlerStaysInsideThePoolsArea) {
  Player* p = player(1);
  come_to(1, kPoolSide);
  const Vec2 came_in = p->global_position();
  use();
  for (const char* way : {"up_1", "left_1", "down_1", "right_1"}) {
    press(way);
    step(int(2 * kFrames));
    release(way);
    EXPECT_TRUE(p->is_near_pool) << way;
    // The water is checked as a circle of radius 19 around a point 8 px below the pool's origin,
    // here (80, 108). The poolside spot (80, 138) is 30 px from that centre, so a swimmer that
    // slipped back out there would fail.
    EXPECT_LT((p->global_position() - (kPool + Vec2{0, 8})).length(), 19.0) << way;
  }
  use();
  EXPECT_EQ(p->global_position(), came_in);
}

TEST_F(RestProps, AServedSwimmerThatIsNoLongerNearStopsHealingWhereItStands) {
  Player* p = player(1);
  auto* pool = find_as<game::Pool_yellow>("Pool_yellow");
  come_to(1, kPoolSide);
  use();
  // The player is set down elsewhere without pressing use, so the pool still counts it as a
  // swimmer. The two steps let the area notice that it has left.
  place(1, kAway);
  step(2);
  ASSERT_FALSE(p->is_near_pool);
  // Set only now, because the pool may have healed the player before it was moved. From here the
  // energy must stay at exactly 50, which rules out both further healing and drain while standing.
  stats->set_energy1(50);
  use();
  EXPECT_FALSE(p->is_in_pool);
  EXPECT_FALSE(pool->playerInPool[0]);
  EXPECT_TRUE(pool->HealingTimer1->is_stopped());
  EXPECT_FALSE(p->water->visible);
  EXPECT_FALSE(p->smileBubble->visible);
  // Leaving normally puts the swimmer back where it came in. Away from the pool that jump must not
  // happen, or the player would be thrown across the level.
  EXPECT_EQ(p->global_position(), kAway);
  step(int(kFrames));
  EXPECT_EQ(stats->energy1(), 50);
}

// --- couch -----------------------------------------------------------------------------------

TEST_F(RestProps, APlayerHealsOnTheCouchOnHardAndGetsUp8pxHigher) {
  stats->set_setting(game::save_keys::kDifficulty, int64_t(3));
  Player* p = player(1);
  auto* couch = find_as<game::valentine_couch>("valentine_couch");
  come_to(1, kCouchFront);
  ASSERT_TRUE(p->is_near_couch_up);
  stats->set_energy1(50);
  use_while_walking();
  ASSERT_EQ(p->state, Player::SIT);
  const Vec2 seat = kCouch + game::valentine_couch::kSeat;
  EXPECT_EQ(p->global_position(), seat);
  // The sitter has to be drawn in front of the couch, so its z_index is raised while it sits and
  // goes back to 0 when it gets up.
  EXPECT_GT(p->z_index, couch->z_index);
  EXPECT_EQ(couch->Char->frame, 31);
  EXPECT_TRUE(couch->bubble_love->visible);
  EXPECT_FALSE(couch->bubble_surprised->visible);
  step(int(5 * kFrames));
  EXPECT_FALSE(p->EnergyUseTimer->is_stopped());
  EXPECT_GT(stats->energy1(), 60);
  EXPECT_EQ(p->global_position(), seat);
  use();
  EXPECT_EQ(p->state, Player::MOVE);
  // The y axis points down, so -8 moves the player up from the seat.
  EXPECT_EQ(p->global_position(), (seat + Vec2{0, -8}));
  EXPECT_EQ(p->z_index, 0);
  EXPECT_TRUE(couch->HealingTimer1->is_stopped());
  const double after = stats->energy1();
  step(int(kFrames));
  // Less or equal, not equal: the energy may drain once the player is up, but a rise would mean
  // that the couch is still healing.
  EXPECT_LE(stats->energy1(), after);
}

TEST_F(RestProps, AServedSitterPushedOffTheCouchStopsHealingWhereItStands) {
  Player* p = player(1);
  auto* couch = find_as<game::valentine_couch>("valentine_couch");
  come_to(1, kCouchFront);
  use();
  ASSERT_EQ(p->state, Player::SIT);
  place(1, kAway);
  step(2);
  ASSERT_FALSE(p->is_near_couch_up);
  stats->set_energy1(50);
  use();
  EXPECT_EQ(p->state, Player::MOVE);
  EXPECT_FALSE(couch->player_sat_down[0]);
  EXPECT_TRUE(couch->HealingTimer1->is_stopped());
  // Neither the seat nor the 8 px hop of a normal rise may be applied here. The player keeps the
  // position it was pushed to.
  EXPECT_EQ(p->global_position(), kAway);
  step(int(kFrames));
  EXPECT_EQ(stats->energy1(), 50);
}

// A healing pool and couch each answer only the racer they serve: getting up from the couch
// leaves a second player's swim alone.
TEST_F(RestProps, GettingUpFromTheCouchLeavesAnotherPlayersSwimAlone) {
  auto* pool = find_as<game::Pool_yellow>("Pool_yellow");
  come_to(2, kPoolSide);
  use(2);
  come_to(1, kCouchFront);
  // The first use sits player 1 down and the second gets it up again. Both go out while player 2
  // is swimming, so a pool that ignored the id in the message would end the wrong player's swim.
  use(1);
  use(1);
  EXPECT_TRUE(pool->playerInPool[1]);
  EXPECT_TRUE(player(2)->water->visible);
  EXPECT_FALSE(pool->HealingTimer2->is_stopped());
}

TEST_F(RestProps, TheCouchSitterLooksUpAtAnyRacerComingBy) {
  auto* couch = find_as<game::valentine_couch>("valentine_couch");
  EXPECT_EQ(couch->Char->frame, 31);
  EXPECT_TRUE(couch->bubble_sad->visible);
  // Racer 3 is an opponent, so the reaction does not depend on a player being there. Frame 31 is
  // the resting pose and 22 the look up.
  come_to(3, kCouchFront);
  EXPECT_EQ(couch->Char->frame, 22);
  EXPECT_TRUE(couch->bubble_surprised->visible);
  EXPECT_FALSE(couch->bubble_sad->visible);
  come_to(3, kAway);
  EXPECT_EQ(couch->Char->frame, 31);
  EXPECT_TRUE(couch->bubble_sad->visible);
  EXPECT_FALSE(couch->bubble_surprised->visible);
}

// --- near messages ---------------------------------------------------------------------------

struct NearCase {
  const char* prop;
  Vec2 spot;
};

class NearMessages : public RestProps, public ::testing::WithParamInterface<NearCase> {};

// The pool, the couch, the smoker and the computer tell every racer, opponents too.
TEST_P(NearMessages, AnOpponentWalkingByIsToldItIsNear) {
  std::vector<std::pair<std::string, int>> heard;
  auto log = [&](const char* what) {
    // The inner lambda outlives the call to log, so it copies the pointer what, while heard stays
    // a reference to the test's own list.
    return [&heard, what](int id) { heard.emplace_back(what, id); };
  };
  game::Bus& bus = stats->bus;
  bus.props.nearPool.connect(stats, log("pool"));
  bus.props.nearCouchUp.connect(stats, log("couch"));
  bus.props.nearSmoker.connect(stats, log("smoker"));
  // This signal carries a flag as well as the id. Only messages with the flag set are logged, so
  // the list holds arrivals alone.
  bus.props.nearPC.connect(stats, [&](bool near, int id) {
    if (near) heard.emplace_back("computer", id);
  });
  come_to(5, GetParam().spot);
  // Comparing the whole list also fails if the prop reports twice or if another of the four props
  // answers at this spot.
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{GetParam().prop, 5}}));
}

// The food stand is left out on purpose, since it ignores opponents; a test of its own further
// down covers that.
INSTANTIATE_TEST_SUITE_P(Props, NearMessages,
                         ::testing::Values(NearCase{"pool", kPoolSide},
                                           NearCase{"couch", kCouchFront},
                                           NearCase{"smoker", kSmokerSide},
                                           NearCase{"computer", kDeskFront}));

// --- smoker ----------------------------------------------------------------------------------

TEST_F(RestProps, APlayerWhoWalkedPastTheSmokerIsCheckedAtItsNextUse) {
  Player* p = player(1);
  auto* smoker = find_as<game::Smoker>("Smoker");
  come_to(1, kSmokerSide);
  come_to(1, kAway);
  // Walking away does not clear this flag, so the use below starts the check although the player
  // is far from the smoker.
  ASSERT_TRUE(p->nearSmoker);
  use();
  EXPECT_FALSE(stats->allow_movement[0]);
  EXPECT_EQ(smoker->animationPlayer->current_animation(), "open");
  EXPECT_TRUE(p->loveBubble->visible);
  press("left_1");
  // The check lasts about a second. After 54 steps with left held the player must not have moved,
  // and 12 more steps carry the check past its end, which gives movement back.
  step(int(0.9 * kFrames));
  EXPECT_EQ(p->global_position(), kAway);
  step(int(0.2 * kFrames));
  release("left_1");
  EXPECT_TRUE(stats->allow_movement[0]);
  EXPECT_FALSE(p->nearSmoker);
  EXPECT_FALSE(p->loveBubble->visible);
  EXPECT_EQ(smoker->animationPlayer->current_animation(), "close");
}

TEST_F(RestProps, EachCheckedPlayerIsReleasedWhenItsOwnCheckEndsAndTheLastOneCloses) {
  auto* smoker = find_as<game::Smoker>("Smoker");
  come_to(1, kSmokerSide);
  come_to(2, kSmokerSide + Vec2{6, 0});
  use(1);
  // Staggers the two checks by half a second. These 28 steps and the 30 after the second use bring
  // player 1 to the end of its check while player 2 is halfway, and 34 more finish player 2.
  step(int(0.5 * kFrames) - 2);
  use(2);
  // player_id holds only the latest player checked, so releasing player 1 cannot rely on it.
  EXPECT_EQ(smoker->player_id, 2);
  EXPECT_FALSE(stats->allow_movement[0]);
  EXPECT_FALSE(stats->allow_movement[1]);
  step(int(0.5 * kFrames));
  EXPECT_TRUE(stats->allow_movement[0]);
  EXPECT_FALSE(stats->allow_movement[1]);
  EXPECT_EQ(smoker->animationPlayer->current_animation(), "open");
  step(int(0.5 * kFrames) + 4);
  EXPECT_TRUE(stats->allow_movement[1]);
  EXPECT_FALSE(player(2)->nearSmoker);
  EXPECT_EQ(smoker->animationPlayer->current_animation(), "close");
}

TEST_F(RestProps, APlayerThatFinishedDuringItsCheckIsNotLetGo) {
  come_to(1, kSmokerSide);
  use();
  // The finish falls in the middle of the check. When the check ends the near flag is cleared as
  // usual, but movement has to stay locked, or a racer that is already done could drive on.
  stats->playersFinished[0] = 1;
  step(int(1.5 * kFrames));
  EXPECT_FALSE(stats->allow_movement[0]);
  EXPECT_FALSE(player(1)->nearSmoker);
}

// --- fast-food stand -------------------------------------------------------------------------

std::vector<game::CollectibleOnce*> portions(eng::Node* scene) {
  std::vector<game::CollectibleOnce*> out;
  eng::for_each_in_tree(scene, [&](eng::Node* n) {
    // A taken portion can remain in the tree until its deletion is carried out, so queued ones are
    // skipped; otherwise they would be counted as still lying out.
    if (auto* c = dynamic_cast<game::CollectibleOnce*>(n); c && !c->is_queued_for_deletion())
      out.push_back(c);
  });
  return out;
}

TEST_F(RestProps, EveryUseAtTheCounterServesAPortionUntilSixLieOut) {
  Player* p = player(1);
  auto* stand = find_as<game::ZeRUZU>("ZeRUZU");
  EXPECT_EQ(stand->Employee->animation(), "sleeping");
  come_to(1, kCounter);
  ASSERT_TRUE(p->nearFood);
  EXPECT_EQ(stand->Employee->animation(), "awake");
  EXPECT_TRUE(stand->bubble_exclamation->visible);
  EXPECT_FALSE(stand->bubble_sleep->visible);
  // One use more than the stand allows: six portions are served and the seventh use adds nothing.
  for (int i = 0; i < 7; ++i)
    use();
  const auto out = portions(scene());
  ASSERT_EQ(out.size(), 6u);
  for (auto* c : out) {
    EXPECT_EQ(c->global_position(), kStand + game::ZeRUZU::kServeSpot);
    // Portions are siblings of the stand, not its children, which is why portions() is given the
    // whole scene to search.
    EXPECT_EQ(c->parent(), stand->parent());
  }
  EXPECT_EQ(stand->foodCount, 6);
  EXPECT_TRUE(stand->bubble_talk->visible);
  // Player 2 takes them all; when it leaves the stand dozes off although player 1 is still at the
  // counter, and serves again once a player steps up anew.
  come_to(2, kStand + game::ZeRUZU::kServeSpot);
  EXPECT_TRUE(portions(scene()).empty());
  EXPECT_EQ(stand->foodCount, 0);
  come_to(2, kAway);
  EXPECT_EQ(stand->Employee->animation(), "sleeping");
  use();
  EXPECT_EQ(stand->foodCount, 0);
  // Player 2 already stands at kAway, so player 1 goes 30 px to its left.
  come_to(1, kAway + Vec2{-30, 0});
  come_to(1, kCounter);
  use();
  EXPECT_EQ(stand->foodCount, 1);
}

// The portion is on its spot from its first overlap pass on and goes inert at its first take:
// two players standing there get one helping between them.
TEST_F(RestProps, APortionLandsOnItsSpotAndOnlyOnePlayerTakesIt) {
  const Vec2 spot = kStand + game::ZeRUZU::kServeSpot;
  come_to(1, spot);
  come_to(2, spot);
  stats->set_energy1(50);
  stats->set_energy2(50);
  use();
  step(2);
  EXPECT_TRUE(portions(scene()).empty());
  // The sum does not depend on which player gets the portion. Both start at 50, so 140 means a
  // single helping of 40; two helpings would give 180.
  EXPECT_EQ(stats->energy1() + stats->energy2(), 140);
  EXPECT_EQ(find_as<game::ZeRUZU>("ZeRUZU")->foodCount, 0);
}

// The stand's lamp burns in the dark seasons and in the secret one.
class StandLamp : public FixtureLevel,
                  public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(StandLamp, BurnsOutsideNoSeasonAndEaster) {
  // Has to be set before the level starts, because the lamp is checked right after the start
  // without a step in between.
  stats->seasonEvent = game::Season(GetParam().first);
  start("props_yard");
  EXPECT_EQ(find_as<game::ZeRUZU>("ZeRUZU")->light->enabled, GetParam().second);
}

// Each pair is a season number and whether the lamp should burn in it.
INSTANTIATE_TEST_SUITE_P(Seasons, StandLamp,
                         ::testing::Values(std::pair{0, false}, std::pair{1, true},
                                           std::pair{2, true}, std::pair{3, false},
                                           std::pair{4, true}));

TEST_F(RestProps, OpponentsAtTheCounterLeaveTheEmployeeAsleep) {
  auto* stand = find_as<game::ZeRUZU>("ZeRUZU");
  come_to(3, kCounter);
  EXPECT_FALSE(stand->playerEntered);
  EXPECT_EQ(stand->Employee->animation(), "sleeping");
  EXPECT_TRUE(stand->bubble_sleep->visible);
}

// --- computer --------------------------------------------------------------------------------

TEST_F(RestProps, UsingTheComputerCheersOnEveryMonitorOnceThenTheStreamGoesOn) {
  auto* pc = find_as<game::Computer_Rozezer>("Computer_Rozezer");
  // A use away from the desk comes first, to show that the monitors react only to a player who is
  // near.
  use();
  for (auto* m : pc->monitors)
    EXPECT_EQ(m->animation(), "default");
  come_to(1, kDeskFront);
  ASSERT_TRUE(player(1)->isNearPC);
  use();
  for (auto* m : pc->monitors)
    EXPECT_EQ(m->animation(), "newFollower");
  step(int(2 * kFrames));
  for (auto* m : pc->monitors) {
    EXPECT_EQ(m->animation(), "default");
    // The name alone would also match a stopped animation, so this checks that the default one
    // really runs again after the cheer.
    EXPECT_TRUE(m->is_playing());
  }
}

TEST_F(RestProps, AnOpponentLeavingTheDeskTakesTheShowAwayFromAPlayerStillThere) {
  auto* pc = find_as<game::Computer_Rozezer>("Computer_Rozezer");
  come_to(1, kDeskFront);
  come_to(3, kDeskFront + Vec2{8, 0});
  come_to(3, kAway);
  EXPECT_TRUE(player(1)->isNearPC);
  // The computer keeps one flag for all racers, apart from each player's own isNearPC. The
  // opponent's leaving clears the shared flag, and without it a use starts no cheer.
  EXPECT_FALSE(pc->playerNear);
  use();
  for (auto* m : pc->monitors)
    EXPECT_EQ(m->animation(), "default");
}

}  // namespace
