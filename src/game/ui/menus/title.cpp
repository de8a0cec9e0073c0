/*
 * Runs the title screen: main buttons, volume, fullscreen, typed codes and links, with three
 * panels laid over them. The constructor builds all nodes and wires their signals; _ready then
 * loads the save file and brings window, season, sound and texts in line with it. While a panel is
 * open the main buttons are locked, and the panel's signal unlocks them. Settings and the run's
 * state live in the shared stats, so a handler changes them there first and then refreshes what
 * shows.
 */
#include "game/ui/menus/title.h"
#include "game/ui/menus/menu_music.h"
#include "game/ui/menus/menu_scenes.h"

#include <algorithm>
#include <cmath>

#include "art/racer.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_size.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite2d.h"
#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/app/controls.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/cheat_code_detector.h"
#include "game/ui/menus/link_button.h"
#include "game/ui/menus/mode_menu_panel.h"
#include "game/ui/menus/options_menu_panel.h"
#include "game/ui/menus/quit_dialog_panel.h"
#include "game/ui/menus/snow.h"

namespace game {

using eng::Rect2;
using eng::tr;
using eng::Vec2;

// --- rules --------------------------------------------------------------------------------------

Season season_from_date(const eng::Date& d) {
  // 14 March gives no season, 15 March to 30 April gives Easter. The secret season never comes
  // from the date.
  if ((d.month == 3 && d.day >= 15) || d.month == 4) return Season::Easter;
  if (d.month == 10) return Season::Halloween;
  if (d.month == 12) return Season::Christmas;
  return Season::None;
}

Locale locale_from_language(std::string_view code) {
  std::string c(code.substr(0, 2));
  for (char& ch : c)
    ch = char(std::tolower(static_cast<unsigned char>(ch)));
  // The two letters count only when they stand alone or a separator follows: "de_AT" is German,
  // while a three-letter code such as "deu" falls back to English.
  if (code.size() > 2 && code[2] != '_' && code[2] != '-' && code[2] != '.') return Locale::English;
  if (c == "de") return Locale::German;
  if (c == "fr") return Locale::French;
  if (c == "ja") return Locale::Japanese;
  if (c == "ru") return Locale::Russian;
  return Locale::English;
}

bool mode_dropped_in_season(Season season, RaceMode mode) {
  // An unlisted season number drops nothing.
  if (!season_from_int(to_int(season))) return false;
  // Only collect modes can be dropped, those that are not the season's own. The mode is compared
  // in its one-player form, so the two-player variant is judged alike.
  return is_collect(mode) && collect_mode(season) != one_player_form(mode);
}

// The pair gives the first and last index into backgroundpool. The ranges do not overlap and
// together cover 0 to 50; a plain or unlisted season has picture 25 alone.
std::pair<int, int> background_range(Season season) {
  switch (season) {
    case Season::Halloween:
      return {0, 24};
    case Season::Christmas:
      return {32, 43};
    case Season::Easter:
      return {44, 50};
    case Season::Secret:
      return {26, 31};
    default:
      return {25, 25};
  }
}

const char* season_text_key(Season season) {
  switch (season) {
    case Season::Halloween:
      return "HALLOWEEN";
    case Season::Christmas:
      return "XMAS";
    case Season::Easter:
      return "EASTER";
    case Season::Secret:
      return "SWINGERSCLUB";
    default:
      return "NORMAL_";
  }
}

// The shown level moves by 0.1 and the dB value by 2, so 0.5 at -10 dB goes right to 0.6 at -8 dB.
// The result carries two dB values: the one to store and the one for the bus.
VolumeStep volume_step(double ui, double db, bool right) {
  // Whole tenths, so ten steps from 0.0 give exactly 1.0.
  const long tenths = std::lround(ui * 10.0);
  if (!right) {
    // From 0.2 at -16 dB this gives 0.1 at -18 dB.
    if (tenths >= 2) return {double(tenths - 1) / 10.0, db - 2.0, db - 2.0, true};
    // At zero -20 is stored, so the next step right gives -18 as usual, but the bus is silenced
    // altogether.
    if (tenths == 1) return {0.0, -20.0, eng::kSilenceDb, true};
  } else {
    if (tenths <= 8 && tenths >= 0) return {double(tenths + 1) / 10.0, db + 2.0, db + 2.0, true};
    // The last step sets 1.0 and 0 dB outright, so any drift in the stored level ends here.
    if (tenths == 9) return {1.0, 0.0, 0.0, true};
  }
  // At either end nothing moves, and changed is false so the caller writes nothing.
  return {ui, db, tenths <= 0 ? eng::kSilenceDb : db, false};
}

std::string volume_text(double ui) {
  // 0.7 becomes " 70". Rounding keeps a product that falls just short of a whole number from
  // losing one.
  return " " + std::to_string(std::lround(ui * 100.0));
}

namespace {

// Where the walkers keep to the bare floor: one walks below the buttons, between the volume and
// the fullscreen labels; the other sits down on the desk chair right of the buttons.
constexpr double kWalkFrom = 92, kWalkTo = 176, kWalkY = 150;
constexpr Vec2 kDeskChairAt{270, 126};
constexpr Vec2 kSitterStandsAt{248, 124};

// One walker sheet per season, in the order of the season numbers.
constexpr std::array<const char*, kSeasons.size()> kWalkerSheets = {
    "Player/Char1.png", "Player/Char1_halloween.png", "Player/Char1_Xmas.png",
    "Player/Char1_easter.png", "Player/Char1_naked.png"};

// The pointer is not tested, so the stats must exist before a handler or a frame runs.
Stats_Signals& st() {
  return *stats();
}

// One arrow press on the music row; the mixer follows at once so the player hears the step.
void step_music_volume(bool right) {
  Stats_Signals& s = st();
  const VolumeStep v = volume_step(s.setting_real(save_keys::kMusicVolumeUI),
                                   s.setting_real(save_keys::kMusicVolume), right);
  // At the end of the scale neither settings nor mixer are touched.
  if (v.changed) {
    s.set_setting(save_keys::kMusicVolumeUI, eng::Value(v.ui));
    // The level in dB is a whole number in the file, as every earlier version wrote it.
    s.set_setting(save_keys::kMusicVolume, eng::Value(static_cast<int64_t>(std::llround(v.db))));
    // The bus gets its own value and not the stored one: the two differ at zero, where -20 is
    // stored and the bus is silent.
    eng::mixer().set_bus_db(eng::Mixer::kMusicBus, v.bus_db);
  }
}

}  // namespace

// --- construction -------------------------------------------------------------------------------

Title::Title() : eng::Node("Title") {
  // The fonts are defined before the widgets that name them are built. English sizes serve until
  // translation() sets those of the stored language.
  for (size_t i = 0; i < kTitleFonts.size(); ++i)
    eng::fonts().define(kTitleFonts[i], title_font_sizes(Locale::English)[i]);
  // The position in the pool is the picture's number, which background_range() counts on.
  for (int i = 0; i <= 50; ++i)
    backgroundpool.push_back(background_picture(i));
  layer = add<eng::CanvasLayer>("CanvasLayer");
  music = add<MenuMusic>("Music", kTitleMusic);
  detector = add<CheatCodeDetector>(std::vector<std::string>{"plumtreesong", "rustyhorsefarm"});
  detector->cheat_detected.connect(
      this, [this](const std::string& c) { _on_CheatCodeDetector_cheat_detected(c); });
  // Needs the layer, the fonts and the picture pool from above. The panels are added to the same
  // layer after it.
  build_main_screen();
  ModeMenu = static_cast<ModeMenuPanel*>(layer->add_child(std::make_unique<ModeMenuPanel>()));
  ModeMenu->confirmed.connect(this, [this] { _on_ModeMenu_confirmed(); });
  ModeMenu->cancelled.connect(this, [this] { _on_ModeMenu_cancelled(); });
  QuitDialog = static_cast<QuitDialogPanel*>(layer->add_child(std::make_unique<QuitDialogPanel>()));
  QuitDialog->cancelled.connect(this, [this] { _on_QuitDialog_cancelled(); });
  OptionsMenu =
      static_cast<OptionsMenuPanel*>(layer->add_child(std::make_unique<OptionsMenuPanel>()));
  OptionsMenu->closed.connect(this, [this] { _on_OptionsMenu_closed(); });
  OptionsMenu->season_changed.connect(this, [this] { season_select(); });
  // The panel has stored the new language by now, so translation() finds it in the stats. The keys
  // are fitted afterwards from the locale passed along.
  OptionsMenu->language_changed.connect(this, [this](Locale locale) {
    translation();
    remapInputs(locale);
  });
  OptionsMenu->big_chair_changed.connect(this, [this] { apply_big_chair_look(); });
}

Title::~Title() = default;

void Title::build_main_screen() {
  eng::Node* L = layer;
  // Starts with the plain season's picture; season_select() sets the right one in _ready.
  Background = add_picture(L, "Background", {{0, 0}, eng::kCanvasSize}, backgroundpool[25]);
  Noise = add_picture(L, "Noise", {{0, 0}, eng::kCanvasSize}, "UI/noise.png");
  Noise->hide();
  Snow = L->add<SnowFlakes>("Snow");
  Snow->hide();

  DeskChair = L->add<eng::Sprite2D>("DeskChair");
  DeskChair->set_texture("Level/Desk_chair_red.png");
  DeskChair->position = kDeskChairAt;
  // The loop takes the addresses of both members, so it can fill them and tell them apart for the
  // node name.
  for (eng::Sprite2D** w : {&Player_move, &Player_move2}) {
    *w = L->add<eng::Sprite2D>(w == &Player_move ? "Player_move" : "Player_move2");
    (*w)->set_texture(kWalkerSheets[0]);
    (*w)->hframes = art::kRacerSheetCols;
    (*w)->vframes = art::kRacerSheetRows;
  }
  Player_move->position = {kWalkFrom, kWalkY};
  Player_move2->position = kSitterStandsAt;

  titleLabel = add_label(L, "titleLabel", {{0, 6}, {eng::kCanvasWidth, 30}}, {}, kTitleFonts[0]);
  titleLabel->align = eng::ui::HAlign::Center;
  titleLabel->color = eng::Color::hex(0xfee761);
  struct Edition {
    eng::ui::Label** label;
    const char* name;
  };
  // All four edition labels share one place under the title, and season_select() shows at most one
  // of them.
  for (const Edition& e :
       {Edition{&Halloween_Edition, "Halloween_Edition"}, Edition{&Xmas_Edition, "Xmas_Edition"},
        Edition{&Easter_Edition, "Easter_Edition"}, Edition{&SwingersClub, "SwingersClub"}}) {
    *e.label = add_label(L, e.name, {{0, 36}, {eng::kCanvasWidth, 16}}, {}, kTitleFonts[8]);
    (*e.label)->align = eng::ui::HAlign::Center;
    (*e.label)->color = eng::Color::hex(0xf77622);
    (*e.label)->hide();
  }

  Play = add_button(L, "Play", {{112, 58}, {96, 16}}, {}, kTitleFonts[1]);
  Play2 = add_button(L, "Play2", {{112, 78}, {96, 16}}, {}, kTitleFonts[1]);
  Options = add_button(L, "Options", {{112, 98}, {96, 16}}, {}, kTitleFonts[1]);
  Quit = add_button(L, "Quit", {{112, 118}, {96, 16}}, {}, kTitleFonts[1]);
  Play->pressed.connect(this, [this] { _on_Play_pressed(); });
  Play2->pressed.connect(this, [this] { _on_Play2_pressed(); });
  Options->pressed.connect(this, [this] { _on_Options_pressed(); });
  Quit->pressed.connect(this, [this] { _on_Quit_pressed(); });

  // Each service gets its button even if the loaded map has no address for it. The buttons stand
  // 20 apart, from x 218 to 298.
  const auto addresses = load_profile_links(profile_links_path());
  for (size_t i = 0; i < kLinkServices.size(); ++i) {
    const auto it = addresses.find(kLinkServices[i]);
    links[i] = static_cast<LinkButton*>(L->add_child(
        std::make_unique<LinkButton>(kLinkServices[i], it == addresses.end() ? "" : it->second)));
    links[i]->set_rect({{218 + 20 * double(i), 162}, {16, 16}});
  }
  // The handlers open links by fixed index, so this order must match kLinkServices.
  links[0]->pressed.connect(this, [this] { _on_Instagram_pressed(); });
  links[1]->pressed.connect(this, [this] { _on_Itchio_pressed(); });
  links[2]->pressed.connect(this, [this] { _on_TikTok_pressed(); });
  links[3]->pressed.connect(this, [this] { _on_Twitter_pressed(); });
  links[4]->pressed.connect(this, [this] { _on_Youtube_pressed(); });

  VolumeLabel = add_label(L, "VolumeLabel", {{6, 144}, {80, 12}}, {}, kTitleFonts[2]);
  volume_arrow_left =
      add_icon_button(L, "volume_arrow_left", {{6, 162}, {12, 12}}, "UI/arrow_left.png");
  VolumeNumber = add_label(L, "VolumeNumber", {{20, 161}, {30, 14}}, {}, kTitleFonts[2]);
  volume_arrow_right =
      add_icon_button(L, "volume_arrow_right", {{52, 162}, {12, 12}}, "UI/arrow_right.png");
  volume_arrow_left->pressed.connect(this, [this] { _on_volume_arrow_left_pressed(); });
  volume_arrow_right->pressed.connect(this, [this] { _on_volume_arrow_right_pressed(); });

  FullscreenButton = L->add<eng::ui::ToggleButton>("FullscreenButton");
  FullscreenButton->set_rect({{300, 142}, {16, 16}});
  FullscreenButton->flat = true;
  FullscreenButton->set_icon("UI/icon_fullscreen.png");
  // The handler reads the window's state and not the button's. Wherever code sets this button it
  // uses set_pressed_no_signal, or the window would be switched a second time.
  FullscreenButton->toggled.connect(this, [this](bool p) { _on_FullscreenButton_toggled(p); });
  FullscreenLabel = add_label(L, "FullscreenLabel", {{196, 145}, {100, 12}}, {}, kTitleFonts[5]);
  FullscreenLabel->align = eng::ui::HAlign::Right;

  code = add_code_field(L, {72, 162}, kTitleFonts[5]);
  // A code typed in the field ends in the same handler as one the detector hears.
  code.SecretCode->toggled.connect(this, [this](bool p) { _on_SecretCode_toggled(p); });
  code.SecretTextfield->text_entered.connect(
      this, [this](const std::string& t) { _on_SecretTextfield_text_entered(t); });

  Player1Label = add_label(L, "Player1Label", {{6, 62}, {90, 12}}, {}, kTitleFonts[3]);
  Player2Label = add_label(L, "Player2Label", {{6, 92}, {90, 12}}, {}, kTitleFonts[4]);
  add_label(L, "ArrowsPrompt", {{6, 74}, {90, 12}}, "\u2190 \u2191 \u2192 \u2193  Enter",
            kTitleFonts[3]);
  // These two are kept as members because remapInputs() rewrites their text for the keyboard
  // layout; the other key prompts stay fixed.
  W = add_label(L, "W", {{6, 104}, {12, 12}}, "W", kTitleFonts[4]);
  A = add_label(L, "A", {{20, 104}, {12, 12}}, "A", kTitleFonts[4]);
  add_label(L, "SDPrompt", {{34, 104}, {60, 12}}, "S D  Space", kTitleFonts[4]);
}

std::unique_ptr<Title> make_Title() {
  return std::make_unique<Title>();
}

// --- start-up -----------------------------------------------------------------------------------

void Title::_ready() {
  // Without the stats nothing below can run, so the screen stays as it was built. With them the
  // save file is loaded first, because every later step reads settings from it.
  Stats_Signals* s = stats();
  if (!s) return;
  // The save file, and an older one carried over once.
  last_load = s->title_load_save_file();
  // A handheld has no window to switch, and with touch controls on there is no second player.
  if (s->mobile) {
    FullscreenButton->hide();
    FullscreenLabel->hide();
  }
  // Set here for the start; unlock_main_screen() decides again each time a panel closes.
  if (s->setting_int(save_keys::kTouchActive) == 1) Play2->set_disabled(true);
  // The window mode: on the first start from the build, later from the setting.
  eng::Os& os = eng::os();
  if (s->setting_int(save_keys::kFullscreenChecked) == 0) {
    // A window mode given for this run wins over the setting. Otherwise the stored wish counts,
    // except in a desktop browser, which starts in a window this first time.
    const bool full = os.window_mode_for_run().value_or(
        s->setting_int(save_keys::kFullscreen) == 1 && (s->html == 0 || s->mobile));
    // Window and button are set together, the button without its signal.
    os.set_fullscreen(full);
    FullscreenButton->set_pressed_no_signal(full);
    s->set_setting(save_keys::kFullscreenChecked, eng::Value(int64_t(1)));
    s->save_data();
  } else {
    // From the second start on the stored setting alone decides, unless the run names a mode.
    const bool full =
        os.window_mode_for_run().value_or(s->setting_int(save_keys::kFullscreen) == 1);
    os.set_fullscreen(full);
    FullscreenButton->set_pressed_no_signal(full);
  }
  // A browser page cannot be quit; the check marks wait for their choices.
  if (s->html == 1 && !s->mobile) Quit->hide();
  ModeMenu->CheckboxActive->hide();
  ModeMenu->NameCheck1->hide();
  ModeMenu->NameCheck2->hide();
  // volume_press() counts from here, so the two presses made below give no tick.
  noVibrationAtStart = 0;
  // The season (once per run) and its look. The shared generator keeps its one seed.
  check_date();
  // Needs the season from check_date() and may move the race mode, so it comes before the mode
  // menu's rows are filled below.
  season_select();
  // The stored music level reaches the bus by one step away and one step back.
  show_volume();
  // Stepping is what sends the level to the mixer, so one step out and back leaves the setting
  // unchanged and the bus set. 0.7 goes to 0.8 and back; at 1.0 there is no step up, so it goes to
  // 0.9 first. The margin absorbs rounding in the stored value.
  if (s->setting_real(save_keys::kMusicVolumeUI) < 1.0 - 1e-9) {
    _on_volume_arrow_right_pressed();
    _on_volume_arrow_left_pressed();
  } else {
    _on_volume_arrow_left_pressed();
    _on_volume_arrow_right_pressed();
  }
  // season_select() leaves the plain piece unstarted when it is already the stream, so playback is
  // started here for every season.
  music->play(0.0);
  apply_big_chair_look();
  // The main screen alone, with the focus on Play.
  ModeMenu->hide();
  OptionsMenu->hide();
  QuitDialog->hide();
  walk_time_ = 0.0;
  Play->grab_focus();
  code.SecretTextfield->hide();
  ModeMenu->mode_select();
  ModeMenu->difficulty_select();
  // Set without the signal, so the toggle handler does not run at start; the row's look is brought
  // in line by the next call instead.
  ModeMenu->AIButton->set_pressed_no_signal(s->addAI);
  ModeMenu->difficulty_row_look(s->addAI);
  OptionsMenu->show_switch_rows();
  translation();
  // Without a valid stored locale the keys follow English, which means the QWERTY layout.
  remapInputs(s->locale().value_or(Locale::English));
  ModeMenu->NameField1->set_text(s->playerName1);
  ModeMenu->NameField2->set_text(s->playerName2);
}

void Title::check_date() {
  Stats_Signals& s = st();
  // The rest runs once per run, so a return to the title keeps the season chosen in the options.
  if (s.dateChecked) return;
  // A season given as an option beats the one from the date.
  s.seasonEvent = s.seasonOption.value_or(season_from_date(eng::os().today()));
  // The system language is taken on the first start only. The flag saved with it keeps later
  // starts from overwriting the player's own choice.
  if (s.setting_int(save_keys::kLocaleChecked) == 0) {
    const auto langs = eng::os().preferred_languages();
    // Only the first preferred language is looked at; one without a translation gives English,
    // even if a later one has it.
    const Locale first = langs.empty() ? Locale::English : locale_from_language(langs.front());
    s.set_setting(save_keys::kLocale, eng::Value(int64_t(to_int(first))));
    s.set_setting(save_keys::kLocaleChecked, eng::Value(int64_t(1)));
    s.save_data();
  }
  s.dateChecked = true;
}

void Title::season_select() {
  Stats_Signals& s = st();
  const Season season = s.seasonEvent;
  // An unlisted number changes nothing. The guard also protects the index into kWalkerSheets
  // further down.
  if (!season_from_int(to_int(season))) return;
  OptionsMenu->Season.value->set_text(tr(season_text_key(season)));
  const SeasonMusic m = season_music(season, kTitleMusic);
  if (season == Season::None) {
    // The plain piece restarts only if another was playing, whereas a season's piece is set and
    // started on every call.
    if (music->stream() != kTitleMusic) {
      music->set_stream(kTitleMusic, 0.0);
      music->play(0.0);
    }
  } else {
    music->set_stream(m.stream, m.volume_db);
    music->play(0.0);
  }
  const auto [lo, hi] = background_range(season);
  // A range of one picture draws no number, so the plain season does not advance the shared
  // generator.
  const int bg = lo == hi ? lo : int(eng::rng().randi_range(lo, hi));
  s.currentBackground = bg;
  Background->set_texture(backgroundpool[size_t(bg)]);
  // Each seasonal part is assigned shown or hidden, so the last season's dressing goes without a
  // separate reset.
  Noise->visible = season == Season::Halloween;
  Snow->visible = season == Season::Christmas;
  Halloween_Edition->visible = season == Season::Halloween;
  Xmas_Edition->visible = season == Season::Christmas;
  Easter_Edition->visible = season == Season::Easter;
  SwingersClub->visible = season == Season::Secret;
  Player_move->set_texture(kWalkerSheets[size_t(to_int(season))]);
  Player_move2->set_texture(kWalkerSheets[size_t(to_int(season))]);
  // The new season may not offer the chosen collect mode. Time attack replaces it, and the menu's
  // row is refreshed to match.
  if (mode_dropped_in_season(season, s.race_mode)) {
    s.race_mode = RaceMode::TimeAttack;
    ModeMenu->mode_select();
  }
}

void Title::translation() {
  Stats_Signals& s = st();
  // The language is applied before the first tr() below. With no valid locale the current language
  // and font sizes stay, and the texts are set all the same.
  if (const std::optional<Locale> locale = s.locale()) {
    s.apply_language();
    const auto sizes = title_font_sizes(*locale);
    for (size_t i = 0; i < kTitleFonts.size(); ++i)
      eng::fonts().set_size(kTitleFonts[i], sizes[i]);
  }
  Play->text = tr("SINGLEPLAYER");
  Play2->text = tr("TWOPLAYERS");
  Options->text = tr("OPTIONS");
  Quit->text = tr("QUIT");
  Player1Label->set_text(tr("PLAYER1_"));
  Player2Label->set_text(tr("PLAYER2_"));
  titleLabel->set_text(tr("GAME_TITLE"));
  VolumeLabel->set_text(tr("VOLUME"));
  Halloween_Edition->set_text(tr("HALLOWEEN_EDITION"));
  Xmas_Edition->set_text(tr("XMAS_EDITION"));
  Easter_Edition->set_text(tr("EASTER_EDITION"));
  SwingersClub->set_text(tr("SWINGER_EDITION"));
  FullscreenLabel->set_text(tr("FULLSCREEN"));
  code.SecretCode->text = tr("CODE");
  // The panels come after the font sizes, since the options panel derives its row font from the
  // button font.
  ModeMenu->translation();
  OptionsMenu->translation();
  QuitDialog->translation();
}

void Title::remapInputs(Locale language) {
  if (!tree()) return;
  // The remap returns the keys it chose, and both labels and prompt names are built from them, so
  // what is shown matches what is bound.
  const Player2Keys keys =
      remap_player2_keys(tree()->input(), language == Locale::French ? KeyboardLayout::Azerty
                                                                     : KeyboardLayout::Qwerty);
  W->set_text(std::string(eng::key_name(keys.up)));
  A->set_text(std::string(eng::key_name(keys.left)));
  W_prompt = "UI/button prompts/Keyboard_" + std::string(eng::key_name(keys.up)) + "_anim";
  A_prompt = "UI/button prompts/Keyboard_" + std::string(eng::key_name(keys.left)) + "_anim";
}

// --- every frame --------------------------------------------------------------------------------

void Title::_process(double delta) {
  // The big-chair arrows can hold the focus only while their row is offered.
  if (st().setting_int(save_keys::kBigChairMode) == 0 &&
      (OptionsMenu->BigChair.left->has_focus() || OptionsMenu->BigChair.right->has_focus()))
    OptionsMenu->Touch.left->grab_focus();
  // Runs while a panel is open too; nothing here stops the walkers.
  animate_walkers(delta);
}

void Title::animate_walkers(double delta) {
  // "move": a walk across the floor and back; "sit_stand": the other one sits down on the
  // desk chair and stands up again.
  walk_time_ += delta;
  // One round trip takes 8 seconds. After 2 seconds u is 0.5 and the walker stands at x 134, after
  // 4 it is at 176, and after 6 at 134 again, now facing left.
  const double period = 8.0;
  const double t = std::fmod(walk_time_, period) / period;
  const bool back = t >= 0.5;
  const double u = back ? 1.0 - (t - 0.5) * 2.0 : t * 2.0;
  Player_move->position =
      eng::Vec2{std::round(kWalkFrom + (kWalkTo - kWalkFrom) * u), Player_move->position.y};
  // Eight steps a second through four walk frames, so the stride repeats every half second.
  const int step = int(walk_time_ * 8) % 4;
  Player_move->frame =
      art::racer_frame(art::FrameKind::Walk, back ? art::Facing::Left : art::Facing::Right, step);
  // Two seconds standing and waving, then two seated.
  const bool seated = std::fmod(walk_time_, 4.0) >= 2.0;
  Player_move2->frame =
      seated ? art::racer_frame(art::FrameKind::Roll, art::Facing::Down, 2)
             : art::racer_frame(art::FrameKind::Pose, art::Facing::Down, int(art::RacerPose::Wave));
  // The seat is placed 4 above the chair's own position, and the chair sprite is hidden while the
  // sitter takes its place.
  Player_move2->position = seated ? DeskChair->position + Vec2{0, -4} : kSitterStandsAt;
  DeskChair->visible = !seated;
}

void Title::_input(const eng::InputEvent& event) {
  if (!tree()) return;
  const eng::InputMap& map = tree()->input();
  // Both keys are marked handled once answered, so the press is not acted on twice.
  if (map.event_presses(event, "fullscreen")) {
    toggle_fullscreen();
    tree()->set_input_as_handled();
  } else if (map.event_presses(event, "ui_cancel")) {
    // Escape stands for a handheld's back button on the desktop, and backs out of the quit
    // question as its No does.
    if (QuitDialog->visible)
      QuitDialog->_on_NOButton_quit_pressed();
    else
      _on_Back_pressed();
    tree()->set_input_as_handled();
  }
}

void Title::_os_request(eng::OsRequest) {
  // The kind of request makes no difference here: closing the window backs out of an open panel
  // too, and on the bare main screen asks the quit question.
  _on_Back_pressed();
}

// --- main screen and the panels over it ---------------------------------------------------------

void Title::lock_main_screen() {
  // Called after a panel has opened and taken the focus, so the focus is off these buttons when
  // they are disabled.
  for (eng::ui::Button* b : {Play, Play2, Quit, Options})
    b->set_disabled(true);
  for (LinkButton* l : links)
    l->set_disabled(true);
}

void Title::unlock_main_screen() {
  for (eng::ui::Button* b : {Play, Quit, Options})
    b->set_disabled(false);
  // Play2 is left out of the loop because it comes back only with touch controls off. The setting
  // is read now, so a change just made in the options counts.
  Play2->set_disabled(st().setting_int(save_keys::kTouchActive) != 0);
  for (LinkButton* l : links)
    l->set_disabled(false);
}

void Title::_on_Play_pressed() {
  menu_tick(1);
  OptionsAnim_last = "open";
  ModeMenu->open(false);
  lock_main_screen();
}

void Title::_on_Play2_pressed() {
  menu_tick(1);
  OptionsAnim_last = "open";
  ModeMenu->open(true);
  lock_main_screen();
}

// The panel has already put the names into the stats, so saving here keeps them. It must come
// before the scene change, which replaces this screen.
void Title::_on_ModeMenu_confirmed() {
  unlock_main_screen();
  music->stop();
  st().save_data();
  if (tree()) tree()->change_scene("UI/Char_select");
}

void Title::_on_ModeMenu_cancelled() {
  OptionsAnim_last = "close";
  // The focus goes to Play whichever of the two Play buttons opened the menu.
  Play->grab_focus();
  unlock_main_screen();
}

void Title::_on_Options_pressed() {
  menu_tick(1);
  OptionsAnim_last = "openOptions";
  OptionsMenu->open();
  lock_main_screen();
}

void Title::_on_OptionsMenu_closed() {
  OptionsAnim_last = "closeOptions";
  Options->grab_focus();
  unlock_main_screen();
  // One save for everything changed while the panel was open.
  st().save_data();
}

void Title::_on_Quit_pressed() {
  menu_tick(1);
  OptionsAnim_last = "openQuit";
  QuitDialog->open();
  lock_main_screen();
}

void Title::_on_QuitDialog_cancelled() {
  OptionsAnim_last = "closeQuit";
  Options->grab_focus();
  unlock_main_screen();
}

void Title::_on_Back_pressed() {
  // Each panel is left through its own button handler, so its signal fires and the main screen
  // unlocks just as with a press. Options closes as by OK, the mode menu as by Cancel.
  if (OptionsMenu->visible)
    OptionsMenu->_on_OKButton_options_pressed();
  else if (ModeMenu->visible)
    ModeMenu->_on_CancelButton_pressed();
  else
    _on_Quit_pressed();
}

void Title::show_volume() {
  VolumeNumber->set_text(volume_text(st().setting_real(save_keys::kMusicVolumeUI)));
}

void Title::volume_press() {
  Stats_Signals& s = st();
  if (s.setting_int(save_keys::kVibrations) == 1) {
    // The counter lets three presses pass without a tick, two of which _ready makes itself. With
    // vibration off it neither counts nor ticks.
    if (noVibrationAtStart <= 2)
      ++noVibrationAtStart;
    else
      menu_tick(1);
  }
}

// Each press saves at once, because no panel closes afterwards to do it.
void Title::_on_volume_arrow_left_pressed() {
  volume_press();
  step_music_volume(false);
  show_volume();
  st().save_data();
}

void Title::_on_volume_arrow_right_pressed() {
  volume_press();
  step_music_volume(true);
  show_volume();
  st().save_data();
}

void Title::apply_big_chair_look() {
  OptionsMenu->show_big_chair_row();
  // Sets the scale outright, 2 or 1, so calling it again changes nothing. _ready, the code and the
  // options switch all come through here, and the options row is refreshed along with the sprites.
  const double k = st().bigChairModeActive ? 2.0 : 1.0;
  for (eng::Sprite2D* sp : {Player_move, Player_move2, DeskChair})
    sp->scale = {k, k};
}

void Title::toggle_fullscreen() {
  toggle_fullscreen_setting();
  // The button takes the state the window really has after the switch.
  FullscreenButton->set_pressed_no_signal(eng::os().is_fullscreen());
  st().save_data();
}

void Title::_on_FullscreenButton_toggled(bool) {
  // The window's own state decides, not the button's.
  toggle_fullscreen();
}

// --- typed codes and links ----------------------------------------------------------------------

void Title::_on_CheatCodeDetector_cheat_detected(const std::string& c) {
  Stats_Signals& s = st();
  // The season changes for this run at once. The saved flag puts the secret season into the
  // options ring for good, and the season itself is stored as well.
  if (c == "plumtreesong") {
    s.seasonEvent = Season::Secret;
    season_select();
    s.set_setting(save_keys::kSecretSeason, eng::Value(int64_t(1)));
    s.set_setting(save_keys::kSeason, eng::Value(int64_t(to_int(Season::Secret))));
    s.save_data();
  } else if (c == "rustyhorsefarm") {
    // This offers the options row without switching the big chair on; the player does that there.
    // The flag is set before the look is applied, since the row reads it to decide whether to
    // show.
    s.set_setting(save_keys::kBigChairMode, eng::Value(int64_t(1)));
    apply_big_chair_look();
    s.save_data();
  }
}

void Title::_on_SecretCode_toggled(bool pressed) {
  code_field_toggled(code, pressed);
}

void Title::_on_SecretTextfield_text_entered(const std::string& text) {
  // The field's helper gets the detector's handler as a callback, so typed and entered codes share
  // one set of effects.
  code_field_entered(code, text,
                     [this](const std::string& c) { _on_CheatCodeDetector_cheat_detected(c); });
}

void Title::_on_Instagram_pressed() {
  links[0]->open();
}
void Title::_on_Itchio_pressed() {
  links[1]->open();
}
void Title::_on_TikTok_pressed() {
  links[2]->open();
}
void Title::_on_Twitter_pressed() {
  links[3]->open();
}
void Title::_on_Youtube_pressed() {
  links[4]->open();
}

}  // namespace game
