/*
 * Tests the wrong-way decision and the name markers of racers in an arena. The first part emits
 * update_checkpoint as if a zone had been passed and records the messages that come back, so a
 * whole lap is played without moving anyone. The second part checks the label text made from a
 * name and the marker a racer keeps. Settings in stats are written before start().
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "arena.h"
#include "engine/anim/animated_sprite2d.h"
#include "engine/render/light2d.h"
#include "engine/ui/label.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/race.h"

namespace {

using arena::Arena;
using game::Player;

class Checkpoints : public Arena {
 protected:
  // The recorders are connected after the first step, so messages sent during the start are not
  // kept.
  void begin(game::RaceMode race_mode = game::RaceMode::TimeAttack) {
    stats->race_mode = race_mode;
    start();
    step();
    p = player(1);
    stats->bus.direction.wrong_direction.connect(stats, [this](int id, bool wrong) {
      messages.push_back(std::string(wrong ? "wrong " : "right ") + std::to_string(id));
    });
    stats->bus.direction.dir_wrong.connect(
        stats, [this](int id) { messages.push_back("dir_wrong " + std::to_string(id)); });
  }
  // Passes a zone and returns what the racer said about it.
  std::vector<std::string> pass(int zone, bool last = false, int id = 1) {
    // Clearing first makes the result belong to this zone alone. It is read straight after emit(),
    // so the racer has to answer within that call.
    messages.clear();
    stats->bus.direction.update_checkpoint.emit(id, zone, last);
    return messages;
  }
  Player* p = nullptr;
};

using Said = std::vector<std::string>;
// Order matters in the comparison: a wrong pass reports the direction first and dir_wrong second,
// while a right pass sends the direction only.
const Said kRight{"right 1"};
const Said kWrong{"wrong 1", "dir_wrong 1"};
const Said kNothing{};

// A lap of zones 1 to 8 with 8 the last before the line, driven as the table of decisions says.
TEST_F(Checkpoints, ALapForwardBackwardAndForwardAgain) {
  begin();
  for (int n = 2; n <= 7; ++n)
    EXPECT_EQ(pass(n), kRight) << "forward to " << n;
  EXPECT_EQ(pass(8, true), kRight) << "forward into the last zone";
  // The number falls from 8 to 1, yet leaving the last zone for zone 1 is forward. The next pass
  // climbs from 1 to 8 and is backward, so comparing numbers alone is not enough.
  EXPECT_EQ(pass(1), kRight) << "forward over the line";
  EXPECT_EQ(pass(8, true), kWrong) << "backward over the line";
  for (int n = 7; n >= 2; --n)
    EXPECT_EQ(pass(n), kWrong) << "backward to " << n;
  EXPECT_EQ(pass(1), kRight) << "backward into zone 1 clears it";
  EXPECT_EQ(pass(2), kRight);
  EXPECT_EQ(pass(5), kRight) << "a skipped zone forward is still forward";
  EXPECT_EQ(pass(4), kWrong) << "turned round";
  EXPECT_EQ(pass(5), kRight) << "turning forward again";
  EXPECT_EQ(p->currentCheckpointNo, 5);
  EXPECT_EQ(stats->wrongDir[0], false);
}

TEST_F(Checkpoints, TheFirstZoneAfterTheStartIsTheRightWayWhateverItsNumber) {
  begin();
  EXPECT_EQ(pass(1), kRight);
  p->currentCheckpointNo = 1;
  EXPECT_EQ(pass(2), kRight);
}

TEST_F(Checkpoints, ALastZoneEnteredAgainSaysNothingAndBackwardFromItIsWrong) {
  begin();
  // Puts the racer at 7. The second entry into 8 then repeats the current zone, which sends
  // neither kind of message.
  pass(7);
  EXPECT_EQ(pass(8, true), kRight);
  EXPECT_EQ(pass(8, true), kNothing);
  EXPECT_EQ(pass(7), kWrong);
  EXPECT_TRUE(stats->wrongDir[0]);
}

TEST_F(Checkpoints, AZoneWithTheDefaultsAlwaysCountsAsTheRightWay) {
  begin();
  pass(4);
  // The number first drops from 4 to 1 and then repeats, yet both passes are right, unlike a last
  // zone entered twice.
  EXPECT_EQ(pass(1), kRight);
  EXPECT_EQ(pass(1), kRight);
}

TEST_F(Checkpoints, OnlyTheNamedPlayerDecides) {
  begin();
  pass(5);
  // Player 2 still stands at checkpoint 1: zone 3 is forward for it.
  EXPECT_EQ(pass(3, false, 2), (Said{"right 2"})) << "player 2 decides for itself";
  EXPECT_EQ(p->currentCheckpointNo, 5);
}

TEST_F(Checkpoints, CollectModesSendNothingAndTheFlagKeepsWhatItHeld) {
  // Set before the hunt begins, so the final check covers the start as well as the two passes.
  stats->wrongDir[0] = true;
  begin(game::RaceMode::EggHunt);
  EXPECT_EQ(pass(5), kNothing);
  EXPECT_EQ(pass(3), Said{}) << "the racer does not listen in a hunt";
  EXPECT_EQ(p->currentCheckpointNo, 1);
  EXPECT_TRUE(stats->wrongDir[0]);
}

TEST_F(Checkpoints, TheTwoPlayerLapModesListenToo) {
  begin(game::RaceMode::Race2P);
  pass(5);
  EXPECT_EQ(pass(3), kWrong);
}

// --- name markers ------------------------------------------------------------------------------

struct LabelCase {
  std::string name;
  std::optional<int> spaces;  // nullopt: the label stays as the scene set it
};

class NameLabel : public ::testing::TestWithParam<LabelCase> {};

// Length counts characters, not bytes: Юрий is 4 characters in 8 bytes of UTF-8 and gets 5 spaces.
// In the table two more characters cost one space, from 6 spaces at length 2 down to 1 at length
// 12; at 13 there is no text at all.
TEST_P(NameLabel, SpacesDependOnTheLengthInCharacters) {
  const LabelCase& c = GetParam();
  const auto text = game::name_label_text(c.name);
  ASSERT_EQ(text.has_value(), c.spaces.has_value());
  if (text) {
    EXPECT_EQ(*text, std::string(size_t(*c.spaces), ' ') + c.name);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, NameLabel,
                         ::testing::Values(LabelCase{"", 6}, LabelCase{"Al", 6},
                                           LabelCase{"Bob", 5}, LabelCase{"Jürgen", 4},
                                           LabelCase{"Юрий", 5}, LabelCase{"たかはしさん", 4},
                                           LabelCase{"Maximilians", 1},
                                           LabelCase{"Maximilianus", 1},
                                           LabelCase{"Maximilianuss", std::nullopt}));

class Markers : public Arena {
 protected:
  void begin(game::Season season) {
    stats->seasonEvent = season;
    stats->playerName1 = "Jürgen";
    stats->playerName2 = "Bob";
    start();
    step();
  }
};

TEST_F(Markers, EachRacerKeepsItsOwnMarkerWithBothNamesWritten) {
  begin(game::Season::Christmas);
  for (int id : {1, 2}) {
    Player* p = player(id);
    const std::string kept = "PlayerIndicator" + std::to_string(id);
    // 3 - id swaps 1 and 2, which names the other racer's marker.
    const std::string gone = "PlayerIndicator" + std::to_string(3 - id);
    ASSERT_NE(p->currentIndicator, nullptr);
    EXPECT_EQ(p->currentIndicator->name(), kept);
    EXPECT_EQ(p->get_node(gone), nullptr) << "the other marker is freed";
    EXPECT_TRUE(p->currentIndicator->get<eng::PointLight2D>("Light2D")->enabled)
        << "Christmas lights the marker";
  }
  EXPECT_EQ(player(1)->PlayerLabel->text, "    Jürgen");
  EXPECT_EQ(player(2)->PlayerLabel2->text, "     Bob");
}

TEST_F(Markers, WithoutASeasonTheMarkerLightIsOffAndTheCountdownHidesIt) {
  begin(game::Season::None);
  Player* p = player(2);
  EXPECT_FALSE(p->currentIndicator->get<eng::PointLight2D>("Light2D")->enabled);
  EXPECT_TRUE(p->currentIndicator->visible);
  // No step follows, so hiding the marker and stopping its animation must both happen within
  // emit().
  stats->bus.race.hideIndicator.emit();
  EXPECT_FALSE(p->currentIndicator->visible);
  EXPECT_FALSE(p->currentIndicator->is_playing());
}

}  // namespace
