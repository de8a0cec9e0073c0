// A home in its hunts: the map's hunt length runs the screen alone and on the split screen, the
// opponents stay out, and the season keeps only its own items.

#include <gtest/gtest.h>

#include "engine/core/timer.h"
#include "game/ui/race/collect_screens.h"
#include "hunt_room.h"

namespace hunt_room {
namespace {

using game::RaceMode;
using game::Season;

class HuntLevel : public HuntRoom {};

TEST_F(HuntLevel, TheHomesHuntLengthRunsTheScreenAloneAndSplit) {
  start(RaceMode::EggHunt, Season::Easter);
  auto* one = find_as<game::RaceUI_egghunt>("RaceUI_egghunt");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(level->hunt_length, 30.0);
  EXPECT_EQ(one->GameTimer->wait_time, 30.0);
  start(RaceMode::EggHunt2P, Season::Easter);
  auto* two = find_as<game::RaceUI2Players_egghunt>("RaceUI2Players_egghunt");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->GameTimer->wait_time, 30.0);
  // The level's own one-player screen took itself away.
  EXPECT_EQ(find("RaceUI_egghunt"), nullptr);
}

TEST_F(HuntLevel, NobodyHuntsAgainstTheComputerWhateverTheSwitchSays) {
  stats->addAI = true;
  stats->race_mode = RaceMode::TrickOrTreat;
  stats->seasonEvent = Season::Halloween;
  ASSERT_TRUE(tree.start_scene("Test/HuntRoom"));
  level = game::level_of_scene(tree.current_scene());
  step();
  for (const char* o : {"Opponent", "Opponent2", "Opponent3", "Opponent4", "Opponent5"})
    EXPECT_EQ(find(o), nullptr) << o;
  EXPECT_NE(find("Player1"), nullptr);
  // Without a draw the grid stays where the map put it.
  EXPECT_EQ(level->r1, 0);
  EXPECT_EQ(racer(1)->global_position(), (eng::Vec2{40, 280}));
}

TEST_F(HuntLevel, EachSeasonKeepsItsOwnItemsAndThePresentsOnlyForTheirHunt) {
  struct Case {
    RaceMode mode;
    Season season;
    bool egg, sweet, present;
  };
  const Case cases[] = {
      {RaceMode::EggHunt, Season::Easter, true, false, false},
      {RaceMode::TrickOrTreat, Season::Halloween, false, true, false},
      {RaceMode::PresentHunt, Season::Christmas, false, false, true},
      {RaceMode::TimeAttack, Season::Christmas, false, false, false},
      {RaceMode::TimeAttack, Season::Easter, true, false, false},
      {RaceMode::TimeAttack, Season::None, false, false, false},
  };
  for (const Case& c : cases) {
    start(c.mode, c.season);
    step();
    SCOPED_TRACE(game::to_int(c.mode) * 10 + game::to_int(c.season));
    EXPECT_EQ(find("egg") != nullptr, c.egg);
    EXPECT_EQ(find("sweet") != nullptr, c.sweet);
    EXPECT_EQ(find("present") != nullptr, c.present);
  }
}

}  // namespace
}  // namespace hunt_room
