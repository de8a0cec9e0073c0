#pragma once

#include <array>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/panel.h"
#include "game/state/locale.h"
#include "game/state/season.h"

namespace eng::ui {
class Button;
class Label;
}  // namespace eng::ui

namespace game {

// The season after a season arrow, with or without the secret season in the ring. The ring
// steps by season number, so an unlisted number steps like any other.
Season season_arrow(Season seasonEvent, bool secret_season, bool right);
// The language after a language arrow, wrapping round the five; steps by number like the
// season ring.
Locale language_arrow(Locale locale, bool right);
// Sizes of the title's nine fonts for a language.
std::array<int, 9> title_font_sizes(Locale locale);
// "ON_" or "OFF_" for a switch value (0 or less is off).
const char* on_off_key(long long value);

// The title's options menu, a panel over its main screen: touch controls, vibration, glow,
// season, language and, once unlocked, the big chair. What shows on the main screen (the
// season's look, the texts, the walkers' size) the title changes when the panel tells it.
class OptionsMenuPanel : public eng::ui::Panel {
 public:
  OptionsMenuPanel();

  struct Row {
    eng::ui::Label* label = nullptr;
    eng::ui::Label* value = nullptr;
    eng::ui::Button* left = nullptr;
    eng::ui::Button* right = nullptr;
  };
  Row Touch, Vibrations, Glow, Season, Language, BigChair;
  eng::ui::Button* OKButton_options = nullptr;

  // OK: the panel is hidden; the title takes the main screen back and saves.
  eng::Signal<> closed;
  // The run's season moved.
  eng::Signal<> season_changed;
  // The stored language moved to this one.
  eng::Signal<Locale> language_changed;
  // The big chair was switched on or off for this run.
  eng::Signal<> big_chair_changed;

  // Shows the panel with the focus on OK.
  void open();
  // Sets the panel's texts in the current language.
  void translation();
  // The big-chair row: offered once unlocked, with its value.
  void show_big_chair_row();
  void show_switch_rows();

  void _on_OKButton_options_pressed();
  void _on_Touch_arrow_left_pressed();
  void _on_Touch_arrow_right_pressed();
  void _on_Vibrations_arrow_left_pressed();
  void _on_Vibrations_arrow_right_pressed();
  void _on_Glow_arrow_left_pressed();
  void _on_Glow_arrow_right_pressed();
  void _on_Season_arrow_left_pressed();
  void _on_Season_arrow_right_pressed();
  void _on_Language_arrow_left_pressed();
  void _on_Language_arrow_right_pressed();
  void _on_BigChair_arrow_left_pressed();
  void _on_BigChair_arrow_right_pressed();
};

}  // namespace game
