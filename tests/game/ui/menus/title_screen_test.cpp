// The title screen run headless: its start-up with the save file, window, season and language;
// the volume, mode menu, names, options, quit dialog, typed codes and link buttons.

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/mixer.h"
#include "engine/core/timer.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite2d.h"
#include "engine/storage/file_io.h"
#include "engine/storage/value_codec.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/ui/menus/link_button.h"
#include "game/ui/menus/menu_music.h"
#include "game/ui/menus/mode_menu_panel.h"
#include "game/ui/menus/options_menu_panel.h"
#include "game/ui/menus/quit_dialog_panel.h"
#include "game/ui/menus/snow.h"
#include "game/ui/menus/title.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using game::Title;

// Opens the title screen against a prepared save file, fake system and date, then works its panels
// by handler calls, keys, pad and mouse and compares widgets, `stats` and the file. Start-up reads
// its inputs while the scene opens, so a test sets `os`, `stats` and the save file before start().
// restart() opens the scene again within the same run: `stats` lives on, which separates what
// happens once per run from what happens at every opening. Many checks compare the value in memory
// with the one on disk, because some panels write at once and others wait for OK.
class TitleScreen : public MenuTest {
 public:
  Title* start() {
    title = open<Title>("UI/Title");
    return title;
  }
  // The change takes effect in the frame that follows, and `title` is then pointed at the new
  // scene. It becomes null if another scene came up.
  Title* restart() {
    tree->change_scene("UI/Title");
    frame();
    title = dynamic_cast<Title*>(tree->current_scene());
    return title;
  }
  // Signed, so that a count taken earlier plus one compares without mixing signed and unsigned
  // numbers.
  int vibrate_count() const { return int(ticks.size()); }
  Title* title = nullptr;
};

TEST_F(TitleScreen, FirstStartTakesWindowModeAndLanguageOnceAndWritesThem) {
  os.languages = {"DE"};
  stats->set_setting(game::save_keys::kFullscreen, eng::Value(int64_t(1)));
  // The title loads the save file as it opens, so a setting has to be on disk to count.
  stats->save_data();
  start();
  EXPECT_TRUE(os.full);
  EXPECT_TRUE(title->FullscreenButton->is_pressed());
  // The two Checked entries mark these start-up rules as done; with them set, later starts leave
  // the window mode and the language to the player.
  EXPECT_EQ(saved("FullscreenChecked"), 1);
  EXPECT_EQ(saved("Locale"), 1);
  EXPECT_EQ(saved("LocaleChecked"), 1);
  EXPECT_EQ(eng::translations().locale(), "de");
  // A later start with another system language keeps German.
  os.languages = {"fr"};
  // Lets the once-per-run start-up check run again, so that LocaleChecked alone is what keeps the
  // new system language out.
  stats->dateChecked = false;
  restart();
  EXPECT_EQ(setting("Locale"), 1);
}

TEST_F(TitleScreen, TheSeasonOptionTakesThePlaceOfTheCalendarAndIsNeverSaved) {
  os.date = {2026, 10, 31};  // Halloween by the calendar
  os.languages = {"fr"};
  // Given before start(), where it outranks the Halloween date set above.
  stats->seasonOption = game::Season::Easter;
  start();
  EXPECT_EQ(stats->seasonEvent, game::Season::Easter);
  EXPECT_TRUE(title->Easter_Edition->visible);
  // The first start's language rule still runs with it.
  EXPECT_EQ(saved("LocaleChecked"), 1);
  EXPECT_EQ(saved("Locale"), 2);
  // In Easter the egg hunt is on the ring.
  title->_on_Play_pressed();
  // One step left of time attack wraps round to the hunt of the current season.
  title->ModeMenu->_on_mode_arrow_left_pressed();
  EXPECT_EQ(stats->race_mode, game::RaceMode::EggHunt);
  // Nothing of the season reaches the save file.
  game::SaveStore reread(dir);
  reread.load_data();
  EXPECT_EQ(reread.save_dict.get("Season"), nullptr);
}

TEST_F(TitleScreen, TheSeasonComesFromTheDateOncePerRun) {
  os.date = {2026, 12, 24};
  start();
  EXPECT_EQ(stats->seasonEvent, game::Season::Christmas);
  // The Christmas background is one of a range, 32 to 43, so the test checks the bounds and not
  // one picture.
  EXPECT_GE(stats->currentBackground, 32);
  EXPECT_LE(stats->currentBackground, 43);
  EXPECT_TRUE(title->Xmas_Edition->visible);
  EXPECT_TRUE(title->Snow->visible);
  EXPECT_EQ(title->music->stream(), "Music & Sounds/Music/Christmas");
  EXPECT_DOUBLE_EQ(title->music->volume_db(), 3.0);
  // The present hunt stays in December; after the season is moved to none it is dropped, and
  // the next start keeps season 0.
  stats->race_mode = game::RaceMode::PresentHunt2P;
  restart();
  EXPECT_EQ(stats->race_mode, game::RaceMode::PresentHunt2P);
  title->_on_Options_pressed();
  title->OptionsMenu->_on_Season_arrow_left_pressed();  // 2 → 1
  title->OptionsMenu->_on_Season_arrow_left_pressed();  // 1 → 0
  EXPECT_EQ(stats->seasonEvent, game::Season::None);
  EXPECT_EQ(stats->race_mode, game::RaceMode::TimeAttack);
  // Without a season the background is 25, a fixed number rather than one from a range.
  EXPECT_EQ(stats->currentBackground, 25);
  // The date is still 24 December. If the calendar were asked again, Christmas would come back and
  // undo the player's choice.
  restart();
  EXPECT_EQ(stats->seasonEvent, game::Season::None);
}

TEST_F(TitleScreen, StoredVolumeSurvivesRestartsAndSilenceStaysSilent) {
  stats->set_setting(game::save_keys::kMusicVolumeUI, eng::Value(1.0));
  stats->set_setting(game::save_keys::kMusicVolume, eng::Value(0.0));
  stats->save_data();
  start();
  // Start-up itself steps the volume. Repeating it would pile up any step that does not cancel
  // out.
  for (int i = 0; i < 3; ++i)
    restart();
  EXPECT_DOUBLE_EQ(stats->setting_real(game::save_keys::kMusicVolumeUI), 1.0);
  EXPECT_EQ(title->VolumeNumber->text, " 100");
  EXPECT_DOUBLE_EQ(eng::mixer().bus_db(eng::Mixer::kMusicBus), 0.0);

  stats->set_setting(game::save_keys::kMusicVolumeUI, eng::Value(0.0));
  stats->set_setting(game::save_keys::kMusicVolume, eng::Value(-20.0));
  stats->save_data();
  restart();
  EXPECT_DOUBLE_EQ(stats->setting_real(game::save_keys::kMusicVolumeUI), 0.0);
  EXPECT_DOUBLE_EQ(stats->setting_real(game::save_keys::kMusicVolume), -20.0);
  // At 0 on the scale the bus is silent, although the stored level is -20 dB, which alone would
  // still be heard.
  EXPECT_LE(eng::mixer().bus_db(eng::Mixer::kMusicBus), eng::kSilenceDb);
}

// The music level is a whole number of dB in the file, after the start-up's two steps and
// after every press, as the earlier versions and the carried-over files hold it.
TEST_F(TitleScreen, TheMusicLevelIsWrittenAsAWholeNumber) {
  // Decodes the file anew at each call, because setting_real() would hide whether the number was
  // stored whole. It needs a file on disk, so it is called after start(). A missing entry gives an
  // empty value, which fails is_int().
  auto stored_level = [&] {
    const auto bytes = eng::read_file(dir / game::kSaveFileName);
    const auto v = eng::decode_value_file(*bytes.bytes);
    return v.value->as_dictionary().get_or("Music_Volume", eng::Value());
  };
  start();
  EXPECT_TRUE(stored_level().is_int()) << eng::to_display_string(stored_level());
  EXPECT_EQ(stored_level().as_int(), -10);
  // A press is 2 dB: five take -10 to -20, and the last two find the lower end and change nothing.
  // One press right then gives -18.
  for (int i = 0; i < 7; ++i)
    title->_on_volume_arrow_left_pressed();
  EXPECT_TRUE(stored_level().is_int());
  EXPECT_EQ(stored_level().as_int(), -20);
  title->_on_volume_arrow_right_pressed();
  EXPECT_TRUE(stored_level().is_int());
  EXPECT_EQ(stored_level().as_int(), -18);
}

TEST_F(TitleScreen, VolumeArrowsStopAtTheEndsAndTheFirstPressDoesNotTick) {
  start();
  // Counted after start(), so ticks from start-up do not matter.
  const int before = vibrate_count();
  title->_on_volume_arrow_right_pressed();
  EXPECT_EQ(vibrate_count(), before) << "the first press after the start does not tick";
  title->_on_volume_arrow_right_pressed();
  EXPECT_EQ(vibrate_count(), before + 1);
  // With the two presses above this makes five steps of ten, from 50 to 100, or from -10 to 0 dB.
  // The next press stays at the end.
  for (int i = 0; i < 3; ++i)
    title->_on_volume_arrow_right_pressed();
  EXPECT_EQ(title->VolumeNumber->text, " 100");
  EXPECT_DOUBLE_EQ(eng::mixer().bus_db(eng::Mixer::kMusicBus), 0.0);
  title->_on_volume_arrow_right_pressed();
  EXPECT_EQ(title->VolumeNumber->text, " 100");
  EXPECT_DOUBLE_EQ(saved_real("Music_VolumeUI"), 1.0);
}

TEST_F(TitleScreen, PlayButtonsTurnTheModeIntoTheirPlayerCount) {
  start();
  stats->race_mode = game::RaceMode::Race2P;
  title->_on_Play_pressed();
  // Play keeps the kind of game and changes the number of players, so a two-player race becomes a
  // race against the computer. Play2 does the reverse below.
  EXPECT_EQ(stats->race_mode, game::RaceMode::Race);
  EXPECT_EQ(title->ModeMenu->GameModeSelection->text, eng::tr("RACE_AI"));
  EXPECT_FALSE(title->ModeMenu->NameField2->visible);
  title->ModeMenu->_on_CancelButton_pressed();
  stats->race_mode = game::RaceMode::EggHunt;
  // The egg hunt is on offer only in its season, so the season has to fit before the panel opens.
  stats->seasonEvent = game::Season::Easter;
  title->_on_Play2_pressed();
  EXPECT_EQ(stats->race_mode, game::RaceMode::EggHunt2P);
  EXPECT_EQ(title->ModeMenu->GameModeSelection->text, eng::tr("EGGHUNT_2P"));
  EXPECT_TRUE(title->ModeMenu->NameField2->visible);
}

TEST_F(TitleScreen, OpponentsSwitchFollowsTheModes) {
  start();
  title->_on_Play_pressed();
  // Time attack: the player may switch the opponents off; the difficulty row greys.
  title->ModeMenu->AIButton->set_pressed(false);
  EXPECT_FALSE(stats->addAI);
  EXPECT_TRUE(title->ModeMenu->AIdiff_arrow_left->is_disabled());
  // Race: on and locked; then back to time attack: on again.
  title->ModeMenu->_on_mode_arrow_right_pressed();
  EXPECT_EQ(stats->race_mode, game::RaceMode::Race);
  // The race overrides the choice just made: it needs opponents, so it switches them on and locks
  // the switch.
  EXPECT_TRUE(stats->addAI);
  EXPECT_TRUE(title->ModeMenu->AIButton->is_disabled());
  EXPECT_TRUE(title->ModeMenu->CheckboxActive->visible);
  title->ModeMenu->_on_mode_arrow_right_pressed();
  // Outside the seasons the ring holds just two modes, so a second step right is back at time
  // attack.
  EXPECT_EQ(stats->race_mode, game::RaceMode::TimeAttack);
  EXPECT_TRUE(stats->addAI);
  EXPECT_FALSE(title->ModeMenu->AIButton->is_disabled());
  // In its season the hunt is on the ring: reached from the race it switches the opponents off
  // and locks the switch.
  stats->seasonEvent = game::Season::Halloween;
  stats->race_mode = game::RaceMode::Race;
  // The mode was set behind the panel's back; this call brings the switch and the texts in line
  // with it before the arrow is used.
  title->ModeMenu->mode_select();
  title->ModeMenu->_on_mode_arrow_right_pressed();
  EXPECT_EQ(stats->race_mode, game::RaceMode::TrickOrTreat);
  EXPECT_FALSE(stats->addAI);
  EXPECT_TRUE(title->ModeMenu->AIButton->is_disabled());
  EXPECT_FALSE(title->ModeMenu->AIButton->is_pressed());
  EXPECT_TRUE(title->ModeMenu->AIdiff_arrow_left->is_disabled());
  title->ModeMenu->_on_mode_arrow_right_pressed();
  EXPECT_EQ(stats->race_mode, game::RaceMode::TimeAttack);
  EXPECT_TRUE(stats->addAI);
  // Reached from time attack with the opponents already off, the switch is locked all the same:
  // nobody can switch them on for a hunt.
  title->ModeMenu->AIButton->set_pressed(false);
  EXPECT_FALSE(title->ModeMenu->AIButton->is_disabled());
  // From time attack, left goes straight to the hunt, without passing the race that would have
  // switched the opponents on.
  title->ModeMenu->_on_mode_arrow_left_pressed();
  EXPECT_EQ(stats->race_mode, game::RaceMode::TrickOrTreat);
  EXPECT_FALSE(stats->addAI);
  EXPECT_TRUE(title->ModeMenu->AIButton->is_disabled());
}

TEST_F(TitleScreen, AfterTheSilentSwitchTheDifficultyRowShowsTheOpponentsState) {
  os.date = {2026, 10, 31};  // Halloween keeps trick or treat
  stats->race_mode = game::RaceMode::TrickOrTreat;
  stats->addAI = false;
  start();
  EXPECT_EQ(stats->race_mode, game::RaceMode::TrickOrTreat);
  // No input has touched the switch, so start-up alone has to bring it and both arrows in line
  // with addAI.
  EXPECT_FALSE(title->ModeMenu->AIButton->is_pressed());
  EXPECT_TRUE(title->ModeMenu->AIdiff_arrow_left->is_disabled());
  EXPECT_TRUE(title->ModeMenu->AIdiff_arrow_right->is_disabled());
}

TEST_F(TitleScreen, DifficultyArrowsWrapAndWaitForOkToBeWritten) {
  start();
  title->_on_Play_pressed();
  title->ModeMenu->_on_AIdiff_arrow_left_pressed();  // 1 → 0
  // The difficulty runs from 0 to 3, and left of 0 comes 3.
  title->ModeMenu->_on_AIdiff_arrow_left_pressed();  // 0 → 3
  EXPECT_EQ(setting("Difficulty"), 3);
  EXPECT_EQ(title->ModeMenu->AIDifficulty->text, eng::tr("HARD"));
  // The arrows change the value in memory; the file keeps 1 until OK.
  EXPECT_EQ(saved("Difficulty"), 1);
  title->ModeMenu->_on_CancelButton_pressed();
  EXPECT_EQ(setting("Difficulty"), 3) << "Cancel keeps the change in memory";
  title->_on_Play_pressed();
  // OK writes what is in memory, including a change from an earlier visit that ended with Cancel.
  title->ModeMenu->_on_OKButton_pressed();
  EXPECT_EQ(saved("Difficulty"), 3);
}

TEST_F(TitleScreen, NamesAreTakenASecondAfterTheLastChangeOrAtOk) {
  start();
  title->_on_Play2_pressed();
  title->ModeMenu->NameField1->grab_focus();
  type("anna");
  // Typing starts a wait of one second; until it ends the name is not in `stats`.
  EXPECT_TRUE(stats->playerName1.empty());
  // One second is 60 frames, and one more lets the timer fire.
  frame(61);
  EXPECT_EQ(stats->playerName1, "anna");
  EXPECT_TRUE(title->ModeMenu->NameCheck1->visible);
  // Letters typed into the field never steer player 2.
  EXPECT_FALSE(tree->input().is_action_pressed("left_2"));
  // A name typed just before OK is not lost.
  title->ModeMenu->NameField2->grab_focus();
  type("bob");
  // Ten frames are far short of the second, so OK itself has to take the name from the field.
  frame(10);
  title->ModeMenu->_on_OKButton_pressed();
  EXPECT_EQ(stats->playerName2, "bob");
  frame();
  EXPECT_EQ(tree->current_scene_name(), "UI/Char_select");
}

TEST_F(TitleScreen, NameFieldsTakeTwelveCharactersWithoutControlCharacters) {
  start();
  title->_on_Play_pressed();
  title->ModeMenu->NameField1->grab_focus();
  send(eng::TextInputEvent{"Jürgen\nJürgen\tJürgen"});
  // Newline and tab go before the length is counted, otherwise one letter fewer would fit. The
  // limit is in characters: twelve here, though each ü takes two bytes in UTF-8.
  EXPECT_EQ(title->ModeMenu->NameField1->text(), "JürgenJürgen");
  title->ModeMenu->NameField1->clear();
  // Called by hand with the empty text, so the wait starts whether or not clear() reports the
  // change. An empty name is accepted.
  title->ModeMenu->_on_NameField1_text_changed("");
  frame(61);
  EXPECT_EQ(stats->playerName1, "");
}

TEST_F(TitleScreen, BackActionDependsOnWhatIsOpen) {
  start();
  // Closing the window on the free main screen asks first; it does not quit.
  title->_os_request(eng::OsRequest::CloseWindow);
  EXPECT_TRUE(title->QuitDialog->visible);
  EXPECT_TRUE(title->Play->is_disabled());
  title->QuitDialog->_on_NOButton_quit_pressed();
  EXPECT_FALSE(title->Play->is_disabled());
  title->_on_Play_pressed();
  title->_os_request(eng::OsRequest::GoBack);
  EXPECT_FALSE(title->ModeMenu->visible);
  title->_on_Options_pressed();
  title->OptionsMenu->_on_Glow_arrow_left_pressed();
  // The options write a change at once, so going back has to restore the old value on disk too, as
  // the check for 1 below shows. The mode menu's Cancel keeps its change instead.
  EXPECT_EQ(saved("Glow"), 0);
  title->_os_request(eng::OsRequest::GoBack);
  EXPECT_FALSE(title->OptionsMenu->visible);
  EXPECT_EQ(saved("Glow"), 1);
  EXPECT_FALSE(tree->quit_requested());
}

// Escape backs out of the quit question as No does; closing the window asks it again with Yes
// in focus, as the back request does.
TEST_F(TitleScreen, EscapeAnswersTheQuitQuestionWithNo) {
  start();
  title->Quit->grab_focus();
  tap(eng::Key::Enter);
  ASSERT_TRUE(title->QuitDialog->visible);
  EXPECT_TRUE(title->QuitDialog->YESButton_quit->has_focus());
  tap(eng::Key::Escape);
  EXPECT_FALSE(title->QuitDialog->visible);
  EXPECT_FALSE(title->Play->is_disabled());
  EXPECT_FALSE(tree->quit_requested());

  tap(eng::Key::Escape);  // on the main screen it asks
  ASSERT_TRUE(title->QuitDialog->visible);
  // The focus moves to No first, so that its return to Yes can be seen.
  title->QuitDialog->NOButton_quit->grab_focus();
  title->_os_request(eng::OsRequest::CloseWindow);
  EXPECT_TRUE(title->QuitDialog->visible);
  EXPECT_TRUE(title->QuitDialog->YESButton_quit->has_focus());
  // Start on the pad backs out of the question just as Escape does.
  send(eng::JoypadButtonEvent{0, eng::JoyButton::Start, true});
  send(eng::JoypadButtonEvent{0, eng::JoyButton::Start, false});
  EXPECT_FALSE(title->QuitDialog->visible);
  EXPECT_FALSE(tree->quit_requested());
}

// A panel over the main screen keeps the focus among its own controls until it closes: no key
// or pad press reaches the volume, the window button or the code behind it.
TEST_F(TitleScreen, AnOpenPanelHoldsTheFocusUntilItCloses) {
  start();
  const double volume = stats->setting_real(game::save_keys::kMusicVolumeUI);
  struct Panel_case {
    const char* what;
    std::function<void()> open;
    eng::ui::Control* panel;
  };
  // Built after start(), because the rows copy the panel pointers out of `title`.
  const Panel_case panels[] = {
      {"mode menu", [&] { title->_on_Play_pressed(); }, title->ModeMenu},
      {"options", [&] { title->_on_Options_pressed(); }, title->OptionsMenu},
      {"quit dialog", [&] { title->_on_Quit_pressed(); }, title->QuitDialog},
  };
  for (const Panel_case& p : panels) {
    SCOPED_TRACE(p.what);
    p.open();
    // The presses go in all four directions and more than once, to push the focus past the edges
    // of a small panel.
    for (eng::Key k : {eng::Key::Down, eng::Key::Down, eng::Key::Down, eng::Key::Left,
                       eng::Key::Left, eng::Key::Down, eng::Key::Right, eng::Key::Up}) {
      tap(k);
      const eng::ui::Control* owner = eng::ui::Control::focus_owner();
      ASSERT_NE(owner, nullptr);
      // The owner must sit below the panel in the tree; a control of the main screen would fail
      // here.
      EXPECT_TRUE(p.panel->is_ancestor_of(owner)) << "focus went to " << owner->name();
    }
    // A click on the volume arrow behind the panel does nothing either.
    const eng::Vec2 arrow = title->volume_arrow_right->global_rect().center();
    // Press and release at the same point make a full click, aimed at the arrow's place on the
    // screen.
    send(eng::MouseButtonEvent{eng::MouseButton::Left, true, arrow, false});
    send(eng::MouseButtonEvent{eng::MouseButton::Left, false, arrow, false});
    EXPECT_DOUBLE_EQ(stats->setting_real(game::save_keys::kMusicVolumeUI), volume);
    // Closes the panel, so the next row opens from a free main screen.
    tap(eng::Key::Escape);
    frame();
    EXPECT_FALSE(p.panel->visible);
  }
}

TEST_F(TitleScreen, TouchControlDecidesWhetherTwoPlayersAreOffered) {
  stats->set_setting(game::save_keys::kTouchActive, eng::Value(int64_t(1)));
  stats->save_data();
  start();
  // Touch control serves one player, so the two-player button is shut while it is on.
  EXPECT_TRUE(title->Play2->is_disabled());
  title->_on_Options_pressed();
  title->OptionsMenu->_on_Touch_arrow_right_pressed();
  EXPECT_EQ(setting("Touch_active"), 0);
  EXPECT_TRUE(stats->mouse_input);
  title->OptionsMenu->_on_OKButton_options_pressed();
  // Checked after OK, since an open panel keeps the main buttons shut anyway.
  EXPECT_FALSE(title->Play2->is_disabled());
}

TEST_F(TitleScreen, VibrationRowTicksOnlyWhenItWasOn) {
  start();
  title->_on_Options_pressed();
  const int before = vibrate_count();
  // The old value decides: switching off still gives one last tick, switching on gives none.
  title->OptionsMenu->_on_Vibrations_arrow_left_pressed();  // on → off: ticks
  EXPECT_EQ(vibrate_count(), before + 1);
  title->OptionsMenu->_on_Vibrations_arrow_left_pressed();  // off → on: silent
  EXPECT_EQ(vibrate_count(), before + 1);
  EXPECT_EQ(ticks.back(), (Tick{1, 3, 0}));
}

TEST_F(TitleScreen, FrenchMovesPlayerTwoToZAndQAndRussianShrinksTheFonts) {
  start();
  title->_on_Options_pressed();
  title->OptionsMenu->_on_Language_arrow_right_pressed();  // 0 → 1
  title->OptionsMenu->_on_Language_arrow_right_pressed();  // 1 → 2 French
  // A reference to the live input map, so the checks below see each new language's keys.
  const auto& in = tree->input();
  EXPECT_TRUE(in.has_binding("up_2", eng::KeyBinding{eng::Key::Z}));
  // The new key replaces the old one; with both bound, W would still move player 2.
  EXPECT_FALSE(in.has_binding("up_2", eng::KeyBinding{eng::Key::W}));
  EXPECT_TRUE(in.has_binding("left_2", eng::KeyBinding{eng::Key::Q}));
  EXPECT_EQ(title->W->text, "Z");
  EXPECT_EQ(title->A_prompt, "UI/button prompts/Keyboard_Q_anim");
  title->OptionsMenu->_on_Language_arrow_right_pressed();  // 3
  title->OptionsMenu->_on_Language_arrow_right_pressed();  // 4 Russian
  // Leaving French gives W back, so the change of keys does not outlast its language.
  EXPECT_TRUE(in.has_binding("up_2", eng::KeyBinding{eng::Key::W}));
  EXPECT_EQ(eng::fonts().get("UI/Font_Title_title").size, 18);
  // After language 4 the ring returns to 0, and the font sizes must come back with it.
  title->OptionsMenu->_on_Language_arrow_right_pressed();  // 0 English
  EXPECT_EQ(eng::fonts().get("UI/Font_Title_title").size, 26);
  EXPECT_EQ(eng::fonts().get("UI/Font_Title_playbutton").size, 11);
}

TEST_F(TitleScreen, SecretSeasonCodeTypedAnywhereOnTheTitle) {
  start();
  title->_on_Options_pressed();  // codes work while a panel is open too
  type("plumtreesong");
  EXPECT_EQ(stats->seasonEvent, game::Season::Secret);
  EXPECT_TRUE(title->SwingersClub->visible);
  EXPECT_FALSE(title->Xmas_Edition->visible);
  // The secret season has its own range of backgrounds, 26 to 31.
  EXPECT_GE(stats->currentBackground, 26);
  EXPECT_LE(stats->currentBackground, 31);
  EXPECT_EQ(title->music->stream(), "Music & Sounds/Music/Secret");
  EXPECT_EQ(saved("SecretSeason"), 1);
  // With the secret season offered, left from season 0 goes to 4.
  stats->seasonEvent = game::Season::None;
  title->OptionsMenu->_on_Season_arrow_left_pressed();
  // The secret season is number 4 and joins the ring once its code is known; without it, left of 0
  // would have to end on a lower season.
  EXPECT_EQ(stats->seasonEvent, game::Season::Secret);
}

TEST_F(TitleScreen, CodeFieldMatchesExactlyAndStaysOpen) {
  start();
  title->code.SecretCode->set_pressed(true);
  EXPECT_TRUE(title->code.SecretTextfield->visible);
  EXPECT_TRUE(title->code.SecretTextfield->has_focus());
  title->_on_SecretTextfield_text_entered("RUSTYHORSEFARM");
  EXPECT_EQ(setting("BigChairMode"), 0);
  title->_on_SecretTextfield_text_entered("rustyhorsefarm");
  EXPECT_EQ(saved("BigChairMode"), 1);
  // The code makes the row appear but leaves big chairs off: unlocking and switching on are
  // separate steps.
  EXPECT_TRUE(title->OptionsMenu->BigChair.label->visible);
  EXPECT_FALSE(stats->bigChairModeActive);
  EXPECT_EQ(title->OptionsMenu->BigChair.value->text, eng::tr("OFF_"));
  EXPECT_TRUE(title->code.SecretTextfield->visible);
  // Emptied after each entry, so the next code starts from nothing.
  EXPECT_TRUE(title->code.SecretTextfield->text().empty());
  // Both arrows switch big chairs; walkers and chair keep one size.
  title->OptionsMenu->_on_BigChair_arrow_left_pressed();
  EXPECT_TRUE(stats->bigChairModeActive);
  // Big chairs do not touch the title's own figures: their scale stays at 2.
  EXPECT_EQ(title->Player_move->scale, (eng::Vec2{2, 2}));
  EXPECT_EQ(title->DeskChair->scale, title->Player_move2->scale);
}

TEST_F(TitleScreen, LinkButtonsOpenTheirPagesOnlyWhileTheMainScreenIsFree) {
  start();
  for (game::LinkButton* l : title->links) {
    ASSERT_TRUE(l);
    l->press();
  }
  ASSERT_EQ(os.opened.size(), 5u);
  // rfind with start 0 can match at the front alone, so this asks whether the address begins with
  // https.
  for (const std::string& url : os.opened)
    EXPECT_TRUE(url.rfind("https://", 0) == 0) << url;
  // The open question shuts the links along with the other buttons of the main screen.
  title->_on_Quit_pressed();
  for (game::LinkButton* l : title->links)
    EXPECT_TRUE(l->is_disabled());
  // Passes without a save file too; if there is one, the vibration setting must still be 1.
  EXPECT_FALSE(save_exists() && saved("Vibrations") != 1);
}

// Needs no scene or save file, so it runs without the fixture.
TEST(ProfileLinks, OnlyWebAddressesAreKept) {
  const auto links = game::parse_profile_links(
      R"({"Instagram": "https://a.example/", "Itchio": "ftp://b.example/", "TikTok": 7,
          "Twitter": "http://c.example/"})",
      "test");
  // Two of four entries remain: the ftp address and the bare number are dropped, while http counts
  // as well as https.
  EXPECT_EQ(links.size(), 2u);
  EXPECT_EQ(links.at("Instagram"), "https://a.example/");
  EXPECT_EQ(links.at("Twitter"), "http://c.example/");
  // A list is valid JSON but not an object, and gives an empty result just like text that cannot
  // be parsed.
  EXPECT_TRUE(game::parse_profile_links("[1, 2]", "test").empty());
  EXPECT_TRUE(game::parse_profile_links("{not json", "test").empty());
  // Built directly, without the parser, so the refusal has to come from open() itself.
  game::LinkButton bad("Youtube", "file:///etc/passwd");
  EXPECT_FALSE(bad.open());
}

}  // namespace
}  // namespace menu_test
