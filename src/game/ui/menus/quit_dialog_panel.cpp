/*
 * Asks whether to end the program, in a small modal dialog the title opens. Yes ends the scene
 * tree at once, while No hides the dialog and emits a signal, on which the title unlocks its
 * buttons. The texts are set by translation(), which the title calls at start and at each language
 * change.
 */
#include "game/ui/menus/quit_dialog_panel.h"

#include "engine/core/scene_tree.h"
#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ui/menus/menu_scenes.h"
#include "game/ui/menus/title.h"
#include "game/ui/ui_look.h"

namespace game {

using eng::tr;

QuitDialogPanel::QuitDialogPanel() : eng::ui::Panel("QuitDialog") {
  modal = true;  // the main screen stays locked behind it
  look::style_dialog(*this);
  eng::ui::Panel* QuitDialog = this;
  QuitDialog->set_rect({{80, 60}, {160, 64}});
  QuitText = add_label(QuitDialog, "QuitText", {{4, 8}, {152, 28}}, {}, kTitleFonts[1]);
  QuitText->align = eng::ui::HAlign::Center;
  QuitText->autowrap = true;
  YESButton_quit =
      add_button(QuitDialog, "YESButton_quit", {{16, 40}, {56, 16}}, {}, kTitleFonts[1]);
  NOButton_quit = add_button(QuitDialog, "NOButton_quit", {{88, 40}, {56, 16}}, {}, kTitleFonts[1]);
  YESButton_quit->pressed.connect(this, [this] { _on_YESButton_quit_pressed(); });
  NOButton_quit->pressed.connect(this, [this] { _on_NOButton_quit_pressed(); });
}

void QuitDialogPanel::open() {
  show();
  YESButton_quit->grab_focus();
}

void QuitDialogPanel::translation() {
  YESButton_quit->text = tr("YES");
  NOButton_quit->text = tr("NO");
  QuitText->set_text(tr("QUITTEXT"));
}

void QuitDialogPanel::_on_YESButton_quit_pressed() {
  // Leaves with exit code 0 and emits nothing; outside a tree the press does nothing.
  if (tree()) tree()->quit(0);
}

// The title calls this for Escape too. The dialog is hidden before the signal goes out.
void QuitDialogPanel::_on_NOButton_quit_pressed() {
  menu_tick(1);
  hide();
  cancelled.emit();
}

}  // namespace game
