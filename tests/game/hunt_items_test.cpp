// The hunts' eggs, sweets and presents in the hunt room: gathered by players only, once, with the
// chime climbing per player and kind; scenery outside their hunt; and the sweets' ghosts, alone
// and through the split screen's relay.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/core/random.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite2d.h"
#include "game/enemies/halloween/ghost_blend_space.h"
#include "game/items/easter_egg.h"
#include "game/items/halloween_sweets.h"
#include "game/items/xmas_present.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/bus/pickups.h"
#include "hunt_room.h"
#include "opponent_body.h"

namespace hunt_room {
namespace {

using game::RaceMode;
using game::Season;

// A seed after which the shared generator's next draw from 1 to 100 is (or is not) a ghost.
uint64_t seed_drawing(bool ghost) {
  for (uint64_t s = 1;; ++s) {
    eng::Random r;
    r.seed(s);
    if ((r.randi_range(1, 100) <= game::kGhostDraw) == ghost) return s;
  }
}

class HuntItems : public HuntRoom {
 protected:
  // The chime sounds playing in the scene, by pitch.
  std::vector<double> chimes() const {
    std::vector<double> out;
    for (game::OneShotSound* s : all<game::OneShotSound>())
      if (s->name() == "EasterEggPickupSound") out.push_back(s->pitch);
    return out;
  }
  int screams() const {
    int n = 0;
    for (game::OneShotSound* s : all<game::OneShotSound>())
      n += s->name() == "ScreamSound";
    return n;
  }
  // Player `id` walks onto the item spot and away again.
  void touch(int id, int frames = 3) {
    place(id, kItemSpot);
    step(frames);
    place(id, kAway);
    step(2);
  }
  arena::OpponentBody* add_opponent(int id) {
    auto* o = level->racers_layer()->add<arena::OpponentBody>(id);
    o->position = kAway;
    step();
    return o;
  }
};

struct ItemCase {
  const char* item;
  RaceMode hunt;
  Season season;
  const char* message;
};
const ItemCase kItems[] = {
    {"egg", RaceMode::EggHunt, Season::Easter, "egg"},
    {"sweet", RaceMode::TrickOrTreat, Season::Halloween, "sweet"},
    {"present", RaceMode::PresentHunt, Season::Christmas, "present"},
};

class EachItem : public HuntItems, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(EachItem, IsSceneryInItsSeasonOutsideItsHunt) {
  const ItemCase& c = GetParam();
  // Presents lie out in the present hunt only; eggs and sweets stay as decoration.
  start(RaceMode::TimeAttack, c.season);
  if (c.hunt == RaceMode::PresentHunt) {
    EXPECT_EQ(find(c.item), nullptr);
    return;
  }
  ASSERT_NE(find(c.item), nullptr);
  eng::rng().seed(seed_drawing(false));
  touch(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_NE(find(c.item), nullptr);
}

TEST_P(EachItem, GoesToOnePlayerWhenBothReachItInOneStep) {
  const ItemCase& c = GetParam();
  start(game::two_player_form(c.hunt), c.season);
  ASSERT_NE(find(c.item), nullptr);
  eng::rng().seed(seed_drawing(false));
  place(1, kItemSpot);
  place(2, kItemSpot);
  step(3);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].rfind(c.message, 0), 0u) << heard[0];
  EXPECT_EQ(find(c.item), nullptr);
  EXPECT_EQ(chimes(), std::vector<double>{1.0});
}

TEST_P(EachItem, IsNeverGatheredByAnOpponent) {
  const ItemCase& c = GetParam();
  start(c.hunt, c.season);
  EXPECT_EQ(find("Opponent"), nullptr) << "nobody hunts against the computer";
  arena::OpponentBody* o = add_opponent(3);
  eng::rng().seed(seed_drawing(false));
  o->position = kItemSpot;
  step(3);
  EXPECT_TRUE(heard.empty());
  EXPECT_NE(find(c.item), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hunts, EachItem, ::testing::ValuesIn(kItems),
                         [](const auto& p) { return std::string(p.param.item); });

TEST_F(HuntItems, EachPlayersChimeClimbsItsOwnLadderAcrossRestarts) {
  start(RaceMode::EggHunt2P, Season::Easter);
  find("egg")->queue_free();
  // Five eggs for player 1, two for player 2, laid out one after the other.
  const std::pair<int, int> takes[] = {{1, 5}, {2, 2}};
  for (const auto& [id, n] : takes)
    for (int i = 0; i < n; ++i) {
      auto* egg = level->racers_layer()->add_child(game::make_easter_egg("extra_egg"));
      static_cast<game::Easter_egg*>(egg)->position = kItemSpot;
      step();
      touch(id);
    }
  std::vector<double> p = chimes();
  std::sort(p.begin(), p.end());
  const std::vector<double> expected{1.0, 1.0, 1.05, 1.05, 1.1, 1.15, 1.2};
  ASSERT_EQ(p.size(), expected.size());
  for (size_t i = 0; i < p.size(); ++i)
    EXPECT_NEAR(p[i], expected[i], 1e-9) << i;
  EXPECT_NEAR(stats->eggSoundPitch1, 1.25, 1e-9);
  EXPECT_NEAR(stats->eggSoundPitch2, 1.1, 1e-9);
  // A restart keeps the raised pitches; only the end of a hunt sets them back.
  ASSERT_TRUE(tree.start_scene("Test/HuntRoom_split"));
  step();
  EXPECT_NEAR(stats->eggSoundPitch1, 1.25, 1e-9);
  EXPECT_EQ(stats->sweetsSoundPitch1, 1.0);
}

TEST_F(HuntItems, AnOpponentsGhostDrawScaresTheSinglePlayerAndLetsTheGhostOut) {
  start(RaceMode::TrickOrTreat, Season::Halloween);
  arena::OpponentBody* o = add_opponent(4);
  eng::rng().seed(seed_drawing(true));
  o->position = kItemSpot;
  step(3);
  EXPECT_EQ(screams(), 1);
  auto* sweet = find_as<game::Halloween_Sweets>("sweet");
  ASSERT_NE(sweet, nullptr);
  EXPECT_TRUE(sweet->ghostFace->visible);
  step(60);
  EXPECT_EQ(find("sweet"), nullptr);
  EXPECT_EQ(all<game::GhostBlendSpace>().size(), 1u);
  EXPECT_TRUE(heard.empty());
}

TEST_F(HuntItems, ASweetsGhostComesOutBesideItAndTheSweetGoes) {
  start(RaceMode::TrickOrTreat, Season::Halloween);
  auto* sweet = find_as<game::Halloween_Sweets>("sweet");
  ASSERT_NE(sweet, nullptr);
  EXPECT_FALSE(sweet->ghostFace->visible);
  eng::rng().seed(seed_drawing(true));
  touch(1, 2);
  // The scare: a scream, the face, nothing gathered; the sweet is still there meanwhile.
  EXPECT_EQ(screams(), 1);
  EXPECT_TRUE(sweet->ghostFace->visible);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(find("sweet"), sweet);
  step(60);
  EXPECT_EQ(find("sweet"), nullptr);
  const auto ghosts = all<game::GhostBlendSpace>();
  ASSERT_EQ(ghosts.size(), 1u);
  // On one of the four diagonals, 48 px out, among the racers.
  const eng::Vec2 d = ghosts[0]->global_position() - kItemSpot;
  EXPECT_EQ(std::abs(d.x), 48.0);
  EXPECT_EQ(std::abs(d.y), 48.0);
  EXPECT_EQ(ghosts[0]->parent(), level->racers_layer());
}

TEST_F(HuntItems, ASweetGatheredDuringItsScareLetsNoGhostOut) {
  start(RaceMode::TrickOrTreat, Season::Halloween);
  ASSERT_NE(find("sweet"), nullptr);
  eng::rng().seed(seed_drawing(true));
  touch(1, 2);
  eng::rng().seed(seed_drawing(false));
  touch(1, 2);
  EXPECT_EQ(heard, std::vector<std::string>{"sweet 1"});
  step(60);
  EXPECT_TRUE(all<game::GhostBlendSpace>().empty());
}

TEST_F(HuntItems, ASweetWhoseGhostIsOutIsNotGatheredInTheSameFrame) {
  start(RaceMode::TrickOrTreat, Season::Halloween);
  auto* sweet = find_as<game::Halloween_Sweets>("sweet");
  ASSERT_NE(sweet, nullptr);
  sweet->spawnGhost();
  eng::rng().seed(seed_drawing(false));
  sweet->_on_Halloween_Sweets_body_entered(racer(1));
  EXPECT_TRUE(heard.empty());
  step();
  EXPECT_EQ(all<game::GhostBlendSpace>().size(), 1u);
}

TEST_F(HuntItems, ASweetGatheredInAFrameLetsNoGhostOutInIt) {
  start(RaceMode::TrickOrTreat, Season::Halloween);
  auto* sweet = find_as<game::Halloween_Sweets>("sweet");
  ASSERT_NE(sweet, nullptr);
  eng::rng().seed(seed_drawing(false));
  sweet->_on_Halloween_Sweets_body_entered(racer(1));
  sweet->spawnGhost();
  step();
  EXPECT_EQ(heard, std::vector<std::string>{"sweet 1"});
  EXPECT_TRUE(all<game::GhostBlendSpace>().empty());
}

TEST_F(HuntItems, TheSplitScreenPlaysTheScareOnTheHalfOfThePlayerItCaught) {
  start(RaceMode::TrickOrTreat2P, Season::Halloween);
  ASSERT_NE(split, nullptr);
  auto* sweet = find_as<game::Halloween_Sweets>("sweet");
  ASSERT_NE(sweet, nullptr);
  eng::rng().seed(seed_drawing(true));
  touch(2, 2);
  EXPECT_EQ(heard, std::vector<std::string>{"scare2p 2"});
  EXPECT_EQ(split->token, sweet->token);
  EXPECT_EQ(split->JumpScareAnim->current_animation(), "Player2");
  EXPECT_FALSE(sweet->ghostFace->visible) << "the sweet's own scare is the one-player one";
  step(60);
  EXPECT_EQ(heard, (std::vector<std::string>{"scare2p 2", "spawn2p"}));
  EXPECT_EQ(find("sweet"), nullptr);
  const auto ghosts = all<game::GhostBlendSpace>();
  ASSERT_EQ(ghosts.size(), 1u);
  // In the level of the first view, which both views show.
  EXPECT_EQ(ghosts[0]->parent(), split->level->racers_layer());
}

TEST_F(HuntItems, ASecondScareOnTheSplitScreenTakesTheGhostToItsOwnSweet) {
  start(RaceMode::TrickOrTreat2P, Season::Halloween);
  ASSERT_NE(split, nullptr);
  auto* first = find_as<game::Halloween_Sweets>("sweet");
  ASSERT_NE(first, nullptr);
  auto made = game::make_halloween_sweets("sweet2");
  const eng::Vec2 second_at = kItemSpot + eng::Vec2{-120, 0};
  made->position = second_at;
  game::Halloween_Sweets* second = made.get();
  level->racers_layer()->add_child(std::move(made));
  step();
  ASSERT_NE(first->token, second->token);
  // Player 1's scare has begun when player 2 draws a ghost at the other sweet: the split screen
  // keeps one token, the later one.
  stats->bus.pickups.ghost_encounter2p.emit(1, first->token);
  step(10);
  stats->bus.pickups.ghost_encounter2p.emit(2, second->token);
  step(60);
  EXPECT_EQ(find("sweet2"), nullptr);
  EXPECT_NE(find("sweet"), nullptr) << "the first sweet stays";
  const auto ghosts = all<game::GhostBlendSpace>();
  ASSERT_EQ(ghosts.size(), 1u);
  // Beside the second sweet (48 px out on a diagonal, and a few frames of floating since).
  const eng::Vec2 ghost_at = ghosts[0]->global_position();
  EXPECT_LT((ghost_at - second_at).length(), (ghost_at - kItemSpot).length());
}

TEST_F(HuntItems, AnOpponentsGhostDrawOnTheSplitScreenOnlyScreams) {
  start(RaceMode::TrickOrTreat2P, Season::Halloween);
  ASSERT_NE(split, nullptr);
  arena::OpponentBody* o = add_opponent(5);
  eng::rng().seed(seed_drawing(true));
  o->position = kItemSpot;
  step(2);
  EXPECT_EQ(screams(), 1);
  EXPECT_EQ(heard, std::vector<std::string>{"scare2p 5"});
  EXPECT_FALSE(split->JumpScareAnim->is_playing());
  step(60);
  EXPECT_NE(find("sweet"), nullptr);
  EXPECT_TRUE(all<game::GhostBlendSpace>().empty());
}

TEST_F(HuntItems, APresentIsSolidOutsideThePresentHunt) {
  // Every mode but the present hunt frees the presents, so one kept for a race is built by hand.
  start(RaceMode::TimeAttack, Season::Christmas);
  auto* kept = static_cast<game::XMas_present*>(
      level->racers_layer()->add_child(game::make_xmas_present("kept")));
  kept->position = {300, 200};
  step(2);
  EXPECT_FALSE(kept->solid->is_disabled());
  place(1, {300, 230});
  stats->allow_movement.fill(true);
  tree.input().action_press("up_1", 1.0);
  step(60);
  tree.input().action_release("up_1");
  EXPECT_GT(racer(1)->global_position().y, 200.0) << "the racer walked through the box";
  EXPECT_TRUE(heard.empty());
}

TEST_F(HuntItems, ThePresentHuntDrivesThroughPresentsAndEggsBlockNothing) {
  start(RaceMode::PresentHunt, Season::Christmas);
  auto* present = find_as<game::XMas_present>("present");
  ASSERT_NE(present, nullptr);
  EXPECT_TRUE(present->solid->is_disabled());
  auto* egg = static_cast<game::Easter_egg*>(
      level->racers_layer()->add_child(game::make_easter_egg("egg")));
  EXPECT_EQ(egg->collision_layer, 0u);
  EXPECT_EQ(egg->collision_mask, 0u);
}

TEST_F(HuntItems, InTheirSeasonEggsTintEachPartOnItsOwn) {
  start(RaceMode::EggHunt, Season::Easter);
  auto* egg = find_as<game::Easter_egg>("egg");
  ASSERT_NE(egg, nullptr);
  for (const eng::Sprite2D* part : {egg->top, egg->bottom, egg->pattern}) {
    EXPECT_GE(part->modulate.r, 0.3f);
    EXPECT_GE(part->modulate.g, 0.3f);
    EXPECT_GE(part->modulate.b, 0.3f);
  }
  EXPECT_FALSE(egg->top->modulate == egg->bottom->modulate);
}

TEST_F(HuntItems, OutsideTheirSeasonTheItemsDrawNothingFromTheSharedGenerator) {
  // With no season the level frees every group; a seeded start-up then draws just as the same
  // room without any hunt item does.
  eng::rng().seed(99);
  start(RaceMode::TimeAttack, Season::None);
  const uint32_t with_items = eng::rng().randi();
  eng::rng().seed(99);
  stats->seasonEvent = Season::None;
  ASSERT_TRUE(tree.start_scene("Test/HuntRoom_bare"));
  step();
  EXPECT_EQ(eng::rng().randi(), with_items);
}

}  // namespace
}  // namespace hunt_room
