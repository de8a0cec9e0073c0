/*
 * Exercises the finish screen, which collects times, pickups and finish signals during a race and
 * turns them into places, record texts, confetti, sounds and saved records. A test opens the
 * screen in one mode, sends signals or calls the time handlers directly, then reads the widgets,
 * the stats in memory and the records on disk. Times enter as whole hundredths of a second and are
 * stored as seconds. The order of calls matters: a best lap is stored at once, while places and
 * pickup records wait for the finish, and in two-player hunts for the second finish.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/anim/animation_player.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/effects/confetti.h"
#include "game/sounds/sound_player.h"
#include "game/state/bus/pickups.h"
#include "game/state/bus/race.h"
#include "game/state/bus/selection.h"
#include "game/ui/race/finish.h"
#include "ui_fixture.h"

namespace {

using game::Finish;

// Holds the one Finish under test together with readers for its parts. The pointer is valid until
// the next reset() or open(), so looping tests read it afresh in each round.
class FinishTest : public ui_test::UiTest {
 protected:
  Finish* finish = nullptr;

  // Mode, track and laps have to be in the stats before the screen starts, because its set-up
  // picks the panels and record texts from them. Track counts from 0, so track 0 uses the table
  // Track1Records; laps pick the slot, with 3 laps in slot 2.
  void open(game::RaceMode race_mode, int track = 0, int laps = 3) {
    stats->race_mode = race_mode;
    stats->trackNo = track;
    stats->max_rounds = laps;
    finish = place(game::make_Finish());
    start();
  }
  // Reads the item's own flag and ignores its parents. That is why a case below can expect
  // Time_Total1 to be shown while the Player1 panel around it is hidden.
  bool shown(const char* path) const {
    auto* item = finish->get<eng::CanvasItem>(path);
    EXPECT_NE(item, nullptr) << path;
    return item && item->visible;
  }
  std::string text(const char* path) const {
    auto* l = finish->get<eng::ui::Label>(path);
    EXPECT_NE(l, nullptr) << path;
    return l ? l->text : "<missing>";
  }
  // Counts the plays since the screen was opened, so a later sound is proved by comparing with an
  // earlier count.
  int sounds() const { return finish->newRecordSound->plays(); }
  bool blinking(const game::ResultPanel& p) const { return p.blink->is_playing(); }
  void race(bool moving) { stats->allow_movement.fill(moving); }
};

TEST_F(FinishTest, SetUpShowsThePanelsOfEachMode) {
  struct Case {
    game::RaceMode mode;
    std::vector<const char*> shown, hidden;
  };
  const std::vector<Case> cases = {
      {game::RaceMode::TimeAttack,
       {"OnePlayer", "OnePlayer/Time_Total", "OnePlayer/Round_Record"},
       {"TwoPlayers", "OnePlayer/Easter1", "OnePlayer/Halloween1", "OnePlayer/XMas1",
        "OnePlayer/Race1"}},
      {game::RaceMode::Race,
       {"OnePlayer", "OnePlayer/Race1"},
       {"TwoPlayers", "OnePlayer/Time_Total_Label"}},
      {game::RaceMode::TrickOrTreat,
       {"OnePlayer", "OnePlayer/Halloween1"},
       {"OnePlayer/Easter1", "OnePlayer/Best_Round", "OnePlayer/Race1"}},
      {game::RaceMode::TimeAttack2P,
       {"TwoPlayers", "TwoPlayers/Player1/Time_Total1", "TwoPlayers/Player2/FinishP2"},
       {"OnePlayer", "TwoPlayers/Player1", "TwoPlayers/Player2/Restart2", "TwoPlayers/Race",
        "TwoPlayers/Player1/Easter"}},
      {game::RaceMode::Race2P,
       {"TwoPlayers"},
       {"TwoPlayers/Player1/Time_Total1", "TwoPlayers/Player2/Round_Record2",
        "TwoPlayers/Player1/FinishP1", "TwoPlayers/Race"}},
      {game::RaceMode::EggHunt2P,
       {"TwoPlayers/Player1/Easter", "TwoPlayers/Player2/Easter2"},
       {"TwoPlayers/Player1/Halloween", "TwoPlayers/Player2/XMas2",
        "TwoPlayers/Player1/Best_Round1"}},
  };
  for (const Case& c : cases) {
    // Each case needs a new world, since set-up happens once per screen and would otherwise build
    // on the panels of the previous mode.
    reset();
    open(c.mode);
    EXPECT_FALSE(finish->visible) << game::to_int(c.mode);
    for (const char* p : c.shown)
      EXPECT_TRUE(shown(p)) << game::to_int(c.mode) << " " << p;
    for (const char* p : c.hidden)
      EXPECT_FALSE(shown(p)) << game::to_int(c.mode) << " " << p;
    // The panels of both layouts are checked in each mode, including the layout that is not in
    // use.
    for (auto* p : {&finish->one, &finish->p1, &finish->p2}) {
      EXPECT_FALSE(p->confetti->emitting())
          << game::to_int(c.mode);  // each switched itself on first
      EXPECT_FALSE(p->newRecord->visible) << game::to_int(c.mode);
    }
  }
}

// The expected texts are a key followed directly by the value, and some keys end in a digit:
// RECORD_TRACK2166:39.00 is RECORD_TRACK2 plus 166:39.00. That time is 9999 s, the content of a
// total slot nobody has beaten yet.
TEST_F(FinishTest, SetUpTextsAndStoredRecords) {
  stats->set_record("Round_Records", 2, "Ann", eng::Value(38.5));
  open(game::RaceMode::TrickOrTreat, 2);
  // Untouched total slot, the lap record set above, and the collect texts with set-up keys.
  EXPECT_EQ(text("OnePlayer/Track_Record"), "RECORD_TRACK2166:39.00 s\n()");
  EXPECT_EQ(text("OnePlayer/Round_Record"), "RECORD_ROUND38.50 s\n(Ann)");
  // The panels of the unused layout are filled as well, with the same lap record under another
  // key.
  EXPECT_EQ(text("TwoPlayers/Player2/Round_Record2"), "RECORD_LAP38.50 s\n(Ann)");
  EXPECT_EQ(text("OnePlayer/Halloween1/Ghost_Encounter"), "GHOSTS_ENCOUNTER0");
  EXPECT_EQ(text("OnePlayer/Halloween1/Final_Score"), "SCORE_FINAL0");
  EXPECT_EQ(text("OnePlayer/Halloween1/TrackRecord_Sweets"), "RECORD_TRACK20\n()");
}

TEST_F(FinishTest, TwoPlayerTrickOrTreatSetUpTexts) {
  open(game::RaceMode::TrickOrTreat2P);
  EXPECT_EQ(text("TwoPlayers/Player1/Halloween/Ghost_Encountered"), "GHOSTS_ENCOUNTER20");
  EXPECT_EQ(text("TwoPlayers/Player2/Halloween2/Final_Score"), "SCORE0");
  stats->bus.pickups.ghost_encounter.emit(2);
  // The score is sweets minus five per ghost, here 0 - 5 = -5. The first pickup also changes the
  // key from SCORE to SCORE_FINAL, for that player alone.
  EXPECT_EQ(text("TwoPlayers/Player2/Halloween2/Final_Score"), "SCORE_FINAL-5");
  EXPECT_EQ(text("TwoPlayers/Player1/Halloween/Final_Score"), "SCORE0");
}

TEST_F(FinishTest, TimeAttackBestLapIsStoredAndSavedAtOnceButBlinksOnlyAtTheFinish) {
  stats->playerName1 = "Ann";
  // With one lap the total belongs in slot 0 of Track1Records, and the lap record in slot 0 of
  // Round_Records, which is indexed by track.
  open(game::RaceMode::TimeAttack, 0, 1);
  race(true);
  finish->_on_RaceUI_best_time(4014);
  EXPECT_EQ(stats->record("Round_Records", 0).holder, "Ann");
  EXPECT_EQ(saved_record("Round_Records", 0).holder, "Ann");  // already on disk
  EXPECT_DOUBLE_EQ(saved_record("Round_Records", 0).value, 40.14);
  EXPECT_TRUE(finish->_newRecordOne);
  EXPECT_TRUE(finish->one.newRecord->visible);
  EXPECT_EQ(text("OnePlayer/Best_Round"), "40.14 s");
  EXPECT_FALSE(blinking(finish->one));
  EXPECT_EQ(sounds(), 0);

  stats->bus.race.finish.emit(1);
  EXPECT_EQ(stats->playersFinished[0], 1);
  // In a one-player mode the finish stops both movement slots, not just the first.
  EXPECT_FALSE(stats->allow_movement[0]);
  EXPECT_FALSE(stats->allow_movement[1]);
  EXPECT_TRUE(finish->visible);
  EXPECT_TRUE(blinking(finish->one));
  EXPECT_TRUE(finish->one.confetti->emitting());
  EXPECT_TRUE(finish->one.restart->has_focus());
  // The exact number of plays at the finish is left open. It is kept so that the total's record
  // can be shown to add at least one more.
  const int after_finish = sounds();
  EXPECT_GE(after_finish, 1);

  finish->_on_RaceUI_total_time(4014);
  EXPECT_TRUE(finish->_newTrackRecordOne);
  EXPECT_EQ(text("OnePlayer/Time_Total"), "40.14 s");
  EXPECT_EQ(text("OnePlayer/Track_Record"), "RECORD_TRACK240.14 s\n(Ann)");
  EXPECT_EQ(saved_record("Track1Records", 0).holder, "Ann");
  EXPECT_DOUBLE_EQ(saved_record("Track1Records", 0).value, 40.14);
  EXPECT_GT(sounds(), after_finish);  // the total's own check sounds again
}

TEST_F(FinishTest, EqualOrSlowerTimesLeaveTheRecordAndNoValueIsNeverStored) {
  stats->set_record("Round_Records", 0, "Bo", eng::Value(40.0));
  stats->set_record("Track1Records", 2, "Bo", eng::Value(120.0));
  open(game::RaceMode::TimeAttack);
  race(true);
  // 4000 hundredths equal the stored 40.00 s, and a record changes hands only for a smaller time.
  // The total of 12000 further down ties with 120.00 s in the same way.
  finish->_on_RaceUI_best_time(4000);
  // The finish arrives before the total: no total has a value yet, so nothing becomes 0.00.
  stats->bus.race.finish.emit(1);
  EXPECT_EQ(stats->record("Track1Records", 2).holder, "Bo");
  EXPECT_DOUBLE_EQ(stats->record("Track1Records", 2).value, 120.0);
  finish->_on_RaceUI_total_time(12000);
  EXPECT_EQ(stats->record("Round_Records", 0).holder, "Bo");
  EXPECT_DOUBLE_EQ(saved_record("Track1Records", 2).value, 120.0);
  EXPECT_FALSE(finish->_newRecordOne || finish->_newTrackRecordOne);
  EXPECT_FALSE(finish->one.newRecord->visible);
  EXPECT_FALSE(finish->one.confetti->emitting());
  EXPECT_EQ(sounds(), 0);
}

TEST_F(FinishTest, TwoPlayerTimeAttackPlacesButtonsAndRecordFlags) {
  stats->playerName1 = "P";
  stats->playerName2 = "Q";
  open(game::RaceMode::TimeAttack2P);
  race(true);
  // The lap record moves during the race: 30.00 s gives player 1 the flag, 29.00 s hands it to
  // player 2 and must clear player 1's, so that the two never show it together.
  finish->_on_RaceUI2Players_best_time(3000, 1);
  EXPECT_TRUE(finish->p1.newRecord->visible);
  finish->_on_RaceUI2Players_best_time(2900, 2);  // player 2 takes the lap record
  EXPECT_FALSE(finish->p1.newRecord->visible);
  EXPECT_FALSE(finish->_newRecordP1);
  EXPECT_TRUE(finish->_newRecordP2);
  EXPECT_EQ(stats->record("Round_Records", 0).holder, "Q");
  finish->_on_RaceUI2Players_best_time(2900, 1);  // equal: player 1 does not take it back
  EXPECT_EQ(stats->record("Round_Records", 0).holder, "Q");
  finish->_on_RaceUI2Players_best_time(100, 3);  // not a player
  EXPECT_EQ(stats->record("Round_Records", 0).holder, "Q");

  stats->bus.race.finish.emit(2);  // the first one in stops alone and waits
  EXPECT_TRUE(finish->visible);
  EXPECT_TRUE(finish->p2.panel->visible);
  EXPECT_FALSE(finish->p1.panel->visible);
  EXPECT_EQ(finish->p2.place->text, "1st!");
  EXPECT_FALSE(stats->allow_movement[1]);
  EXPECT_TRUE(stats->allow_movement[0]);
  EXPECT_FALSE(finish->p2.restart->visible);
  EXPECT_TRUE(blinking(finish->p2));

  stats->bus.race.finish.emit(1);  // the second one in ends the race
  EXPECT_EQ(finish->p1.place->text, "2nd!");
  // Second place sets the confetti amount to 100, and the one-player race below expects the same
  // for its 2nd place.
  EXPECT_EQ(finish->p1.confetti->amount, 100);
  EXPECT_TRUE(finish->p1.confetti->emitting());
  EXPECT_TRUE(finish->p1.restart->visible && finish->p1.title->visible);
  EXPECT_TRUE(finish->p1.restart->has_focus());
  EXPECT_FALSE(finish->p2.restart->visible);
  EXPECT_FALSE(stats->allow_movement[0]);
}

// Hunts are decided by comparing both counts, so the first finish must show nothing. Equal counts
// give both players 1st place, and a record is stored only when someone beat the old one.
TEST_F(FinishTest, TwoPlayerCollectResult) {
  struct Case {
    game::RaceMode mode;
    int p1_sweets, p1_ghosts, p2_sweets;
    const char *place1, *place2;
    const char* holder;  // of the stored record afterwards
  };
  const Case cases[] = {
      {game::RaceMode::EggHunt2P, 0, 0, 0, "1st!", "1st!", ""},
      {game::RaceMode::TrickOrTreat2P, 12, 3, 10, "1st!", "2nd!",
       "Q"},  // places by sweets, record by score (-3 vs 10)
      {game::RaceMode::PresentHunt2P, 2, 0, 5, "2nd!", "1st!", "Q"},
      {game::RaceMode::PresentHunt2P, 4, 0, 4, "1st!", "1st!", "P"},
  };
  for (const Case& c : cases) {
    reset();
    stats->playerName1 = "P";
    stats->playerName2 = "Q";
    stats->presentSoundPitch1 = stats->presentSoundPitch2 = 1.5;
    open(c.mode, 1);
    race(true);
    // Sweets and presents are sent together so that one pair of counts serves the modes in the
    // table. Each mode counts its own kind and ignores the other.
    for (int i = 0; i < c.p1_sweets; ++i) {
      stats->bus.pickups.sweet_collected.emit(1);
      stats->bus.pickups.present_collected.emit(1);
    }
    for (int i = 0; i < c.p1_ghosts; ++i)
      stats->bus.pickups.ghost_encounter.emit(1);
    for (int i = 0; i < c.p2_sweets; ++i) {
      stats->bus.pickups.sweet_collected.emit(2);
      stats->bus.pickups.present_collected.emit(2);
    }
    stats->bus.race.finish.emit(1);
    // The first of the two finishes decides nothing.
    EXPECT_FALSE(finish->visible) << game::to_int(c.mode);
    stats->bus.race.finish.emit(2);
    EXPECT_TRUE(finish->visible) << game::to_int(c.mode);
    EXPECT_EQ(finish->p1.place->text, c.place1) << game::to_int(c.mode);
    EXPECT_EQ(finish->p2.place->text, c.place2) << game::to_int(c.mode);
    EXPECT_TRUE(finish->p1.restart->visible) << game::to_int(c.mode);
    EXPECT_FALSE(finish->p2.restart->visible) << game::to_int(c.mode);
    const char* table = c.mode == game::RaceMode::TrickOrTreat2P  ? "Sweets_Records"
                        : c.mode == game::RaceMode::PresentHunt2P ? "Presents_Records"
                                                                  : "Egg_Records";
    EXPECT_EQ(saved_record(table, 1).holder, c.holder) << game::to_int(c.mode);
    // An empty holder in the table means that no record was made, and then no sound may have
    // played either.
    EXPECT_EQ(sounds() > 0, *c.holder != '\0') << game::to_int(c.mode);
    if (c.mode == game::RaceMode::PresentHunt2P) {
      // The present sound's pitch was raised to 1.5 above and has to be back at 1.0 once the
      // result is shown.
      EXPECT_EQ(stats->presentSoundPitch2, 1.0);
    }
  }
}

TEST_F(FinishTest, CountersWriteTheirLabelsAlsoAfterTheLastSweet) {
  open(game::RaceMode::TrickOrTreat);
  race(true);
  stats->bus.pickups.sweet_collected.emit(1);
  stats->bus.pickups.sweet_collected.emit(1);
  stats->bus.pickups.sweet_collected.emit(2);  // not counted in the one-player mode
  stats->bus.pickups.egg_collected.emit(1);    // not this mode
  EXPECT_EQ(text("OnePlayer/Halloween1/Sweets_Collected"), "SWEETS_COLLECTED2");
  EXPECT_EQ(text("OnePlayer/Halloween1/Final_Score"), "SCORE_FINAL2");
  // Sweets leave the ghost label as set-up wrote it. The first encounter rewrites it with the key
  // GHOSTS_ENCOUNTER2, so the later text ending in 21 means one ghost, not twenty-one.
  EXPECT_EQ(text("OnePlayer/Halloween1/Ghost_Encounter"), "GHOSTS_ENCOUNTER0");
  stats->bus.race.finish.emit(1);
  stats->bus.pickups.ghost_encounter.emit(1);
  EXPECT_EQ(text("OnePlayer/Halloween1/Ghost_Encounter"), "GHOSTS_ENCOUNTER21");
  // Pickups still update the labels after the finish: 2 sweets - 5 = -3. The saved record keeps
  // the 2 it was given at the finish.
  EXPECT_EQ(text("OnePlayer/Halloween1/Final_Score"), "SCORE_FINAL-3");
  EXPECT_EQ(finish->countsOne.eggs, 0);
  EXPECT_EQ(saved_record("Sweets_Records", 0).value, 2);  // decided at the finish
}

// Id 1 is the player and ids from 3 up are opponents here. Rows fill in the order in which the
// total times arrive, and names come from the character announcements made beforehand.
TEST_F(FinishTest, RaceAgainstOpponentsFillsRowsInOrderOfArrival) {
  stats->playerName1 = "Ann";
  open(game::RaceMode::Race);
  race(true);
  for (const char* n : {"Name_1st_Label", "Name_6th_Label"})
    EXPECT_EQ(finish->get<eng::ui::Label>(std::string("OnePlayer/Race1/") + n)->text, "---");
  stats->bus.selection.character.emit(3,
                                      2);  // before the subscription this would be lost; here kept
  stats->bus.selection.character.emit(3, 5);  // the last announcement wins
  stats->bus.selection.character.emit(1, 7);  // players are not named by character
  stats->bus.selection.character.emit(4, 40);
  // Id 3 fills entry 0 with its latest character. Neither the player's own announcement nor the
  // character number 40 gives entry 1 a name.
  EXPECT_EQ(finish->CharAI[0], "Rozezer");
  EXPECT_FALSE(finish->CharAI[1].has_value());

  stats->bus.race.finish.emit(3);
  finish->_on_RaceUI_AI_position(3, 1);
  finish->_on_RaceUI_AI_total_time_race(3, 6000, 0, {});
  EXPECT_FALSE(finish->visible);  // an opponent before player 1 shows nothing
  stats->bus.race.finish.emit(1);
  finish->_on_RaceUI_AI_position(1, 2);
  finish->_on_RaceUI_AI_best_time(1950);
  // The arguments are the racer, the winner's total and the gap to it, in hundredths: 6000 and 125
  // give 01:01.25 with a gap of 01.25.
  finish->_on_RaceUI_AI_total_time_race(1, 6000, 125, {});
  EXPECT_TRUE(finish->visible);
  EXPECT_EQ(finish->raceOne.names[0]->text, "Rozezer: ");
  EXPECT_EQ(finish->raceOne.times[0]->text, "01:00.00 s + 00.00 s");
  EXPECT_EQ(finish->raceOne.names[1]->text, "Ann: ");
  EXPECT_EQ(finish->raceOne.times[1]->text, "01:01.25 s + 01.25 s");
  EXPECT_EQ(finish->raceOne.names[1]->default_color(), (eng::Color{0.75f, 0.75f, 0.75f, 1}));
  EXPECT_EQ(finish->one.place->text, "2nd!");
  EXPECT_EQ(finish->one.confetti->amount, 100);
  EXPECT_EQ(saved_record("Track1Records", 2).holder, "Ann");
  EXPECT_DOUBLE_EQ(saved_record("Track1Records", 2).value, 61.25);  // own total, not the winner's

  // A later opponent puts the focus back on Restart; bad ids and rows past six change nothing.
  finish->one.title->grab_focus();
  stats->bus.race.finish.emit(4);
  EXPECT_TRUE(finish->one.restart->has_focus());
  finish->_on_RaceUI_AI_total_time_race(9, 6000, 300, {});
  finish->_on_RaceUI_AI_total_time_race(0, 6000, 300, {});
  // The counter holds the next free row, counted from 1. Two racers have arrived, so it stays at 3
  // after the ids 9 and 0 are turned away.
  EXPECT_EQ(finish->placementCounter, 3);
  // Ids 4 to 7 take rows three to six and move the counter from 3 to 7. The repeated id 4
  // afterwards must not move it again.
  for (int id = 4; id <= 7; ++id)
    finish->_on_RaceUI_AI_total_time_race(id, 6000, 100 * id, {});
  finish->_on_RaceUI_AI_total_time_race(4, 6000, 999, {});  // once per racer
  EXPECT_EQ(finish->placementCounter, 7);
  // No name announced for id 7: the row names the character it rides as.
  EXPECT_EQ(finish->raceOne.names[5]->text, "Jerry: ");
  // Id 7 came 100 x 7 = 700 hundredths behind, so 60.00 + 7.00 = 67.00 s, written as 01:07.00.
  EXPECT_EQ(finish->raceOne.times[5]->text, "01:07.00 s + 07.00 s");
}

// Both buttons refill the energy, clear the finish flags and let the players move again. They
// differ in the value sent on sameChars, true for Restart and false for Title, and in the scene
// they lead to.
TEST_F(FinishTest, RestartAndTitleResetTheRunStateAndLeave) {
  struct Case {
    bool restart;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    reset();
    open(game::RaceMode::TimeAttack);
    std::vector<bool> same;
    stats->bus.selection.sameChars.connect(stats, [&](bool v) { same.push_back(v); });
    // Each piece of run state is first moved away from its starting value, so the checks cannot
    // pass merely because nothing had changed.
    stats->set_energy1(3);
    stats->set_energy2(0);
    stats->playersFinished.fill(1);
    stats->allow_movement.fill(false);
    stats->eggSoundPitch1 = 1.3;
    if (c.restart)
      finish->_on_Restart_pressed();
    else
      finish->_on_Title2_pressed();
    EXPECT_EQ(same, std::vector<bool>{c.restart});
    EXPECT_EQ(stats->energy1(), stats->max_energy1());
    EXPECT_EQ(stats->energy2(), stats->max_energy2());
    EXPECT_EQ(stats->playersFinished, (std::array<int, 7>{}));
    EXPECT_TRUE(stats->allow_movement[0] && stats->allow_movement[1]);
    // The egg sound's pitch is not part of this reset and keeps the value set above.
    EXPECT_DOUBLE_EQ(stats->eggSoundPitch1, 1.3);
    // The scene is read after one more frame, which gives the requested change time to take
    // effect.
    step();
    ASSERT_NE(tree->current_scene(), nullptr);
    EXPECT_EQ(tree->current_scene()->name(), c.restart ? "Home_Level" : "Title");
  }
}

}  // namespace
