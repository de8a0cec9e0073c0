// The race screens against the opponents on their own, driven by bus messages as the lines,
// zones and the level send them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/timer.h"
#include "engine/render/sprite2d.h"
#include "engine/ui/label.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/race.h"
#include "game/ui/race/race_ui_2players_ai.h"
#include "game/ui/race/race_ui_ai.h"
#include "ui_fixture.h"

namespace {

using game::Hundredths;
using Codes = std::vector<std::string>;

// Collects the signals of a race screen as lines of text in the order they arrive, so a test can
// check order and values together. In a one-player race the ids 1, 3, 4, 5, 6 and 7 stand for P1
// and AI1 to AI5; id 2 is left to a second player.
class RaceAiTest : public ui_test::UiTest {
 protected:
  std::vector<std::string> log;

  // Mode and laps are set before start(), because a screen that starts in a mode other than its
  // own removes itself. The signals are connected before it as well, so nothing sent during the
  // start is lost.
  game::RaceUI_AI* open_one(int laps = 3) {
    stats->race_mode = game::RaceMode::Race;
    stats->max_rounds = laps;
    auto* ui = place(game::make_RaceUI_AI());
    ui->best_time.connect(ui, [this](Hundredths t) { log.push_back(fmt::format("best {}", t)); });
    listen(*ui);
    start();
    return ui;
  }
  // best_time carries the player's id here, unlike on the one-player screen, so each opener
  // connects it in its own form and leaves the rest to listen().
  game::RaceUI2Players_AI* open_two(int laps = 3) {
    stats->race_mode = game::RaceMode::Race2P;
    stats->max_rounds = laps;
    auto* ui = place(game::make_RaceUI2Players_AI());
    ui->best_time.connect(
        ui, [this](int id, Hundredths t) { log.push_back(fmt::format("best {} {}", id, t)); });
    listen(*ui);
    start();
    return ui;
  }
  void listen(game::OpponentsRaceScreen& ui) {
    stats->bus.race.finish.connect(stats,
                                   [this](int id) { log.push_back(fmt::format("finish {}", id)); });
    ui.position.connect(&ui, [this](int id, int place) {
      log.push_back(fmt::format("position {} {}", id, place));
    });
    // Logged as id, winning time, gap to the winner and the order of places, for example "total 1
    // 1000 20 AI3,P1,...".
    ui.total_time_race.connect(&ui, [this](int id, Hundredths t, Hundredths plus, Codes order) {
      log.push_back(fmt::format("total {} {} {} {}", id, t, plus, fmt::join(order, ",")));
    });
  }
  // Runs the countdown until the racers are let go; returns the frames it took.
  int run_to_go() {
    // The limit keeps a countdown that never ends from hanging the test. It then returns -1, which
    // the callers' ASSERT_GT turns into a failure.
    for (int f = 1; f <= 400; ++f) {
      step();
      if (stats->allow_movement[0]) return f;
    }
    return -1;
  }
  void cross(int id) { stats->bus.race.round_started.emit(id); }
  void mid(int id) { stats->bus.race.round_mid_reached.emit(id); }
  void report(int id, double progress) { stats->bus.race.update_race_progress.emit(id, progress); }
  static std::string text(const eng::Node* screen, const std::string& label) {
    // A missing label yields a text that no expectation matches, so the comparison fails instead
    // of the test crashing.
    auto* l = screen->get<eng::ui::Label>(label);
    return l ? l->text : "<missing>";
  }
  // Looks at the node's own flag and not at its parents; a node that isn't there counts as not
  // shown.
  static bool shown(const eng::Node* screen, const std::string& node) {
    auto* c = dynamic_cast<eng::CanvasItem*>(screen->find_child(node));
    return c && c->visible;
  }
};

TEST_F(RaceAiTest, OnePlayerStartsWithSlotOrderAndZeroLabels) {
  auto* ui = open_one(3);
  EXPECT_EQ(ui->position_list, (Codes{"P1", "AI1", "AI2", "AI3", "AI4", "AI5"}));
  EXPECT_EQ(text(ui, "Round"), "ROUND0 / 3");
  EXPECT_EQ(text(ui, "TotalTime"), "TIME_2P_RACE0 s");
  EXPECT_EQ(text(ui, "RoundTimeLast"), "LAST0 s");
  EXPECT_EQ(text(ui, "RacePosition"), "POSITION1 / 6");
  EXPECT_FALSE(shown(ui, "MidTime"));
  // 999 seconds in hundredths, a start value that real laps undercut.
  EXPECT_EQ(ui->time_best_round1, 99900);
}

// Equal progress keeps slot order, and a racer without a report counts as 0. In "two ahead", ids
// 5, 7 and 1 report 1.5, 1.3 and 1.1, which puts AI3, AI5 and P1 in front, followed by AI1, AI2
// and AI4 at 0.
TEST_F(RaceAiTest, PlacesFollowProgressWithTiesInSlotOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, double>> reports;
    Codes order;
    const char* place;
  };
  const std::vector<Case> cases{
      {"no report yet", {}, {"P1", "AI1", "AI2", "AI3", "AI4", "AI5"}, "POSITION1 / 6"},
      {"all equal",
       {{1, 1.2}, {3, 1.2}, {4, 1.2}, {5, 1.2}, {6, 1.2}, {7, 1.2}},
       {"P1", "AI1", "AI2", "AI3", "AI4", "AI5"},
       "POSITION1 / 6"},
      {"two ahead",
       {{5, 1.5}, {7, 1.3}, {1, 1.1}},
       {"AI3", "AI5", "P1", "AI1", "AI2", "AI4"},
       "POSITION3 / 6"},
      {"a tie behind the leader keeps slot order",
       {{6, 2.0}, {4, 1.5}, {1, 1.5}, {3, 1.5}},
       {"AI4", "P1", "AI1", "AI2", "AI3", "AI5"},
       "POSITION2 / 6"},
      {"a later report replaces the earlier",
       {{1, 3.0}, {3, 2.0}, {1, 1.0}},
       {"AI1", "P1", "AI2", "AI3", "AI4", "AI5"},
       "POSITION2 / 6"},
      {"player 2 and ids out of range have no slot",
       {{3, 1.0}, {2, 9.0}, {0, 9.0}, {8, 9.0}, {-1, 9.0}},
       {"AI1", "P1", "AI2", "AI3", "AI4", "AI5"},
       "POSITION2 / 6"},
  };
  for (const Case& c : cases) {
    // Each case needs a new scene, since progress reported in one would still count in the next.
    reset();
    log.clear();
    auto* ui = open_one();
    for (auto [id, p] : c.reports)
      report(id, p);
    EXPECT_EQ(ui->position_list, c.order) << c.what;
    EXPECT_EQ(text(ui, "RacePosition"), c.place) << c.what;
  }
}

TEST_F(RaceAiTest, ClocksRunFromGoOnlyAndStepByHundredths) {
  auto* ui = open_one();
  // These frames fall within the countdown, so the clocks must stand still.
  step(100);
  EXPECT_EQ(ui->time_total, 0);
  EXPECT_EQ(ui->time_total_player[0], 0);
  EXPECT_EQ(text(ui, "TotalTime"), "TIME_2P_RACE0 s");
  ASSERT_GT(run_to_go(), 0);
  const Hundredths at_go = ui->time_total;
  // A step adds 2 hundredths, so at most one step of the clock has passed when go is noticed.
  EXPECT_LE(at_go, 2);
  step(60);  // one real second reads 1.2
  // 60 steps of 2 hundredths.
  EXPECT_EQ(ui->time_total - at_go, 120);
  // The clocks are indexed by slot and not by id: index 3 is AI3, whose id is 5.
  EXPECT_EQ(ui->time_total_player[3], ui->time_total);
  EXPECT_EQ(text(ui, "TotalTime"), "TIME_2P_RACE" + game::format_time(ui->time_total) + " s");
  // A racer that never crosses the line keeps progress 0 while its clock runs.
  EXPECT_EQ(ui->progress[4].progress, 0.0);
  EXPECT_GT(ui->time_total_player[4], 0);
}

TEST_F(RaceAiTest, FinishersGoOutInOrderOfArrivalWithTheWinningTimeAndGaps) {
  auto* ui = open_one(1);
  ASSERT_GT(run_to_go(), 0);
  for (int id : {1, 3, 4, 5, 6, 7})
    cross(id);  // the run-up: lap 1 starts, nothing closes
  EXPECT_EQ(text(ui, "RoundTimeLast"), "LAST00.00 s");
  EXPECT_EQ(text(ui, "Round"), "ROUND1 / 1");
  // These two reports fix the order sent with every total: AI3 with 1.95, P1 with 1.9, then the
  // others in slot order. It is sorted by progress, not by arrival, so AI1 wins and still stands
  // third in it.
  report(1, 1.9);
  report(5, 1.95);
  for (int id : {1, 3, 4, 5, 6, 7})
    mid(id);
  step(500);
  log.clear();
  // Read just before the winner crosses, with no step between, so it equals the winning time.
  const Hundredths winner = ui->time_total;

  cross(3);  // the winner
  step(10);
  cross(1);  // player 1, 20 hundredths behind
  step(5);
  cross(5);  // two in one step: consecutive places, the same gap
  cross(6);
  step(40);

  const std::string order = "AI3,P1,AI1,AI2,AI4,AI5";  // the progress sort of the last reports
  const std::string w = std::to_string(winner);
  // The gaps come from the steps after the win: 10 steps give 20 hundredths, 5 more give 30.
  // Player 1's lap ran from the run-up to its finish, 510 steps, hence "best 1020". Opponents send
  // no best lap.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "finish 3", "position 3 1", "total 3 " + w + " 0 " + order,  //
                     "finish 1", "position 1 2", "best 1020", "total 1 " + w + " 20 " + order,
                     "finish 5", "position 5 3", "total 5 " + w + " 30 " + order,  //
                     "finish 6", "position 6 4", "total 6 " + w + " 30 " + order}));
  EXPECT_EQ(ui->time_total, winner) << "the winning time stopped at the first finish";
  EXPECT_EQ(ui->timePlus[0], 20);
  // This is the next place to be given out, so it reads 5 after four finishers.
  EXPECT_EQ(ui->endposition, 5);
  // The finished player's time label stands; an opponent still racing runs on.
  EXPECT_EQ(text(ui, "TotalTime"), "TIME_2P_RACE" + game::format_time(winner + 20) + " s");
  // Index 5 is AI5 with id 7, the one still racing. Its clock ran on for 10 + 5 + 40 steps after
  // the win.
  EXPECT_EQ(ui->time_total_player[5], winner + 2 * 55);
}

TEST_F(RaceAiTest, PlayerOneFinishingThirdGetsPlaceThenBestLapThenTotal) {
  auto* ui = open_one(2);
  ASSERT_GT(run_to_go(), 0);
  for (int id : {1, 4, 7})
    cross(id);
  // Drives one lap for the given ids: the middle crossings, the steps, then the line. The middle
  // must come first, or the line crossing wouldn't close the lap.
  auto lap_of = [&](std::initializer_list<int> ids, int steps) {
    for (int id : ids)
      mid(id);
    step(steps);
    for (int id : ids)
      cross(id);
  };
  lap_of({7, 4, 1}, 400);  // 8.00 for everyone
  lap_of({7}, 300);
  lap_of({4}, 1);
  // Player 1's lap takes 300 + 1 + 1 steps, which is 604 hundredths and beats the 800 of the first
  // lap. It arrives two steps after the winner, a gap of 4.
  lap_of({1}, 1);  // player 1's second lap 6.04: its best
  EXPECT_EQ(ui->time_best_round1, 604);
  std::vector<std::string> heads;
  // Cuts each entry to its first two words and drops the finish messages. "best 604" has a single
  // space, so the second search finds nothing and the entry stays whole. The 8.00 lap leaves no
  // entry, as the best lap is sent at the finish.
  for (const std::string& e : log)
    if (e.rfind("finish", 0) != 0) heads.push_back(e.substr(0, e.find(' ', e.find(' ') + 1)));
  EXPECT_EQ(heads, (std::vector<std::string>{"position 7", "total 7", "position 4", "total 4",
                                             "position 1", "best 604", "total 1"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "position 1 3"), 1);
  EXPECT_EQ(ui->timePlus[0], 4);
}

TEST_F(RaceAiTest, GapLabelShowsBehindTheLeaderOrAheadOfTheSecond) {
  auto* ui = open_one(3);
  ASSERT_GT(run_to_go(), 0);
  for (int id : {1, 3, 5})
    cross(id);
  auto* gap = ui->get<eng::ui::Label>("MidTime");
  ASSERT_NE(gap, nullptr);

  // Player 1 behind opponent AI3: its mid crossing shows how far behind the leader's split.
  report(5, 1.6);
  report(1, 1.5);
  step(100);
  mid(5);
  // 75 steps between the two splits make the gap of 1.50.
  step(75);
  mid(1);
  EXPECT_TRUE(gap->visible);
  EXPECT_EQ(gap->text, "+01.50 s");
  // The label stands for 180 steps: it is still visible after 170 and gone after 190.
  step(170);
  EXPECT_TRUE(gap->visible);
  step(20);  // 3 s after the show
  EXPECT_FALSE(gap->visible);

  // Player 1 in the lead with AI1 second: AI1's crossing shows the lead, AI3 third shows nothing.
  report(1, 2.4);
  report(3, 2.3);
  report(5, 2.2);
  // 170 + 20 + 50 steps since player 1's split are 4.80 seconds.
  step(50);  // 240 steps after player 1's split
  mid(3);
  EXPECT_EQ(gap->text, "-04.80 s");
  EXPECT_TRUE(gap->visible);
  // AI3 is third, so its crossing must leave the label as it was.
  mid(5);
  EXPECT_EQ(gap->text, "-04.80 s");
  // A completed lap takes a split too: AI1 crosses the line while still second.
  step(25);
  cross(3);
  // 25 steps later the lead is counted from the same split: 265 steps, or 5.30.
  EXPECT_EQ(gap->text, "-05.30 s");
  // The leader's split is the reference, and player 1 in slot 0 leads.
  EXPECT_EQ(ui->get_first_time(), ui->midTime[0]);
}

TEST_F(RaceAiTest, DrivingTheWrongWayKeepsTheLapOpenAndTheSignUp) {
  auto* ui = open_one(3);
  ASSERT_GT(run_to_go(), 0);
  cross(1);
  cross(3);
  // The flag and the message are separate: while the flag is set, the dir_down message must not
  // replace the warning.
  stats->wrongDir[0] = true;
  stats->bus.direction.dir_wrong.emit(1);
  stats->bus.direction.dir_down.emit(1);
  EXPECT_TRUE(shown(ui, "dir_wrong"));
  EXPECT_FALSE(shown(ui, "dir_down"));
  mid(1);
  mid(3);
  step(10);
  cross(1);  // not counted: the mid crossing was made the wrong way
  cross(3);  // opponents are never held
  EXPECT_EQ(ui->lap(1)._round, 1);
  EXPECT_EQ(ui->lap(3)._round, 2);
  EXPECT_EQ(text(ui, "Round"), "ROUND1 / 3");
  // The split was taken at the middle crossing, ten steps or 20 hundredths ago, although that
  // crossing didn't count for the lap.
  EXPECT_EQ(ui->midTime[0], ui->time_total_player[0] - 20) << "the split is still taken";

  stats->wrongDir[0] = false;
  // After the flag is cleared, the next direction message swaps the sign.
  stats->bus.direction.dir_down.emit(1);
  EXPECT_TRUE(shown(ui, "dir_down"));
  EXPECT_FALSE(shown(ui, "dir_wrong"));
  // A middle crossing in the right direction makes the open lap countable again, so the line now
  // closes it.
  mid(1);
  cross(1);
  EXPECT_EQ(text(ui, "Round"), "ROUND2 / 3");
}

TEST_F(RaceAiTest, ScreenOfAnotherModeLeavesAndIgnoresTheBus) {
  stats->race_mode = game::RaceMode::TimeAttack;
  auto* one = place(game::make_RaceUI_AI());
  place(game::make_RaceUI2Players_AI());
  one->position.connect(one, [this](int id, int p) { log.push_back(fmt::format("{} {}", id, p)); });
  start();
  // Sent before the step, so the screens must be deaf to the bus even before they are looked for
  // in the scene.
  stats->bus.race.finish.emit(1);
  report(1, 2.0);
  step();
  EXPECT_EQ(scene->find_child("RaceUI_AI"), nullptr);
  EXPECT_EQ(scene->find_child("RaceUI2Players_AI"), nullptr);
  EXPECT_TRUE(log.empty());
}

// --- two players ---------------------------------------------------------------------------------

TEST_F(RaceAiTest, TwoPlayersRaceIdsOneTwoThreeFiveSixSeven) {
  auto* ui = open_two(1);
  // Player 2 takes the second slot and AI2 drops out, so there are still six racers.
  EXPECT_EQ(ui->position_list, (Codes{"P1", "P2", "AI1", "AI3", "AI4", "AI5"}));
  EXPECT_EQ(text(ui, "RacePosition"), "POSITION1/6");
  EXPECT_EQ(text(ui, "RacePosition2"), "POSITION2/6");
  EXPECT_EQ(text(ui, "Round2"), "ROUND0/1");
  EXPECT_EQ(text(ui, "RoundTime2"), "TIME_2P_RACE0s");
  EXPECT_EQ(text(ui, "RoundTimeLast2"), "LAST0s");
  struct Case {
    int id;
    bool raced;
  };
  const Case ids[] = {{1, true}, {2, true}, {3, true},  {4, false}, {5, true},
                      {6, true}, {7, true}, {0, false}, {8, false}};
  ASSERT_GT(run_to_go(), 0);
  // A progress of 5.0 would put id 4 in front if it had a slot.
  report(4, 5.0);
  EXPECT_EQ(ui->position_list.front(), "P1") << "Opponent2 is not in a two-player race";
  for (const Case& c : ids) {
    cross(c.id);
    mid(c.id);
  }
  // 200 steps outlast the 180 of a gap label, and they make each lap 400 hundredths long.
  step(200);  // the gaps of the mid crossings are gone
  for (const Case& c : ids)
    cross(c.id);
  std::vector<int> finished;
  for (const std::string& e : log)
    if (e.rfind("position ", 0) == 0) finished.push_back(std::stoi(e.substr(9)));
  EXPECT_EQ(finished, (std::vector<int>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "best 2 400"), 1) << "the id comes first";
  EXPECT_EQ(std::count(log.begin(), log.end(), "best 1 400"), 1);
  // Six racers have finished, so the next place would be 7.
  EXPECT_EQ(ui->endposition, 7);
  EXPECT_FALSE(shown(ui, "MidTime")) << "a completed lap shows no gap on the split screen";
  EXPECT_FALSE(shown(ui, "MidTime2"));
}

TEST_F(RaceAiTest, TwoPlayerGapsGoToEachPlayersOwnLabelAndTimer) {
  auto* ui = open_two(3);
  ASSERT_GT(run_to_go(), 0);
  for (int id : {1, 2, 5})
    cross(id);
  report(2, 1.5);
  report(1, 1.4);
  mid(2);
  // 50 steps are one second, shown as a deficit to player 1 and as a lead to player 2.
  step(50);
  mid(1);  // player 2 leads, player 1 second: both see the same amount
  EXPECT_EQ(text(ui, "MidTime"), "+01.00s");
  EXPECT_EQ(text(ui, "MidTime2"), "-01.00s");
  EXPECT_TRUE(shown(ui, "MidTime") && shown(ui, "MidTime2"));

  step(90);
  report(1, 2.0);
  report(5, 1.9);  // player 1 leads, AI3 second
  mid(5);
  // 90 steps after player 1's split make 1.80.
  EXPECT_EQ(text(ui, "MidTime"), "-01.80s") << "AI3's split against player 1's";
  EXPECT_EQ(text(ui, "MidTime2"), "-01.00s") << "only the leading player's label";
  // Player 2's label has now stood for 190 steps and player 1's for 100 since it was shown again,
  // which shows that the two timers are independent.
  step(100);  // player 2's timer ran out; player 1's started again
  EXPECT_TRUE(shown(ui, "MidTime"));
  EXPECT_FALSE(shown(ui, "MidTime2"));
  step(90);
  EXPECT_FALSE(shown(ui, "MidTime"));

  // Player 2 driving the wrong way: its mid crossing leaves its lap open.
  stats->wrongDir[1] = true;
  // With player 2's flag set its sign stays hidden, while the same message for player 1 still
  // shows its own.
  stats->bus.direction.dir_up.emit(2);
  EXPECT_FALSE(shown(ui, "dir_up2"));
  stats->bus.direction.dir_up.emit(1);
  EXPECT_TRUE(shown(ui, "dir_up"));
  // The flag doesn't undo a middle crossing made before it was set, so this closes lap 1.
  cross(2);
  EXPECT_EQ(ui->lap(2)._round, 2) << "its earlier mid crossing was counted";
  // This one is made with the flag set and doesn't count, so the next line crossing leaves the
  // player in lap 2.
  mid(2);
  cross(2);
  EXPECT_EQ(ui->lap(2)._round, 2);
}

}  // namespace
