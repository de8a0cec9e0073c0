#pragma once

#include "engine/core/signal.h"
#include "engine/ui/panel.h"

namespace eng::ui {
class Button;
class Label;
}  // namespace eng::ui

namespace game {

// The title's question before the program ends: yes quits, no hides the panel again.
class QuitDialogPanel : public eng::ui::Panel {
 public:
  QuitDialogPanel();

  eng::ui::Label* QuitText = nullptr;
  eng::ui::Button* YESButton_quit = nullptr;
  eng::ui::Button* NOButton_quit = nullptr;

  // No: the panel is hidden; the title takes the main screen back.
  eng::Signal<> cancelled;

  // Shows the panel with the focus on yes.
  void open();
  // Sets the panel's texts in the current language.
  void translation();

  void _on_YESButton_quit_pressed();
  void _on_NOButton_quit_pressed();
};

}  // namespace game
