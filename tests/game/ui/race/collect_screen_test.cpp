// The six hunt screens: the time left and its red last seconds, the counts and ghost
// encounters per player, the end of the hunt for everyone, and trick or treat's warning.

#include <gtest/gtest.h>

#include "engine/core/timer.h"
#include "engine/ui/label.h"
#include "game/state/bus/pickups.h"
#include "game/state/bus/race.h"
#include "game/ui/race/collect_screens.h"
#include "game/ui/race/escape_ghost_label.h"
#include "ui_fixture.h"

namespace {

using game::RaceMode;

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kRed{1, 0, 0, 1};

// Collects the player ids from the finish signal in order of arrival, so a test can check both who
// finished and when. The fixture shares its name with the screen class, which is why the helpers
// below write game::CollectScreen in full.
class CollectScreen : public ui_test::UiTest {
 protected:
  // The mode is set before the screen is placed, because a hunt screen whose mode does not match
  // removes itself. The finish signal is connected before start(), so no finish can slip past the
  // recorder.
  template <class Screen>
  Screen* open(std::unique_ptr<Screen> screen, RaceMode mode) {
    stats->race_mode = mode;
    auto* s = place(std::move(screen));
    stats->bus.race.finish.connect(stats, [this](int id) { finished.push_back(id); });
    start();
    return s;
  }
  // Frames until the hunt has begun.
  void go(game::CollectScreen* s) {
    // The bound of 600 frames turns a hunt that never begins into a failed assertion instead of an
    // endless loop.
    for (int f = 0; f < 600 && !s->huntStarted; ++f)
      step();
    ASSERT_TRUE(s->huntStarted);
  }
  // A label that cannot be found yields a readable marker, so the comparison fails with a clear
  // message instead of reading through a null pointer.
  static std::string text(const eng::Node* screen, const char* label) {
    auto* l = screen->get<eng::ui::Label>(label);
    return l ? l->text : "<missing>";
  }
  std::vector<int> finished;
};

TEST(TimeLeftText, SecondsInTheirShortestFormFromWholeSteps) {
  // Input is in hundredths of a second. Trailing zeros are dropped, and the point with them when
  // nothing follows: 1250 gives 12.5, 300 gives 3, while 5 keeps its leading zeros as 0.05.
  const std::pair<game::Hundredths, const char*> texts[] = {
      {1250, "TIME_LEFT12.5 s"}, {300, "TIME_LEFT3 s"},  {5998, "TIME_LEFT59.98 s"},
      {0, "TIME_LEFT0 s"},       {5, "TIME_LEFT0.05 s"}, {12000, "TIME_LEFT120 s"},
  };
  for (const auto& [h, t] : texts)
    EXPECT_EQ(game::time_left_text(h), t) << h;
  // A 120 s timer after 6 900 steps of 1/60 s holds a hair over 5 s: still the last five.
  double left = 120.0;
  for (int i = 0; i < 6900; ++i)
    left -= 1.0 / 60.0;
  // Guards the premise: if the subtractions happened to land exactly on 5, the checks below would
  // prove nothing about rounding.
  EXPECT_NE(left, 5.0);
  EXPECT_EQ(game::time_left_hundredths(left), 500);
  EXPECT_TRUE(game::in_last_seconds(left, 5.0));
  EXPECT_TRUE(game::in_last_seconds(5.0, 5.0));
  // The tolerance has to stay below a hundredth: 5.01 and one frame above five, about 5.017, must
  // both still count as outside.
  EXPECT_FALSE(game::in_last_seconds(5.01, 5.0));
  EXPECT_FALSE(game::in_last_seconds(5.0 + 1.0 / 60.0, 5.0));
  // A timer that overshoots zero by a fraction of a step must not show a negative time.
  EXPECT_EQ(game::time_left_hundredths(-0.001), 0);
}

TEST_F(CollectScreen, TheTimeLeftReadsZeroUntilGoThenCountsDownAndTurnsRedForGood) {
  auto* s = open(game::make_RaceUI_egghunt(8.0), RaceMode::EggHunt);
  step();
  eng::ui::Label* t = s->TimeLeft[0];
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "TIME_LEFT0 s");
  const eng::Color before = t->modulate;
  EXPECT_FALSE(before == kWhite);
  EXPECT_EQ(text(s, "CollectedEggs"), ": 0");
  go(s);
  step();
  EXPECT_EQ(t->text, "TIME_LEFT8 s");
  EXPECT_EQ(t->modulate, kWhite);
  // White down to 5.01 s, red from 5 s on, to the end.
  bool saw_red_early = false;
  // Half a step of slack, about 0.008 s, ends the loop at five seconds even when repeated
  // subtraction leaves the remainder a hair above it. A bare 5.0 could run one frame too far.
  while (s->GameTimer->time_left() > 5.0 + 0.5 / 60) {
    saw_red_early |= t->modulate == kRed;
    step();
  }
  EXPECT_FALSE(saw_red_early);
  // The label shows the time held before the frame's own step, so the 5 s reached in the loop
  // appears one frame later.
  step();
  EXPECT_EQ(t->modulate, kRed);
  EXPECT_EQ(t->text, "TIME_LEFT5 s");
  EXPECT_TRUE(finished.empty());
  while (finished.empty())
    step();
  // The last text stays; the hunt is over for player 1.
  const std::string last = t->text;
  EXPECT_EQ(finished, std::vector<int>{1});
  // Half a second of further frames shows that neither the text nor the colour is touched once the
  // hunt is over.
  step(30);
  EXPECT_EQ(t->text, last);
  EXPECT_EQ(t->modulate, kRed);
}

// Each player's half counts down to the start; one player has the one countdown.
TEST_F(CollectScreen, EveryPlayersHalfShowsTheCountdown) {
  auto* two = open(game::make_RaceUI2Players_Xmas_present_madness(2.0), RaceMode::PresentHunt2P);
  // The null check comes first because the label pointer may not be filled in before the first
  // frames have run.
  for (int f = 0; f < 600 && !(two->Start_counter && two->Start_counter->visible); ++f)
    step();
  ASSERT_NE(two->Start_counter, nullptr);
  ASSERT_NE(two->Start_counter2, nullptr);
  EXPECT_TRUE(two->Start_counter2->visible);
  EXPECT_FALSE(two->Start_counter->text.empty());
  EXPECT_EQ(two->Start_counter2->text, two->Start_counter->text);
}

TEST_F(CollectScreen, OnePlayerHasOneCountdown) {
  auto* one = open(game::make_RaceUI_egghunt(8.0), RaceMode::EggHunt);
  step();
  EXPECT_NE(one->Start_counter, nullptr);
  EXPECT_EQ(one->Start_counter2, nullptr);
}

TEST_F(CollectScreen, TwoPlayersCountApartAndFinishOneThenTwo) {
  auto* s = open(game::make_RaceUI2Players_Xmas_present_madness(2.0), RaceMode::PresentHunt2P);
  go(s);
  stats->bus.pickups.present_collected.emit(2);
  stats->bus.pickups.present_collected.emit(2);
  stats->bus.pickups.present_collected.emit(1);
  stats->bus.pickups.present_collected.emit(3);  // nobody's
  stats->bus.pickups.egg_collected.emit(1);      // another hunt's
  EXPECT_EQ(text(s, "CollectedPresents"), ": 1");
  EXPECT_EQ(text(s, "CollectedPresents2"), ": 2");
  step(3);
  EXPECT_EQ(text(s, "TimeLeft"), text(s, "TimeLeft2"));
  while (finished.empty())
    step();
  // The loop above stops after the first frame that reports a finish, so both ids must arrive
  // within that one frame, player 1 first.
  EXPECT_EQ(finished, (std::vector<int>{1, 2}));
  EXPECT_TRUE(s->hunt_over());
  // A present reported after the time-out still counts.
  stats->bus.pickups.present_collected.emit(1);
  EXPECT_EQ(text(s, "CollectedPresents"), ": 2");
}

TEST_F(CollectScreen, GhostEncountersCostFivePointsAndShowAsEncounters) {
  auto* s = open(game::make_RaceUI2Players_trick_or_treat(30.0), RaceMode::TrickOrTreat2P);
  step();
  EXPECT_EQ(text(s, "GhostHits"), ": 0");
  for (int i = 0; i < 3; ++i)
    stats->bus.pickups.ghost_encounter.emit(1);
  stats->bus.pickups.ghost_encounter.emit(2);
  stats->bus.pickups.sweet_collected.emit(1);
  // The penalty is kept in points, 3 encounters x 5 = 15, while the label shows the 3 encounters.
  // The sweets label below stays at 1, so the penalty is not taken off there.
  EXPECT_EQ(s->ghostPenalty[0], 15);
  EXPECT_EQ(text(s, "GhostHits"), ": 3");
  EXPECT_EQ(text(s, "GhostHits2"), ": 1");
  EXPECT_EQ(text(s, "CollectedSweets"), ": 1");
  EXPECT_EQ(text(s, "CollectedSweets2"), ": 0");
}

TEST_F(CollectScreen, TrickOrTreatWarnsToEscapeTheGhostsForOneMorePeriod) {
  auto* s = open(game::make_RaceUI_trick_or_treat(30.0), RaceMode::TrickOrTreat);
  auto* warning = s->Escape_Ghost;
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->text, "TEXT_ESCAPE_GHOST");
  EXPECT_FALSE(warning->visible);
  go(s);
  EXPECT_EQ(s->Start_counter->text, "TEXT_START_TOT");
  // The countdown runs on below zero: at -2 the start text gives way to the warning, and at -3 the
  // warning goes and the countdown timer stops.
  while (s->counter > -2)
    step();
  EXPECT_FALSE(s->Start_counter->visible);
  EXPECT_TRUE(warning->visible);
  EXPECT_FALSE(s->Start_countdown->is_stopped());
  // It shakes within 2 px of (32, 64), moving every fifth frame.
  int moves = 0;
  eng::Vec2 last = warning->position;
  for (int f = 0; f < 20; ++f) {
    step();
    moves += warning->position != last;
    last = warning->position;
    EXPECT_LE(std::abs(last.x - 32), 2.0);
    EXPECT_LE(std::abs(last.y - 64), 2.0);
  }
  // 20 frames with a move every fifth make 4 moves. Each move must land on a new spot, since an
  // unchanged position is not counted.
  EXPECT_EQ(moves, 4);
  while (s->counter > -3)
    step();
  step();
  // Looked up by name, because the warning pointer may no longer refer to a living node.
  EXPECT_EQ(s->find_child("Escape_Ghost"), nullptr);
  EXPECT_TRUE(s->Start_countdown->is_stopped());
}

// Places three screens by hand instead of through open(), which sets the mode to suit the one
// screen it is given. With the mode fixed to the egg hunt, the other two must leave the layer by
// themselves.
TEST_F(CollectScreen, EveryOtherModesHuntScreenTakesItselfAway) {
  stats->race_mode = RaceMode::EggHunt;
  auto* mine = place(game::make_RaceUI_egghunt(30.0));
  place(game::make_RaceUI_trick_or_treat(30.0));
  place(game::make_RaceUI_Xmas_present_madness(30.0));
  start();
  step();
  EXPECT_EQ(layer->child_count(), 1u);
  EXPECT_EQ(layer->child(0), mine);
  EXPECT_EQ(mine->GameTimer->wait_time, 30.0);
}

}  // namespace
