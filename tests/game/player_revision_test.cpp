// The earlier revision of the player racer against the current one, each case on the same
// inputs: what the earlier racer does differently, and that the rest stays the same.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena.h"
#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/timer.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite2d.h"
#include "engine/ui/label.h"
#include "game/enemies/push_away_area.h"
#include "game/player/player_pre0_2_2.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/energy.h"
#include "game/state/bus/race.h"
#include "game/state/bus/seating.h"
#include "game/state/bus/surfaces.h"

namespace {

using eng::Vec2;
using game::Player;

enum class Revision { Current, Earlier };

class PlayerRevision : public arena::Arena, public ::testing::WithParamInterface<Revision> {
 protected:
  bool earlier() const { return GetParam() == Revision::Earlier; }
  // The value this case expects from the racer under test.
  template <class T>
  T pick(T current, T earlier_one) const {
    return earlier() ? earlier_one : current;
  }
  // The arena with both players of the revision, free to move, one frame run.
  void begin() {
    start(earlier());
    allow_movement();
    step();
  }
  // Player 1 riding chair 0 in the middle of the room, at rest.
  Player* ride() { return ride_at_rest({40, 100}); }
  std::vector<std::string> log;
};

TEST_P(PlayerRevision, TheNodeIsTheRevisionAskedFor) {
  begin();
  for (int id : {1, 2})
    EXPECT_EQ(dynamic_cast<game::Player_pre0_2_2*>(player(id)) != nullptr, earlier()) << id;
}

// --- energy ------------------------------------------------------------------------------------

struct DrainCase {
  int saved_difficulty;
  int current_drain, earlier_drain;
  bool current_game_over, earlier_game_over;  // from 4 energy, after two ticks
};

class RevisionDrain : public PlayerRevision {};

TEST_P(RevisionDrain, TheEarlierRacerDrainsByTheRunsDifficultyWhateverIsSaved) {
  // The run's difficultyAI is 1 from the start and nothing writes it.
  const DrainCase kCases[] = {
      {0, 0, 2, false, true},
      {1, 2, 2, true, true},
      {3, 4, 2, true, true},
  };
  for (const DrainCase& c : kCases) {
    SCOPED_TRACE(c.saved_difficulty);
    stats->set_setting(game::save_keys::kDifficulty, int64_t(c.saved_difficulty));
    begin();
    Player* p = player(1);
    EXPECT_EQ(stats->difficultyAI, 1);
    EXPECT_EQ(p->energy_drain(), pick(c.current_drain, c.earlier_drain));
    int game_overs = 0;
    stats->bus.energy.gameOver.connect(p, [&](int id) { game_overs += id == 1; });
    stats->set_energy1(4);
    p->_on_EnergyUseTimer_timeout();
    p->_on_EnergyUseTimer_timeout();
    EXPECT_EQ(game_overs, pick(c.current_game_over, c.earlier_game_over) ? 1 : 0);
  }
}

TEST_P(PlayerRevision, OutOfEnergyTheEarlierRacerLosesTwiceTheGrip) {
  begin();
  Player* p = ride();
  stats->bus.energy.gameOver.emit(1);
  press("right_1");
  EXPECT_NEAR(gain_in_one_step(p), pick(375.0, 350.0), 1e-6);
  p->velocity = {50, 0};
  step();
  EXPECT_NEAR(gain_in_one_step(p), pick(295.0, 270.0), 1e-6);
  step(90);
  EXPECT_NEAR(p->velocity.x, 70, 1e-6);
  // Energy back gives both their grip back.
  stats->bus.energy.energy_not_zero.emit(1);
  EXPECT_EQ(p->accelModifierEnergy, 0);
  EXPECT_EQ(p->MAX_SPEED, 60);
}

// --- surfaces ----------------------------------------------------------------------------------

TEST_P(PlayerRevision, TheBossEnteringAPuddleKeepsItsTypesGripAllTheWayThrough) {
  stats->chairType[0] = 3;  // The_Boss
  begin();
  Player* p = ride();
  stats->bus.surfaces.chairOnWater.emit(0, 1);
  press("right_1");
  // The first step takes the grip the puddle set, every later one the water base: for the
  // earlier racer both are its type's 70, less the type's 50.
  EXPECT_NEAR(gain_in_one_step(p), pick(55.0, 20.0), 1e-6);
  EXPECT_NEAR(gain_in_one_step(p), pick(55.0, 20.0), 1e-6);
  p->velocity = {60, 0};
  step();
  EXPECT_NEAR(gain_in_one_step(p), pick(39.0, 6.0), 1e-6);
}

TEST_P(PlayerRevision, TheMcFlyCoastsOnWaterWithoutSlowingOnlyAsTheEarlierRacer) {
  stats->chairType[0] = 4;  // The_McFly
  begin();
  Player* p = ride();
  stats->bus.surfaces.chairOnWater.emit(0, 1);
  p->velocity = {80, 0};
  EXPECT_NEAR(gain_in_one_step(p), pick(-25.0, 0.0), 1e-6);
  EXPECT_NEAR(gain_in_one_step(p), pick(-25.0, 0.0), 1e-6);
}

TEST_P(PlayerRevision, OnlyTheCurrentRacerSlidesOnOil) {
  begin();
  Player* p = ride();
  press("down_1");
  stats->bus.surfaces.chairOnOil.emit(0, 1);
  const Vec2 at = p->global_position();
  step(10);
  EXPECT_EQ(p->isOnOil, pick(true, false));
  // On oil the body stays put and the steering is not read; the earlier racer rolls on.
  EXPECT_EQ(p->global_position() == at, pick(true, false));
  EXPECT_EQ(p->get<eng::Timer>("OilTimer") != nullptr, pick(true, false));
}

// --- seating -----------------------------------------------------------------------------------

TEST_P(PlayerRevision, TheEarlierRacerTakesAChairWhereItStandsAndLeavesItThere) {
  begin();
  Player* p = player(1);
  game::Desk_chair* c = chair(2);
  const Vec2 beside = c->global_position() + Vec2{0, 12};
  place(1, beside);
  ASSERT_TRUE(step_until([&] { return p->is_near_chair[2]; }, 5));
  tap("use_1");
  step(2);
  ASSERT_TRUE(p->is_on_chair[2]);
  EXPECT_EQ(p->global_position(), pick(c->global_position(), beside));
  // Its push-away area never hears of the chair's power, nor of its own racer id.
  EXPECT_EQ(p->PushAwayArea->pushingFactor, pick(3, 3));
  EXPECT_EQ(player(2)->PushAwayArea->id, pick(2, 1));

  const Vec2 spot{100, 100};
  place(1, spot);
  step();
  tap("use_1");
  step();
  ASSERT_FALSE(p->is_riding());
  EXPECT_EQ(c->global_position(), spot);
  EXPECT_EQ(p->global_position(), pick(spot + Vec2{0, 8}, spot));
  // From inside the chair the slide puts the earlier racer beside it, still near enough to take
  // it again at once, and it walks away freely.
  step();
  tap("use_1");
  step(2);
  EXPECT_TRUE(p->is_on_chair[2]);
  tap("use_1");
  step(2);
  ASSERT_FALSE(p->is_riding());
  press("right_1");
  step(30);
  EXPECT_GT(p->global_position().x, c->global_position().x + 10);
}

TEST_P(PlayerRevision, OnlyTheCurrentRacerLearnsWhereTheChairsStand) {
  begin();
  stats->bus.seating.chairPosition.emit(4, {200, 150});
  EXPECT_EQ(player(1)->chairPositions[4], pick(Vec2{200, 150}, Vec2{}));
}

// --- finish --------------------------------------------------------------------------------------

TEST_P(PlayerRevision, TheEarlierRacerStopsInTheStepOfItsFinish) {
  begin();
  Player* p = ride();
  press("right_1");
  step(40);
  // What the results screen does on the same finish: the racer may not move any more.
  stats->bus.race.finish.connect(p, [&](int) { stats->allow_movement[0] = false; });
  stats->bus.race.finish.emit(1);
  EXPECT_EQ(p->is_riding(), pick(true, false));
  EXPECT_EQ(p->velocity == Vec2{}, pick(false, true));
  step(29);
  EXPECT_EQ(p->is_riding(), pick(true, false));
  step();
  EXPECT_FALSE(p->is_riding());
  EXPECT_EQ(p->velocity, Vec2{});
  EXPECT_EQ(p->animationTree->current_state(), "Idle");
  // No chairUnused: the chair stays hidden.
  EXPECT_FALSE(chair(0)->visible);
}

// --- direction and name ------------------------------------------------------------------------

TEST_P(PlayerRevision, OnlyTheCurrentRacerTellsTheWrongWay) {
  stats->race_mode = game::RaceMode::Race;
  stats->wrongDir = {false, true};
  begin();
  stats->bus.direction.wrong_direction.connect(stats, [&](int id, bool on) {
    log.push_back(std::to_string(id) + (on ? " wrong" : " right"));
  });
  // Backward over the line into the last zone, then the right way again.
  stats->bus.direction.update_checkpoint.emit(1, 8, true);
  stats->bus.direction.update_checkpoint.emit(1, 2, false);
  stats->bus.direction.update_checkpoint.emit(2, 1, false);
  EXPECT_EQ(log, pick(std::vector<std::string>{"1 wrong", "1 wrong", "2 right"},
                      std::vector<std::string>{}));
  // The earlier racer leaves the flags as they were.
  EXPECT_EQ(stats->wrongDir,
            pick(std::array<bool, 2>{true, false}, std::array<bool, 2>{false, true}));
}

TEST_P(PlayerRevision, OnlyTheCurrentRacerWritesTheNamesUnderTheMarkers) {
  stats->playerName1 = "Ann";
  begin();
  Player* p = player(1);
  ASSERT_NE(p->currentIndicator, nullptr);
  EXPECT_EQ(p->currentIndicator->name(), "PlayerIndicator1");
  auto* label = p->get<eng::ui::Label>("PlayerIndicator1/PlayerLabel");
  EXPECT_EQ(label != nullptr, pick(true, false));
  if (label) {
    EXPECT_EQ(label->text, "     Ann");
  }
}

TEST_P(PlayerRevision, CharacterEighteenKeepsTheScenesSheetOnTheEarlierRacer) {
  stats->character[0] = 18;
  stats->character[1] = 17;
  begin();
  EXPECT_EQ(player(1)->sprite->texture,
            pick(eng::pictures().get("Player/Char20_6c.png"), eng::TextureId{0}));
  EXPECT_EQ(player(2)->sprite->texture, eng::pictures().get("Player/Char19_6c.png"));
}

std::string revision_name(const ::testing::TestParamInfo<Revision>& param) {
  return param.param == Revision::Current ? "Player" : "Player_pre0_2_2";
}

INSTANTIATE_TEST_SUITE_P(Revisions, PlayerRevision,
                         ::testing::Values(Revision::Current, Revision::Earlier), revision_name);
INSTANTIATE_TEST_SUITE_P(Revisions, RevisionDrain,
                         ::testing::Values(Revision::Current, Revision::Earlier), revision_name);

}  // namespace
