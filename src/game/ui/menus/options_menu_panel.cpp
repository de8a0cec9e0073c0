/*
 * Builds and runs the title's options dialog: six rows, each a name, a value and two arrows, over
 * one OK button. Most settings go straight into the shared stats as an arrow is pressed, so there
 * is nothing to undo, and closing the panel by OK makes the title write the save file. Season,
 * language and big chair also reach the main screen, so their handlers change the state first and
 * then emit a signal the title answers. The free functions at the top hold the stepping rules and
 * touch no state.
 */
#include "game/ui/menus/options_menu_panel.h"

#include <algorithm>

#include "engine/render/fonts.h"

#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/menu_scenes.h"
#include "game/ui/menus/title.h"
#include "game/ui/ui_look.h"

namespace game {

using eng::tr;

// --- rules --------------------------------------------------------------------------------------

Season season_arrow(Season season, bool secret, bool right) {
  // The ring runs from None to Easter, or on to Secret once that season is unlocked. Right from
  // Easter gives None while it is locked and Secret once it is not.
  const int n = to_int(season);
  const int first = to_int(Season::None);
  const int last = to_int(secret ? Season::Secret : Season::Easter);
  if (!right) return static_cast<Season>(n == first ? last : n - 1);
  // The test is >= and not ==, so a current season of Secret with the secret ring closed still
  // wraps to None instead of stepping past the end.
  return static_cast<Season>(n >= last ? first : n + 1);
}

// Stepping by number relies on kLocales being in number order without gaps, since only its first
// and last entries are looked at.
Locale language_arrow(Locale locale, bool right) {
  const int n = to_int(locale);
  const int first = to_int(kLocales.front()), last = to_int(kLocales.back());
  if (!right) return static_cast<Locale>(n == first ? last : n - 1);
  return static_cast<Locale>(n == last ? first : n + 1);
}

// The sizes are matched by position with kTitleFonts: entry 1 is the button font, entry 8 the
// edition labels. Russian gets smaller sizes throughout.
std::array<int, 9> title_font_sizes(Locale locale) {
  if (locale == Locale::Russian) return {18, 7, 10, 7, 7, 7, 10, 10, 11};
  return {26, 11, 13, 9, 9, 9, 13, 13, 14};
}

const char* on_off_key(long long value) {
  return value <= 0 ? "OFF_" : "ON_";
}

// --- the panel ----------------------------------------------------------------------------------

namespace {

// Needs the shared stats to exist already; the pointer is dereferenced without a test.
Stats_Signals& st() {
  return *stats();
}

void set_int(SaveKey key, int64_t v) {
  st().set_setting(key, eng::Value(v));
}

// One arrow press on the language row: records the next language and gives it back.
Locale step_locale(bool right) {
  const Locale next =
      language_arrow(static_cast<Locale>(int(st().setting_int(save_keys::kLocale))), right);
  // Stored before the caller emits language_changed, because the title's translation() then asks
  // the stats for the current locale.
  set_int(save_keys::kLocale, to_int(next));
  return next;
}

}  // namespace

namespace {
// The row names share a font of their own: the size of the title's buttons where the longest
// name of the language fits before its arrows, smaller where it would run into them.
constexpr const char* kRowFont = "UI/Font_options_rows";
// Names start at x 12, so 104 of room ends at 116, two short of the left arrow at 118.
constexpr double kRowNameRoom = 104;
}  // namespace

OptionsMenuPanel::OptionsMenuPanel() : eng::ui::Panel("OptionsMenu") {
  modal = true;  // the main screen stays locked behind it
  look::style_dialog(*this);
  set_rect({{40, 22}, {240, 150}});
  eng::ui::Panel* OptionsMenu = this;
  struct RowDef {
    Row* row;
    const char* name;
  };
  // The table holds pointers to the row members, so one loop fills all six. Inside this class
  // Season means the row, which hides the enum of that name.
  const RowDef rows[] = {{&Touch, "Touch"},   {&Vibrations, "Vibrations"}, {&Glow, "Glow"},
                         {&Season, "Season"}, {&Language, "Language"},     {&BigChair, "BigChair"}};
  double y = 8;
  for (const RowDef& d : rows) {
    const std::string n = d.name;
    // Switch rows name their value label with _ON, as in Touch_ON; the season and language rows
    // use the bare name.
    const bool on_row = n != "Season" && n != "Language";
    d.row->label =
        add_label(OptionsMenu, n + "_label", {{12, y + 1}, {kRowNameRoom, 14}}, {}, kRowFont);
    d.row->left = add_icon_button(OptionsMenu, n + "_arrow_left", {{118, y + 1}, {12, 12}},
                                  "UI/arrow_left.png");
    d.row->value =
        add_label(OptionsMenu, on_row ? n + "_ON" : n, {{132, y}, {88, 14}}, {}, kTitleFonts[7]);
    // Centred between the arrows, so a value of another length stays in the middle of its column.
    d.row->value->align = eng::ui::HAlign::Center;
    d.row->right = add_icon_button(OptionsMenu, n + "_arrow_right", {{222, y + 1}, {12, 12}},
                                   "UI/arrow_right.png");
    // Rows start at y 8, 26, 44, 62, 80 and 98, which leaves the last one ending at 112, clear of
    // the OK button at 128.
    y += 18;
  }
  Touch.left->pressed.connect(this, [this] { _on_Touch_arrow_left_pressed(); });
  Touch.right->pressed.connect(this, [this] { _on_Touch_arrow_right_pressed(); });
  Vibrations.left->pressed.connect(this, [this] { _on_Vibrations_arrow_left_pressed(); });
  Vibrations.right->pressed.connect(this, [this] { _on_Vibrations_arrow_right_pressed(); });
  Glow.left->pressed.connect(this, [this] { _on_Glow_arrow_left_pressed(); });
  Glow.right->pressed.connect(this, [this] { _on_Glow_arrow_right_pressed(); });
  Season.left->pressed.connect(this, [this] { _on_Season_arrow_left_pressed(); });
  Season.right->pressed.connect(this, [this] { _on_Season_arrow_right_pressed(); });
  Language.left->pressed.connect(this, [this] { _on_Language_arrow_left_pressed(); });
  Language.right->pressed.connect(this, [this] { _on_Language_arrow_right_pressed(); });
  BigChair.left->pressed.connect(this, [this] { _on_BigChair_arrow_left_pressed(); });
  BigChair.right->pressed.connect(this, [this] { _on_BigChair_arrow_right_pressed(); });
  OKButton_options =
      add_button(OptionsMenu, "OKButton_options", {{84, 128}, {72, 16}}, {}, kTitleFonts[1]);
  OKButton_options->pressed.connect(this, [this] { _on_OKButton_options_pressed(); });
}

void OptionsMenuPanel::open() {
  show();
  OKButton_options->grab_focus();
}

// Also the way out for Escape and a handheld's back button, which the title sends here. The panel
// hides before it emits, so the title's handler gives the focus back and saves with the panel
// already gone.
void OptionsMenuPanel::_on_OKButton_options_pressed() {
  menu_tick(1);
  hide();
  closed.emit();
}

// The title sets the nine font sizes for the language before it calls this, and the row font below
// starts from one of them. Calling it first would fit the names to the previous language's size.
void OptionsMenuPanel::translation() {
  Stats_Signals& s = st();
  BigChair.label->set_text(tr("BIG_CHAIR"));
  Touch.label->set_text(tr("TOUCH"));
  Vibrations.label->set_text(tr("VIBRATE"));
  Glow.label->set_text(tr("GLOW"));
  Season.label->set_text(tr("SEASON"));
  Season.value->set_text(tr(season_text_key(s.seasonEvent)));
  Language.label->set_text(tr("LANGUAGE"));
  Language.value->set_text(tr("LANGUAGE_"));
  show_switch_rows();
  BigChair.value->set_text(tr(s.bigChairModeActive ? "ON_" : "OFF_"));
  OKButton_options->text = tr("OK");
  eng::Fonts& f = eng::fonts();
  f.define(kRowFont, f.get(kTitleFonts[1]).size);
  // Starts again from the full button size, since an earlier language may have left the row font
  // shrunk.
  f.set_size(kRowFont, f.get(kTitleFonts[1]).size);
  auto widest = [&] {
    double w = 0;
    for (const Row* r : {&Touch, &Vibrations, &Glow, &Season, &Language, &BigChair})
      w = std::max(w, f.measure(kRowFont, r->label->text).x);
    return w;
  };
  // Shrinks one size at a time and measures again until the widest name fits or size 7 is reached.
  // English starts at 11 and can lose four sizes; Russian starts at 7 and is left as it is, even
  // if a name is too wide.
  while (f.get(kRowFont).size > 7 && widest() > kRowNameRoom)
    f.set_size(kRowFont, f.get(kRowFont).size - 1);
}

// Reads the values back from the settings, so the handlers store first and call this afterwards.
void OptionsMenuPanel::show_switch_rows() {
  Stats_Signals& s = st();
  Touch.value->set_text(tr(on_off_key(s.setting_int(save_keys::kTouchActive))));
  Vibrations.value->set_text(tr(on_off_key(s.setting_int(save_keys::kVibrations))));
  Glow.value->set_text(tr(on_off_key(s.setting_int(save_keys::kGlow))));
}

// With two values both arrows do the same, so the right one calls this. mouse_input is kept
// opposite to the touch setting. Whether two players can be chosen changes only when the panel
// closes and the title unlocks its buttons.
void OptionsMenuPanel::_on_Touch_arrow_left_pressed() {
  menu_tick(1);
  Stats_Signals& s = st();
  if (s.setting_int(save_keys::kTouchActive) <= 0) {
    set_int(save_keys::kTouchActive, 1);
    s.mouse_input = false;
  } else {
    set_int(save_keys::kTouchActive, 0);
    s.mouse_input = true;
  }
  show_switch_rows();
}

void OptionsMenuPanel::_on_Touch_arrow_right_pressed() {
  _on_Touch_arrow_left_pressed();
}

void OptionsMenuPanel::_on_Vibrations_arrow_left_pressed() {
  menu_tick(1);  // judged on the value before the change
  // Anything of 0 or less counts as off and turns to 1, which agrees with on_off_key.
  set_int(save_keys::kVibrations, st().setting_int(save_keys::kVibrations) <= 0 ? 1 : 0);
  show_switch_rows();
}

void OptionsMenuPanel::_on_Vibrations_arrow_right_pressed() {
  _on_Vibrations_arrow_left_pressed();
}

void OptionsMenuPanel::_on_Glow_arrow_left_pressed() {
  menu_tick(1);
  set_int(save_keys::kGlow, st().setting_int(save_keys::kGlow) == 0 ? 1 : 0);
  show_switch_rows();
}

void OptionsMenuPanel::_on_Glow_arrow_right_pressed() {
  _on_Glow_arrow_left_pressed();
}

void OptionsMenuPanel::_on_Season_arrow_left_pressed() {
  menu_tick(1);
  Stats_Signals& s = st();
  // Only the season of this run moves here. The row's own text is not touched: the title's
  // season_select() sets it along with the picture, music and walkers when the signal arrives.
  s.seasonEvent = season_arrow(s.seasonEvent, s.setting_int(save_keys::kSecretSeason) == 1, false);
  season_changed.emit();
}

void OptionsMenuPanel::_on_Season_arrow_right_pressed() {
  menu_tick(1);
  Stats_Signals& s = st();
  s.seasonEvent = season_arrow(s.seasonEvent, s.setting_int(save_keys::kSecretSeason) == 1, true);
  season_changed.emit();
}

void OptionsMenuPanel::_on_Language_arrow_left_pressed() {
  menu_tick(1);
  const Locale next = step_locale(false);
  // The title answers by setting all texts anew and then fitting player 2's keys to the language
  // passed along.
  language_changed.emit(next);
}

void OptionsMenuPanel::_on_Language_arrow_right_pressed() {
  menu_tick(1);
  const Locale next = step_locale(true);
  language_changed.emit(next);
}

// Called whenever the title applies the big-chair look, so the row appears as soon as its code is
// entered and its value follows each switch.
void OptionsMenuPanel::show_big_chair_row() {
  Stats_Signals& s = st();
  const bool offered = s.setting_int(save_keys::kBigChairMode) == 1;
  // The casts give label and button pointers one common type, which the braced list needs. All
  // four parts are shown or hidden together.
  for (eng::CanvasItem* c :
       {static_cast<eng::CanvasItem*>(BigChair.label),
        static_cast<eng::CanvasItem*>(BigChair.value), static_cast<eng::CanvasItem*>(BigChair.left),
        static_cast<eng::CanvasItem*>(BigChair.right)})
    c->visible = offered;
  BigChair.value->set_text(tr(s.bigChairModeActive ? "ON_" : "OFF_"));
}

void OptionsMenuPanel::_on_BigChair_arrow_left_pressed() {
  menu_tick(1);
  Stats_Signals& s = st();
  // A flag of the run and not a setting; kBigChairMode only says whether the row is offered. The
  // title's handler then refreshes this row and the sprites' scale.
  s.bigChairModeActive = !s.bigChairModeActive;
  big_chair_changed.emit();
}

void OptionsMenuPanel::_on_BigChair_arrow_right_pressed() {
  _on_BigChair_arrow_left_pressed();
}

}  // namespace game
