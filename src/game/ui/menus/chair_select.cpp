/*
 * Builds and runs the screen on which one or two players pick a chair. The constructor creates the
 * nodes, and _ready fills in what depends on the run: language, season, character and music. Arrow
 * presses and the typed code write the active player's entry of the shared chairType array and
 * clear barAnimIsPlaying. chairSelect reads that entry back each frame, swaps the visible picture
 * and description, and restarts the stat bars once per change. The choice therefore needs no
 * handing over when GO opens the level.
 */
#include "game/ui/menus/chair_select.h"
#include "game/ui/menus/menu_music.h"
#include "game/ui/menus/menu_scenes.h"
#include "game/ui/menus/shared_focus_keys.h"

#include <algorithm>

#include "art/racer.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_size.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite2d.h"
#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/player/chair_types.h"
#include "game/player/character_sheets.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/cheat_code_detector.h"
#include "game/ui/menus/select_screen.h"
#include "game/ui/menus/snow.h"
#include "game/ui/ui_look.h"

namespace game {

using eng::tr;

// --- rules --------------------------------------------------------------------------------------

int chair_arrow(int type, bool secret, bool right) {
  // The types form a ring that ends at 4, or at 5 with the secret chair. Left from 0 gives 4
  // without it and 5 with it; right from 4 gives 0 without it and 5 with it.
  if (!right) {
    if (type == 0) return secret ? 5 : 4;
    return type - 1;
  }
  // Using >= rather than == also brings a stored type 5 back to 0 when the secret chair is not
  // unlocked.
  if ((!secret && type >= 4) || (secret && type >= 5)) return 0;
  return type + 1;
}

std::string level_scene_name(int track, RaceMode race_mode) {
  // Only the listed two-player modes have a split-screen level to go to.
  const bool split = race_mode_from_int(to_int(race_mode)) && is_two_players(race_mode);
  // Track 2 gives "Level/Home_Level2", or "Level/Home_Level2_split" for two players.
  return "Level/Home_Level" + std::to_string(track) + (split ? "_split" : "");
}

const char* stat_bar_animation(int type) {
  static constexpr const char* kAnims[] = {"Desk_chair", "Office_Rogue", "Home_Racer",
                                           "Boss",       "McFly",        "Desk_chair"};
  // The range check guards the table; types outside 0 to 5 fall back to the regular chair's
  // animation.
  return type >= 0 && type <= 5 ? kAnims[type] : "Desk_chair";
}

std::array<double, 4> stat_bar_values(std::string_view a) {
  // Read off each chair's handling: speed, acceleration, push power, energy economy.
  if (a == "Office_Rogue") return {0.40, 0.80, 0.35, 0.70};
  if (a == "Home_Racer") return {0.90, 0.25, 0.60, 0.30};
  if (a == "Boss") return {0.40, 0.40, 1.00, 0.70};
  if (a == "McFly") return {0.70, 0.75, 0.20, 0.30};
  // Desk_chair has no entry of its own and lands here, as does an unknown name.
  return {0.50, 0.50, 0.50, 0.50};
}

// Takes the present widths as the starting point, so a change in the middle of an animation
// carries on from where the bars stand instead of jumping. A bar 32 wide out of 64 starts from
// 0.5.
void StatBars::play(const std::string& animation) {
  current_animation = animation;
  ++plays;
  time_ = 0.0;
  for (size_t i = 0; i < bars.size(); ++i)
    from_[i] = bars[i] ? bars[i]->size.x / full_width : 0.0;
  to_ = stat_bar_values(animation);
}

void StatBars::_process(double delta) {
  // Until the first play there is no target, and the bars keep the width they were built with.
  if (current_animation.empty()) return;
  // Capping the time at 0.4 seconds holds k at 1 afterwards, so the bars rest exactly on their
  // targets.
  time_ = std::min(time_ + delta, 0.4);
  // The blend is linear. Going from 0.5 to 0.9, after 0.2 seconds k is 0.5 and the share 0.7; 64
  // times that is 44.8, which is drawn as 45 whole pixels.
  const double k = time_ / 0.4;
  for (size_t i = 0; i < bars.size(); ++i)
    if (bars[i]) bars[i]->size.x = std::round(full_width * (from_[i] + (to_[i] - from_[i]) * k));
}

// --- the screen ---------------------------------------------------------------------------------

namespace {

// Dereferences without a check, so the state node must exist before a method that uses this runs.
// _ready tests stats() itself instead.
Stats_Signals& st() {
  return *stats();
}

constexpr const char* kOptionsFont = "UI/Font_chair_options";
constexpr const char* kLabelFont = "UI/Font_chair_text";
constexpr const char* kDescriptionLabels[] = {"Desk_ChairLabel",  "Rogue_ChairLabel",
                                              "Racer_ChairLabel", "Boss_ChairLabel",
                                              "McFly_ChairLabel", "Toilet_ChairLabel"};
constexpr const char* kStatLabels[] = {"ChairStats_Speed", "ChairStats_accel", "ChairStats_power",
                                       "ChairStats_energy"};
constexpr const char* kStatKeys[] = {"SPEED", "ACCELERATION", "POWER", "ENERGY"};

// The colour one panel takes while player 1 or player 2 is choosing.
struct Tint {
  eng::Color p1, p2;
};
// Top, left, bottom, text and chair panels.
const Tint kTints[5] = {
    {{0.01f, 0, 1, 0.5f}, {0, 1, 0, 0.5f}},
    {{0.18f, 0.6f, 0.9f, 1}, {0.18f, 0.9f, 0.18f, 1}},
    {{0.08f, 0.5f, 0.8f, 1}, {0.08f, 0.8f, 0.08f, 1}},
    {{0.01f, 0, 1, 0.5f}, {0, 1, 0, 0.5f}},
    {{0.01f, 0, 1, 0.5f}, {0, 1, 0, 0.5f}},
};

}  // namespace

Chair_select::Chair_select() : eng::Node("Chair_select") {
  add<SharedFocusKeys>();
  eng::fonts().define(kOptionsFont, 10, true);
  eng::fonts().define(kLabelFont, 8, true);
  // Numbers 0 to 50 give 51 entries, which is the range _ready clamps the stored background number
  // to.
  for (int i = 0; i <= 50; ++i)
    backgroundpool.push_back(background_picture(i));
  layer = add<eng::CanvasLayer>("CanvasLayer");
  eng::Node* L = layer;
  music = add<MenuMusic>("Music", kMenuMusic);
  Background = add_picture(L, "Background", {{0, 0}, eng::kCanvasSize}, backgroundpool[25]);
  Noise = add_picture(L, "Noise", {{0, 0}, eng::kCanvasSize}, "UI/noise.png");

  const eng::Rect2 panel_rects[5] = {{{8, 4}, {304, 22}},
                                     {{8, 30}, {96, 124}},
                                     {{8, 158}, {304, 20}},
                                     {{108, 30}, {204, 124}},
                                     {{20, 44}, {72, 72}}};
  const char* panel_names[5] = {"TopPanel", "LeftPanel", "BottomPanel", "TextPanel", "ChairPanel"};
  for (size_t i = 0; i < 5; ++i) {
    // The players' tints are see-through; an opaque backing under each panel keeps the floor,
    // its presents and its walkers from showing through the texts and bars.
    auto* backing = L->add<eng::ui::Panel>(std::string(panel_names[i]) + "Backing");
    // The style goes on the backing; the panel above it is the one set_panel_tints colours.
    look::style_panel(*backing);
    backing->set_rect(panel_rects[i]);
    backing->mouse_filter = eng::ui::MouseFilter::Ignore;
    panels[i] = L->add<eng::ui::Panel>(panel_names[i]);
    panels[i]->set_rect(panel_rects[i]);
    panels[i]->mouse_filter = eng::ui::MouseFilter::Ignore;
  }
  Chair = add_label(L, "Chair", {{12, 8}, {200, 14}}, {}, kOptionsFont);
  Chairname = add_label(L, "Chairname", {{12, 120}, {88, 14}}, {}, kOptionsFont);
  Chairname->align = eng::ui::HAlign::Center;
  // The pictures share one position and the descriptions another. They start hidden, and
  // chairSelect keeps one pair visible.
  for (size_t t = 0; t < kChairTypeCount; ++t) {
    auto* pic = L->add<eng::Sprite2D>(std::string(kChairTypes[t].name));
    pic->hframes = art::kRacerSheetCols;
    pic->vframes = art::kRacerSheetRows;
    pic->frame = art::racer_frame(art::FrameKind::Roll, art::Facing::Down, 0);
    pic->position = {56, 80};
    pic->scale = {2, 2};
    pic->hide();
    pictures[t] = pic;
    descriptions[t] = add_label(L, kDescriptionLabels[t], {{114, 36}, {192, 60}}, {}, kLabelFont);
    descriptions[t]->autowrap = true;
    descriptions[t]->hide();
  }
  ChairStats = add_label(L, "ChairStats", {{114, 96}, {100, 12}}, {}, kOptionsFont);
  bars = add<StatBars>();
  for (size_t i = 0; i < 4; ++i) {
    // Rows lie 11 apart, at 110, 121, 132 and 143. The last bar ends at 151, inside the text
    // panel, whose lower edge is at 154.
    const double y = 110 + 11 * double(i);
    statLabels[i] = add_label(L, kStatLabels[i], {{114, y}, {96, 10}}, {}, kLabelFont);
    auto* back = L->add<eng::ui::ColorRect>("Bar" + std::to_string(i) + "Back",
                                            eng::Color{0.09f, 0.08f, 0.15f, 1});
    // The dark back has the full width and the same origin as the bar, so it shows the part that
    // is not filled.
    back->set_rect({{222, y + 2}, {bars->full_width, 6}});
    back->mouse_filter = eng::ui::MouseFilter::Ignore;
    bars->bars[i] =
        L->add<eng::ui::ColorRect>("Bar" + std::to_string(i), eng::Color::hex(0xfee761));
    // Starts at width 0, so the first play grows the bar from nothing.
    bars->bars[i]->set_rect({{222, y + 2}, {0, 6}});
    bars->bars[i]->mouse_filter = eng::ui::MouseFilter::Ignore;
  }
  arrow_left_chair =
      add_icon_button(L, "arrow_left_chair", {{12, 74}, {12, 12}}, "UI/arrow_left.png");
  arrow_right_chair =
      add_icon_button(L, "arrow_right_chair", {{88, 74}, {12, 12}}, "UI/arrow_right.png");
  PlayerButton = L->add<eng::ui::ToggleButton>("PlayerButton");
  PlayerButton->set_rect({{228, 7}, {80, 16}});
  PlayerButton->font = kOptionsFont;
  Title = add_button(L, "Title", {{12, 161}, {62, 14}}, {}, kLabelFont);
  Back = add_button(L, "Back", {{78, 161}, {42, 14}}, {}, kLabelFont);
  GO = add_button(L, "GO", {{262, 161}, {46, 14}}, {}, kOptionsFont);
  code = add_code_field(L, {126, 162}, kLabelFont);
  arrow_left_chair->pressed.connect(this, [this] { _on_arrow_left_chair_pressed(); });
  arrow_right_chair->pressed.connect(this, [this] { _on_arrow_right_chair_pressed(); });
  PlayerButton->toggled.connect(this, [this](bool p) { _on_PlayerButton_toggled(p); });
  GO->pressed.connect(this, [this] { _on_GO_pressed(); });
  Back->pressed.connect(this, [this] { _on_Back_pressed(); });
  Title->pressed.connect(this, [this] { _on_Title_pressed(); });
  code.SecretCode->toggled.connect(this, [this](bool p) { _on_SecretCode_toggled(p); });
  code.SecretTextfield->text_entered.connect(
      this, [this](const std::string& t) { _on_SecretTextfield_text_entered(t); });
  // Down from the chair arrows leads straight to GO.
  arrow_left_chair->set_focus_neighbour(eng::ui::Side::Bottom, GO);
  arrow_right_chair->set_focus_neighbour(eng::ui::Side::Bottom, GO);
  // Both arrows lead down to GO, but GO can lead up to just one of them.
  GO->set_focus_neighbour(eng::ui::Side::Top, arrow_right_chair);
  detector = add<CheatCodeDetector>(std::vector<std::string>{"frogsleep"});
  detector->cheat_detected.connect(
      this, [this](const std::string& c) { _on_CheatCodeDetector_cheat_detected(c); });
  SecretTint = add_secret_tint(L);
  L->add<Falling_Snow>("Falling_Snow");
}

Chair_select::~Chair_select() = default;

std::unique_ptr<Chair_select> make_Chair_select() {
  return std::make_unique<Chair_select>();
}

void Chair_select::_ready() {
  Stats_Signals* s = stats();
  // Without the state node there is no season, character or language to show, and the screen stays
  // as the constructor left it.
  if (!s) return;
  // The pictures show the player's own character on each chair.
  for (size_t t = 0; t < kChairTypeCount; ++t) {
    // The season and the character are clamped before the lookup, so a number outside the roster,
    // such as 0, is looked up as character 1.
    const auto sheet = sheet_name(std::clamp(s->seasonEvent, Season::None, Season::Secret), int(t),
                                  std::clamp(s->character[0], 1, kRosterSize));
    // A combination without a sheet leaves the picture's texture as it is.
    if (sheet) pictures[t]->set_texture(*sheet);
  }
  // The title's backdrop, the texts in the current language, player 1's turn first.
  Background->set_texture(backgroundpool[size_t(std::clamp(s->currentBackground, 0, 50))]);
  Chair->set_text(tr("SELECT_CHAIR_TEXT"));
  ChairStats->set_text(tr("STATS"));
  for (size_t i = 0; i < 4; ++i)
    statLabels[i]->set_text(tr(kStatKeys[i]));
  for (size_t t = 0; t < kChairTypeCount; ++t)
    descriptions[t]->set_text(tr(kChairTypes[t].description_key));
  GO->text = tr("GO");
  Back->text = tr("BACK");
  Title->text = tr("TITLE");
  code.SecretCode->text = tr("CODE");
  PlayerButton->text = tr("PLAYER1_");
  // Pressed stands for player 1. The state is set without the signal, because the toggle handler
  // would also play a tick.
  PlayerButton->set_pressed_no_signal(true);
  arrow_left_chair->grab_focus();
  set_panel_tints(1);
  apply_select_season(s->seasonEvent, *Noise, *SecretTint, *music);
  // The player switch only for two; the menu music goes on where the last screen left it.
  PlayerButton->visible = is_two_players(s->race_mode);
  // After this line the optional holds a value, which the dereference in the next call relies on.
  if (!s->playbackPosition || *s->playbackPosition == 0.0) s->playbackPosition = 0.0;
  music->play(*s->playbackPosition);
  // Both sizes are set in either case, so coming back from another language restores the normal
  // ones.
  eng::fonts().set_size(kOptionsFont, s->locale() == Locale::Russian ? 8 : 10);
  // Kanji need more pixels than Latin letters to read at 320x180.
  eng::fonts().set_size(kLabelFont, s->locale() == Locale::Japanese ? 10 : 8);
}

void Chair_select::set_panel_tints(int player) {
  for (size_t i = 0; i < 5; ++i)
    panels[i]->modulate = player == 1 ? kTints[i].p1 : kTints[i].p2;
}

// Returns a reference into the shared array: assigning to it changes the run's state at once and
// lasts beyond this screen. activePlayer must be 1 or 2, as it becomes the index.
int& Chair_select::active_type() {
  return st().chairType[size_t(activePlayer - 1)];
}

void Chair_select::_process(double) {
  if (tree()) {
    const eng::InputMap& in = tree()->input();
    // These two actions count only during player 2's turn, while the arrow buttons act for
    // whichever player is active.
    if (in.is_action_just_pressed("left_2") && activePlayer == 2) _on_arrow_left_chair_pressed();
    if (in.is_action_just_pressed("right_2") && activePlayer == 2) _on_arrow_right_chair_pressed();
  }
  // Runs each frame, so code that changes a type need not update the display itself.
  chairSelect();
}

void Chair_select::chairSelect() {
  // The clamp protects the array indices below; the stored type is not altered.
  const int t = std::clamp(active_type(), 0, 5);
  // Hiding comes before showing because shownType and t are mostly the same. In the reverse order
  // the current picture would end up hidden.
  pictures[size_t(shownType)]->hide();
  descriptions[size_t(shownType)]->hide();
  shownType = t;
  pictures[size_t(t)]->show();
  descriptions[size_t(t)]->show();
  // play resets the animation's clock, so it must run once per change and not every frame. The
  // handlers set the flag to 0 to ask for a new run.
  if (barAnimIsPlaying == 0) {
    bars->play(stat_bar_animation(t));
    barAnimIsPlaying = 1;
  }
  Chairname->set_text(tr(kChairTypes[size_t(t)].name_key));
}

void Chair_select::_on_arrow_left_chair_pressed() {
  barAnimIsPlaying = 0;
  menu_tick(activePlayer);
  // The stored unlock flag decides whether the step may reach type 5.
  active_type() = chair_arrow(active_type(), st().setting_int(save_keys::kSecretChair) == 1, false);
}

void Chair_select::_on_arrow_right_chair_pressed() {
  barAnimIsPlaying = 0;
  menu_tick(activePlayer);
  active_type() = chair_arrow(active_type(), st().setting_int(save_keys::kSecretChair) == 1, true);
}

void Chair_select::_on_PlayerButton_toggled(bool pressed) {
  activePlayer = pressed ? 1 : 2;
  PlayerButton->text = tr(pressed ? "PLAYER1_" : "PLAYER2_");
  set_panel_tints(activePlayer);
  menu_tick(activePlayer);
  // The other player may have a different chair, so the bars move to that one's values.
  barAnimIsPlaying = 0;
}

void Chair_select::_on_GO_pressed() {
  menu_tick(1);
  // The level name needs just the track and the mode; the chair types are already in the shared
  // state.
  if (tree()) tree()->change_scene(level_scene_name(st().trackNo, st().race_mode));
}

void Chair_select::_on_Back_pressed() {
  go_on_with_music(*this, *music, "UI/Track_select");
}

void Chair_select::_on_Title_pressed() {
  go_to_title(*this);
}

void Chair_select::_on_SecretCode_toggled(bool pressed) {
  code_field_toggled(code, pressed);
}

void Chair_select::_on_SecretTextfield_text_entered(const std::string& text) {
  code_field_entered(code, text,
                     [this](const std::string& c) { _on_CheatCodeDetector_cheat_detected(c); });
}

void Chair_select::_on_CheatCodeDetector_cheat_detected(const std::string& c) {
  // Both the detector and the code field end up here, and other codes are ignored.
  if (c != "frogsleep") return;
  // Only the player whose turn it is gets the chair at once; the flag stored below opens it to the
  // arrows for both.
  active_type() = 5;
  barAnimIsPlaying = 0;
  st().set_setting(save_keys::kSecretChair, eng::Value(int64_t(1)));
  // Saved after the flag is set, so that the file contains the unlock.
  st().save_data();
}

void Chair_select::_input(const eng::InputEvent& event) {
  select_screen_input(*this, event, [this] { _on_Back_pressed(); });
}

void Chair_select::_os_request(eng::OsRequest request) {
  select_screen_os_request(
      request, [this] { _on_Back_pressed(); }, [this] { _on_Title_pressed(); });
}

}  // namespace game
