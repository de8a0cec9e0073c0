// The character, track and chair select screens run headless: cursors, pages, locks and the GO
// rule; records and previews; chair types, the secret codes and the way into the level.

#include <gtest/gtest.h>

#include "engine/core/timer.h"
#include "engine/render/sprite2d.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/ui/menus/chair_select.h"
#include "game/ui/menus/char_select.h"
#include "game/ui/menus/menu_music.h"
#include "game/ui/menus/track_select.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using game::Chair_select;
using game::Char_select;
using game::Track_select;

// Plays the character, track and chair select screens through their widgets, handlers and
// simulated input, then reads the result back from the widgets, `stats`, the save file and the
// recorded ticks. Every fixture's start() stores the race mode in `stats` before it opens the
// scene and keeps the typed pointer in `screen`, so start() comes before any use of `screen`.
// `stats` is the state the screens share: characters, chair types, track, laps and the music
// position pass through it from one screen to the next. A handler that leaves a screen writes
// there at once, while the new scene is current only after a frame().
class CharSelectScreen : public MenuTest {
 public:
  // The mode goes into `stats` first because it decides how the screen opens: player 2's slot
  // holds 0 with one player and 2 with two. The frame lets the new scene run once before a test
  // looks at it.
  Char_select* start(game::RaceMode race_mode = game::RaceMode::TimeAttack) {
    stats->race_mode = race_mode;
    screen = open<Char_select>("UI/Char_select");
    frame();
    return screen;
  }
  bool go_enabled() const { return !screen->GO->is_disabled(); }
  // Null until start(). A test that changes the scene itself has to fetch the pointer again from
  // the tree.
  Char_select* screen = nullptr;
};

TEST_F(CharSelectScreen, OnePlayerStartsOnMarvinWithNobodyInSlotTwo) {
  start();
  // Slot 0 belongs to player 1 and slot 1 to player 2. Character ids count from 1, so 0 means
  // nobody.
  EXPECT_EQ(stats->character[0], 1);
  EXPECT_EQ(stats->character[1], 0);
  EXPECT_TRUE(screen->DeskChair->visible);
  EXPECT_FALSE(screen->CharSelectFrame2->visible);
  EXPECT_FALSE(screen->P2Select->visible);
  EXPECT_FALSE(go_enabled());
  // Player 2's actions do nothing here.
  action("right_2");
  action("use_2");
  // Player 2's cursor rests on 2 even with one player, so an unchanged 2 shows that right_2 was
  // ignored.
  EXPECT_EQ(screen->currentCharNo2, 2);
  EXPECT_FALSE(screen->char2_selected);
}

TEST_F(CharSelectScreen, CursorWrapsAcrossPagesAndALockedPickKeepsGoShut) {
  start();
  // One step left of id 1 wraps to the last id, 18, and turns to the page that holds it.
  action("left_1");
  EXPECT_EQ(screen->currentCharNo, 18);
  EXPECT_EQ(screen->page, 2);
  EXPECT_EQ(screen->Page_label->text, "2/2");
  // Page 2 begins at id 13, so ButtonChar[5] is id 18 and ButtonChar[6] is the first button with
  // no character behind it.
  EXPECT_TRUE(screen->ButtonChar[6]->is_disabled());
  // The cursor writes a locked id to `stats` like any other. The lock shows in the missing
  // preview, the hidden name and the shut GO, so GO is what keeps a locked character out of the
  // level.
  EXPECT_EQ(stats->character[0], 18);
  EXPECT_FALSE(screen->currentChar->visible) << "a locked character shows no preview";
  EXPECT_EQ(screen->currentLabel->text, "     ?????");
  action("use_1");
  EXPECT_TRUE(screen->char1_selected);
  EXPECT_FALSE(screen->CharSelectFrame->visible);
  EXPECT_FALSE(go_enabled());
  EXPECT_EQ(ticks.size(), 2u);
  // The first and last fields tell the players apart: {1, 3, 0} for player 1 here, {2, 3, 1} for
  // player 2 in the two-player test.
  EXPECT_EQ(ticks.back(), (Tick{1, 3, 0}));
}

TEST_F(CharSelectScreen, ReleasingTheConfirmationShutsGoAndFreesTheCursorATenthLater) {
  start();
  action("use_1");
  EXPECT_TRUE(go_enabled());
  // The button comes up and GO shuts at once, but char1_selected stays true until FalseTimer has
  // run out. The cursor is held by that flag, not by the button.
  screen->P1Select->set_pressed(false);
  EXPECT_FALSE(go_enabled());
  action("right_1");
  EXPECT_EQ(screen->currentCharNo, 1) << "still held while FalseTimer runs";
  // At 60 frames a second a tenth of a second is 6 frames; the seventh makes sure the timer has
  // fired.
  frame(7);
  EXPECT_FALSE(screen->char1_selected);
  action("right_1");
  EXPECT_EQ(screen->currentCharNo, 2);
}

TEST_F(CharSelectScreen, AGridPressDuringTheReleaseKeepsPlayerOneConfirmed) {
  start();
  action("use_1");
  screen->P1Select->set_pressed(false);
  // Index 4 on page 1 is id 5. The press comes while FalseTimer still runs and has to win over the
  // pending release.
  screen->ButtonChar[4]->press();  // Rozezer, on page 1
  // Ten frames outlast the timer, so a release that was still pending would have cleared
  // char1_selected by now.
  frame(10);
  EXPECT_TRUE(screen->char1_selected);
  EXPECT_EQ(stats->character[0], 5);
  EXPECT_TRUE(go_enabled());
  // A locked pick by grid press on page 2 shuts GO at once.
  screen->_on_arrow_page_down_pressed();
  screen->ButtonChar[0]->press();  // id 13, locked
  frame();
  EXPECT_TRUE(screen->char1_selected);
  EXPECT_FALSE(go_enabled());
}

TEST_F(CharSelectScreen, PlayerTwoChoosesOnlyAfterPlayerOne) {
  start(game::RaceMode::Race2P);
  // With two players slot 1 is filled from the start, before player 2 has moved.
  EXPECT_EQ(stats->character[1], 2);
  action("right_2");
  // Until player 1 has confirmed, player 2's cursor does not move; the same action counts right
  // after use_1.
  EXPECT_EQ(screen->currentCharNo2, 2);
  action("use_1");
  action("right_2");
  EXPECT_EQ(screen->currentCharNo2, 3);
  EXPECT_EQ(stats->character[1], 3);
  action("use_2");
  EXPECT_TRUE(go_enabled());
  EXPECT_EQ(ticks.back(), (Tick{2, 3, 1}));
  // Player 2 may release while player 1 chooses again; GO shuts.
  screen->P1Select->set_pressed(false);
  frame(7);
  // The action that confirmed player 2 now takes the pick back. Player 1's release has already
  // shut GO, and it stays shut.
  action("use_2");
  EXPECT_FALSE(screen->char2_selected);
  EXPECT_FALSE(go_enabled());
}

// Each pad, like each player's keys, acts for its own player only: player 2's confirm never
// unticks player 1, and its d-pad and A never reach player 1's buttons.
TEST_F(CharSelectScreen, EachPadAndEachPlayersKeysActOnlyForTheirOwnPlayer) {
  // A press and its release are separate events, and both are sent so that no key or button stays
  // held into the next step.
  struct Player2_input {
    const char* what;
    eng::InputEvent confirm, confirm_up, left, left_up;
  };
  // The first number of a pad event is the device: 0 for player 1's pad, 1 for pad 2. On the
  // keyboard player 2 confirms with Space and moves left with A.
  const Player2_input inputs[] = {
      {"pad 2", eng::JoypadButtonEvent{1, eng::JoyButton::A, true},
       eng::JoypadButtonEvent{1, eng::JoyButton::A, false},
       eng::JoypadButtonEvent{1, eng::JoyButton::DpadLeft, true},
       eng::JoypadButtonEvent{1, eng::JoyButton::DpadLeft, false}},
      {"player 2's keys", eng::KeyEvent{eng::Key::Space, 0, true},
       eng::KeyEvent{eng::Key::Space, 0, false}, eng::KeyEvent{eng::Key::A, 0, true},
       eng::KeyEvent{eng::Key::A, 0, false}},
  };
  for (const Player2_input& in : inputs) {
    SCOPED_TRACE(in.what);
    // The screen opens afresh for every row, so picks made with the pad do not carry over to the
    // keys.
    start(game::RaceMode::Race2P);
    send(eng::JoypadButtonEvent{0, eng::JoyButton::A, true});
    send(eng::JoypadButtonEvent{0, eng::JoyButton::A, false});
    frame();
    ASSERT_TRUE(screen->char1_selected);
    // Taken after player 1's confirmation, so that any later change of focus can come only from
    // player 2's input.
    const eng::ui::Control* focus = eng::ui::Control::focus_owner();
    send(in.confirm);
    send(in.confirm_up);
    // Unticking takes a tenth of a second to reach char1_selected. Ten frames give a wrongly
    // started release the time to show.
    frame(10);
    EXPECT_TRUE(screen->char1_selected) << "player 2's confirm unticked player 1";
    EXPECT_TRUE(screen->char2_selected);
    EXPECT_TRUE(go_enabled());
    // Several rounds of left and confirm would walk a leaking focus along the buttons and press
    // one of them.
    for (int i = 0; i < 4; ++i) {
      send(in.left);
      send(in.left_up);
      send(in.confirm);
      send(in.confirm_up);
      frame();
      EXPECT_EQ(eng::ui::Control::focus_owner(), focus);
    }
    frame(2);
    // Had a press reached GO, the tree would now hold the track select screen.
    EXPECT_EQ(tree->current_scene_name(), "UI/Char_select");
  }
}

TEST_F(CharSelectScreen, HoverShowsAnotherCharacterAndLeavingRestoresThePick) {
  start();
  screen->_on_arrow_page_down_pressed();
  // These handlers count buttons from 1 within the shown page: button 1 on page 2 is id 13, kept
  // at index 12 of preview1 and idLabel1.
  screen->_on_ButtonChar_mouse_entered(1);  // id 13, locked
  EXPECT_FALSE(screen->preview1[12]->visible);
  EXPECT_TRUE(screen->idLabel1[12]->visible);
  EXPECT_FALSE(screen->currentChar->visible);
  screen->_on_ButtonChar_mouse_exited(1);
  // Leaving the button brings back the picked id 1 at index 0, although page 2 is still shown.
  EXPECT_TRUE(screen->preview1[0]->visible);
  EXPECT_FALSE(screen->idLabel1[12]->visible);
  EXPECT_EQ(stats->character[0], 1);
  // Focus makes the shown preview the record without moving the cursor.
  screen->_on_arrow_page_up_pressed();
  // Button 4 on page 1 is id 4, index 3. currentChar follows the focus while currentCharNo keeps
  // the pick, so the two can differ.
  screen->_on_ButtonChar_focus_entered(4);
  EXPECT_EQ(screen->currentChar, screen->preview1[3]);
  EXPECT_EQ(screen->currentCharNo, 1);
}

TEST_F(CharSelectScreen, CodesUnlockSecretCharactersForGood) {
  start();
  screen->_on_SecretTextfield_text_entered("quibnar");
  // This code belongs to player 2 and does nothing with one player. save_exists() is asked first,
  // so a run without a save file passes too.
  EXPECT_FALSE(save_exists() && saved("SecretChar1") == 1);
  // A capital letter or a trailing blank is enough to miss: the code must match exactly.
  screen->_on_SecretTextfield_text_entered("Dorian");
  screen->_on_SecretTextfield_text_entered("dorian ");
  EXPECT_EQ(setting("SecretChar1"), 0);
  type("dorian");
  EXPECT_EQ(saved("SecretChar1"), 1);
  // The code does more than unlock: it moves the cursor to the new character and turns to its
  // page.
  EXPECT_EQ(screen->currentCharNo, 13);
  EXPECT_EQ(screen->page, 2);
  EXPECT_TRUE(screen->currentChar->visible);
  EXPECT_EQ(screen->currentLabel->text, " Dorian Quibnar");
  // Confirmed on the locked tortoise, its code opens GO (page 2 is still shown).
  screen->ButtonChar[3]->press();  // id 16
  frame();
  EXPECT_FALSE(go_enabled());
  // The pick was confirmed while id 16 was still locked. Unlocking it must judge GO again, without
  // a second confirmation.
  type("rogue");
  frame();
  EXPECT_TRUE(screen->char1_selected);
  EXPECT_TRUE(go_enabled());
  // Flux Dabes reads without its leading blanks right after the code, with them on a new visit.
  type("moonwhisks");
  EXPECT_EQ(screen->idLabel1[17]->text, "Flux Dabes");
  tree->change_scene("UI/Char_select");
  frame();
  // The scene change has put a new screen in the tree, so the old pointer must not be used any
  // more.
  screen = dynamic_cast<Char_select*>(tree->current_scene());
  EXPECT_EQ(screen->idLabel1[17]->text, "   Flux Dabes");
}

TEST_F(CharSelectScreen, SecondCodesMovePlayerTwoInTwoPlayerModesOnly) {
  start(game::RaceMode::TimeAttack2P);
  type("quibnar");
  // A code moves player 2 although player 1 has not confirmed yet, which the direction actions
  // cannot do.
  EXPECT_EQ(screen->currentCharNo2, 13);
  EXPECT_EQ(stats->character[1], 13);
  EXPECT_FALSE(screen->char1_selected);
}

TEST_F(CharSelectScreen, HalloweenUsesItsLabelsAndGoHandsOnTheMusicPosition) {
  // Set before start(), because the screen picks its labels, animations and music from the season
  // as it opens.
  stats->seasonEvent = game::Season::Halloween;
  start();
  EXPECT_EQ(screen->currentLabel, screen->labelHalloween1[0]);
  EXPECT_EQ(screen->preview1[0]->animation, "halloween");
  // Not every character has a Halloween look: id 14, at index 13, keeps the default animation.
  EXPECT_EQ(screen->preview1[13]->animation, "default");
  EXPECT_EQ(screen->music->stream(), "Music & Sounds/Music/Halloween");
  action("use_1");
  screen->_on_GO_pressed();
  ASSERT_TRUE(stats->playbackPosition.has_value());
  frame();
  EXPECT_EQ(tree->current_scene_name(), "UI/Track_select");
}

class TrackSelectScreen : public MenuTest {
 public:
  // Unlike the other two fixtures this runs no frame, so previews and music still stand at their
  // start when it returns.
  Track_select* start(game::RaceMode race_mode = game::RaceMode::TimeAttack) {
    stats->race_mode = race_mode;
    screen = open<Track_select>("UI/Track_select");
    return screen;
  }
  Track_select* screen = nullptr;
};

TEST_F(TrackSelectScreen, DefaultRecordsOfARacingMode) {
  start();
  // Times read as minutes and seconds: 166 * 60 + 39 = 9999 s for the track and 16 * 60 + 39 = 999
  // s for the round, with empty brackets for the missing name.
  EXPECT_EQ(screen->TrackRecord->text, "166:39.00 s\n()");
  EXPECT_EQ(screen->RoundRecord->text, "16:39.00 s\n()");
  EXPECT_EQ(screen->Trackname->text, std::string("Marvin's ") + eng::tr("HOME"));
  EXPECT_TRUE(screen->arrow_left_track->has_focus());
}

TEST_F(TrackSelectScreen, RecordsFollowTrackAndLapCount) {
  // A track has its own list with one entry per lap count, so entry 0 is one lap. The round
  // records share one list with an entry per track, so entry 1 is track 2.
  stats->set_record("Track2Records", 0, "Ann", eng::Value(42.5));
  stats->set_record("Round_Records", 1, "Bo", eng::Value(12.34));
  stats->trackNo = 0;
  stats->max_rounds = 2;
  start();
  screen->_on_arrow_right_track_pressed();
  EXPECT_EQ(stats->trackNo, 1);
  EXPECT_EQ(screen->RoundRecord->text, "12.34 s\n(Bo)");
  // Two laps look at entry 1 of the track's list, which is unset. The round record does not depend
  // on the laps and shows already.
  EXPECT_EQ(screen->TrackRecord->text, "166:39.00 s\n()");
  screen->_on_arrow_left_rounds_pressed();
  EXPECT_EQ(stats->max_rounds, 1);
  EXPECT_EQ(screen->Rounds_no->text, "1");
  EXPECT_EQ(screen->TrackRecord->text, "42.50 s\n(Ann)");
  EXPECT_EQ(screen->RoundRecord->text, "12.34 s\n(Bo)");
  // The lap count wraps from 1 to 10, as the track number below wraps from 4 to 0.
  screen->_on_arrow_left_rounds_pressed();
  EXPECT_EQ(stats->max_rounds, 10);
  stats->trackNo = 4;
  screen->_on_arrow_right_track_pressed();
  EXPECT_EQ(stats->trackNo, 0);
}

TEST_F(TrackSelectScreen, CollectModesShowTheirCountAndHideTheLaps) {
  // Collect modes keep a whole number instead of a time. Entry 0 is the first track; the next
  // track has none and shows 0.
  stats->set_record("Presents_Records", 0, "Cy", eng::Value(int64_t(7)));
  start(game::RaceMode::PresentHunt2P);
  EXPECT_EQ(screen->TrackRecord->text, "7" + eng::tr("PRESENTS") + "\n(Cy)");
  EXPECT_FALSE(screen->RoundRecord->visible);
  EXPECT_FALSE(screen->RoundRecordLabel->visible);
  EXPECT_FALSE(screen->Rounds_no->visible);
  EXPECT_FALSE(screen->arrow_left_rounds->visible);
  screen->_on_arrow_right_track_pressed();
  EXPECT_EQ(screen->TrackRecord->text, "0" + eng::tr("PRESENTS") + "\n()");
}

TEST_F(TrackSelectScreen, OnlyTheCurrentPreviewPlaysAndLoopsAndResumes) {
  start();
  game::TrackPreview* marvin = screen->previews[0];
  game::TrackPreview* eddy = screen->previews[1];
  ASSERT_FALSE(marvin->frames.empty());
  EXPECT_TRUE(marvin->visible);
  EXPECT_TRUE(marvin->is_playing());
  EXPECT_FALSE(eddy->visible);
  frame(30);
  // A paused preview gets no time at all, so its position can be compared exactly after the ten
  // frames on the other track.
  const double at = marvin->position();
  EXPECT_GT(at, 0.0);
  screen->_on_arrow_right_track_pressed();
  frame(10);
  EXPECT_DOUBLE_EQ(marvin->position(), at) << "paused where it was";
  screen->_on_arrow_left_track_pressed();
  frame();
  EXPECT_GT(marvin->position(), at);
  // It starts again at its end.
  frame(int(marvin->length() * 60) + 5);
  EXPECT_TRUE(marvin->is_playing());
  EXPECT_LT(marvin->position(), marvin->length());
}

TEST_F(TrackSelectScreen, MusicGoesOnFromThePreviousScreenAndOnToTheNext) {
  // 30 frames are half a second, so playback from 12.0 should stand near 12.5. The handler then
  // stores that value before the next scene opens.
  stats->playbackPosition = 12.0;
  start();
  frame(30);
  EXPECT_NEAR(screen->music->get_playback_position(), 12.5, 0.1);
  screen->_on_Select_Chair_pressed();
  EXPECT_NEAR(*stats->playbackPosition, 12.5, 0.1);
  frame();
  EXPECT_EQ(tree->current_scene_name(), "UI/Chair_select");
}

TEST_F(TrackSelectScreen, TitleLeavesThePositionAloneAndNothingTicksWithVibrationOff) {
  stats->set_setting(game::save_keys::kVibrations, eng::Value(int64_t(0)));
  start();
  screen->_on_arrow_right_track_pressed();
  // Here closing the window leads back to the title instead of ending the game.
  screen->_os_request(eng::OsRequest::CloseWindow);
  // An empty position and 0 both count as left alone; only a stored time above 0 would fail.
  EXPECT_FALSE(stats->playbackPosition.has_value() && *stats->playbackPosition > 0);
  EXPECT_TRUE(ticks.empty());
  frame();
  EXPECT_EQ(tree->current_scene_name(), "UI/Title");
}

class ChairSelectScreen : public MenuTest {
 public:
  Chair_select* start(game::RaceMode race_mode = game::RaceMode::TimeAttack) {
    stats->race_mode = race_mode;
    screen = open<Chair_select>("UI/Chair_select");
    frame();
    return screen;
  }
  Chair_select* screen = nullptr;
};

TEST_F(ChairSelectScreen, OnePlayerArrowsChangeOnlyPlayerOne) {
  start();
  EXPECT_FALSE(screen->PlayerButton->visible);
  screen->_on_arrow_left_chair_pressed();
  // The name and the bars catch up with chairType on the next frame.
  frame();
  // Left of chair 0 wraps to 4. Chair 5 is the secret one and is passed over while locked.
  EXPECT_EQ(stats->chairType[0], 4);
  EXPECT_EQ(screen->Chairname->text, eng::tr("MCFLY"));
  EXPECT_EQ(screen->bars->current_animation, "McFly");
  action("left_2");
  EXPECT_EQ(stats->chairType[0], 4);
  EXPECT_EQ(stats->chairType[1], 0);
}

TEST_F(ChairSelectScreen, PlayerTwoUsesTheArrowsAndItsKeysWhileActive) {
  start(game::RaceMode::EggHunt2P);
  EXPECT_TRUE(screen->PlayerButton->visible);
  action("right_2");
  EXPECT_EQ(stats->chairType[1], 0) << "player 1 is active";
  // The pressed button stands for player 1 and the released one for player 2.
  screen->PlayerButton->set_pressed(false);
  EXPECT_EQ(screen->activePlayer, 2);
  EXPECT_EQ(ticks.back(), (Tick{2, 3, 1}));
  action("right_2");
  screen->_on_arrow_right_chair_pressed();
  // One step by key and one by arrow: both reach the active player, 0 to 2, and player 1 keeps 0.
  EXPECT_EQ(stats->chairType[1], 2);
  EXPECT_EQ(stats->chairType[0], 0);
  // The chair code serves the active player only, and is kept for good.
  screen->_on_SecretTextfield_text_entered("FROGSLEEP");
  EXPECT_EQ(stats->chairType[1], 2);
  type("frogsleep");
  EXPECT_EQ(stats->chairType[1], 5);
  EXPECT_EQ(saved("SecretChair"), 1);
  frame();
  EXPECT_EQ(screen->Chairname->text, eng::tr("TOILET"));
  // The secret chair shows the desk chair's bars, so the animation name does not follow the chair
  // name here.
  EXPECT_EQ(screen->bars->current_animation, "Desk_chair");
}

TEST_F(ChairSelectScreen, BackStoresTheMusicPositionForTheTrackSelectScreen) {
  start();
  // Sixty frames are one second of music; the check asks for more than half of it to leave room
  // for the mixer.
  frame(60);
  screen->_on_Back_pressed();
  ASSERT_TRUE(stats->playbackPosition.has_value());
  EXPECT_GT(*stats->playbackPosition, 0.5);
  frame();
  EXPECT_EQ(tree->current_scene_name(), "UI/Track_select");
}

}  // namespace
}  // namespace menu_test
