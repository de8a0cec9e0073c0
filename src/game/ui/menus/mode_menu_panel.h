#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/panel.h"
#include "game/state/race_mode.h"
#include "game/state/season.h"

namespace eng {
class Timer;
}
namespace eng::ui {
class Button;
class Label;
class LineEdit;
class TextureRect;
}  // namespace eng::ui

namespace game {

// The mode a mode arrow leads to in a season, for one or two players; a value the season's ring
// does not name stays as it is.
RaceMode mode_arrow(Season seasonEvent, bool multiplayer, RaceMode race_mode, bool right);
// Translation key of a mode, or nullptr for a value that is not a mode.
const char* mode_text_key(RaceMode race_mode);
// Translation key of a difficulty 0 to 3, or nullptr.
const char* difficulty_key(int difficulty);

// The title's mode menu, a panel over its main screen: the race mode for one or two players, the
// opponents and their difficulty, and the players' names. The title opens it from its Play
// buttons and takes the main screen back when it answers.
class ModeMenuPanel : public eng::ui::Panel {
 public:
  ModeMenuPanel();

  // --- fields, fresh at each title start ----------------------------------------------------
  bool _multiplayer = false;
  std::string playerNameSave1;
  std::string playerNameSave2;

  eng::ui::Label* GameModeLabel = nullptr;
  eng::ui::Label* GameModeSelection = nullptr;
  eng::ui::Button* mode_arrow_left = nullptr;
  eng::ui::Button* mode_arrow_right = nullptr;
  eng::ui::Button* AIButton = nullptr;
  eng::ui::Label* AIOpponents = nullptr;
  eng::ui::TextureRect* CheckboxActive = nullptr;
  eng::ui::Label* AIDiff_label = nullptr;
  eng::ui::Label* AIDifficulty = nullptr;
  eng::ui::Button* AIdiff_arrow_left = nullptr;
  eng::ui::Button* AIdiff_arrow_right = nullptr;
  eng::ui::Label* PlayerName1 = nullptr;
  eng::ui::Label* PlayerName2 = nullptr;
  eng::ui::LineEdit* NameField1 = nullptr;
  eng::ui::LineEdit* NameField2 = nullptr;
  eng::ui::TextureRect* NameCheck1 = nullptr;
  eng::ui::TextureRect* NameCheck2 = nullptr;
  eng::Timer* NameTimer1 = nullptr;
  eng::Timer* NameTimer2 = nullptr;
  eng::ui::Button* OKButton = nullptr;
  eng::ui::Button* CancelButton = nullptr;

  // OK: the names are taken and saved in memory; the title leads on to the character select.
  eng::Signal<> confirmed;
  // Cancel: the panel is hidden; the title takes the main screen back.
  eng::Signal<> cancelled;

  // Shows the panel with the focus on OK, for one player or two, and the race mode in that form.
  void open(bool multiplayer);
  // Sets the panel's texts in the current language.
  void translation();

  void mode_select();
  void difficulty_select();
  void difficulty_row_look(bool on);
  void _on_mode_arrow_left_pressed();
  void _on_mode_arrow_right_pressed();
  void _on_AIButton_toggled(bool on);
  void _on_AIdiff_arrow_left_pressed();
  void _on_AIdiff_arrow_right_pressed();
  void _on_NameField1_text_changed(const std::string& text);
  void _on_NameField1_text_entered(const std::string& text);
  void _on_NameField2_text_changed(const std::string& text);
  void _on_NameField2_text_entered(const std::string& text);
  void _on_NameTimer1_timeout();
  void _on_NameTimer2_timeout();
  void _on_OKButton_pressed();
  void _on_CancelButton_pressed();

 private:
  void take_name(int player, const std::string& text);
};

}  // namespace game
