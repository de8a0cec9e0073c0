// A race against the opponents in Marvin's home: every racer is carried along the racing path,
// one behind the other, and the results screen must list them in that order with their totals
// and their gaps to the winner.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/path/path2d.h"
#include "engine/ui/label.h"
#include "game/ui/race/finish.h"
#include "game/ui/race/race_ui_ai.h"
#include "game/ui/race/records.h"
#include "level_fixture.h"

namespace level_test {
namespace {

constexpr double kStep = 3.0;  // px per frame along the path
constexpr int kSpacing = 15;   // frames between two racers: 30 hundredths on the race clock

TEST_F(LevelTest, RaceAgainstOpponentsFillsTheResultsTableInOrderOfArrival) {
  stats->race_mode = game::RaceMode::Race;
  stats->addAI = true;
  stats->max_rounds = 1;
  stats->playerName1 = "Ann";
  start();
  auto* ui = dynamic_cast<game::RaceUI_AI*>(find("RaceUI_AI"));
  auto* finish = dynamic_cast<game::Finish*>(find("Finish"));
  ASSERT_TRUE(ui && finish && level->racingPath);
  const double length = level->racingPath->curve.get_baked_length();
  // The finishing order: an opponent wins, player 1 comes second.
  const std::vector<int> order{5, 1, 3, 7, 4, 6};
  for (int id : order)
    ASSERT_NE(level->racer(id), nullptr) << id;

  std::vector<std::string> places;
  ui->position.connect(ui, [&](int id, int place) {
    places.push_back(std::to_string(id) + ":" + std::to_string(place));
  });

  // Everyone waits at the start of the path through the countdown.
  auto place_racers = [&](int frame) {
    for (size_t k = 0; k < order.size(); ++k) {
      const double at = std::max(0.0, (frame - int(k) * kSpacing) * kStep);
      level->racer(order[k])->set_global_position(
          level->racingPath->position_at_offset_global(std::fmod(at, length)));
    }
  };
  int go = 0;
  while (!stats->allow_movement[0] && go < 600) {
    place_racers(0);
    step();
    ++go;
  }
  ASSERT_LT(go, 600) << "the countdown never let the racers go";
  EXPECT_EQ(ui->time_total, 0);

  const int frames = int((length + 200) / kStep) + kSpacing * int(order.size());
  for (int f = 0; f < frames; ++f) {
    // The screen lets everyone go at GO; here the test alone moves them.
    stats->allow_movement.fill(false);
    place_racers(f);
    step();
  }

  EXPECT_EQ(places, (std::vector<std::string>{"5:1", "1:2", "3:3", "7:4", "4:5", "6:6"}));
  EXPECT_EQ(finish->placementCounter, 7);
  EXPECT_TRUE(finish->visible);
  const game::Hundredths winner = ui->time_total;
  EXPECT_GT(winner, 0);
  EXPECT_EQ(finish->time_total1, winner + ui->timePlus[0]);
  ASSERT_NE(finish->one.place, nullptr);
  EXPECT_EQ(finish->one.place->text, "2nd!");
  for (size_t row = 0; row < order.size(); ++row) {
    const int id = order[row];
    const std::string name =
        id == 1 ? "Ann" : std::string(game::character_name(stats->character[std::size_t(id - 1)]));
    // Bodies differ a little in size, so a crossing may come a step early or late.
    const game::Hundredths gap = ui->timePlus[std::size_t(ui->slot_of(id))];
    EXPECT_NEAR(double(gap), 30.0 * double(row), 4.0) << "row " << row + 1;
    ASSERT_NE(finish->raceOne.names[row], nullptr);
    EXPECT_EQ(finish->raceOne.names[row]->text, name + ": ") << "row " << row + 1;
    EXPECT_EQ(finish->raceOne.times[row]->text,
              game::format_time(winner + gap) + " s + " + game::format_time(gap) + " s")
        << "row " << row + 1;
  }
}

}  // namespace
}  // namespace level_test
