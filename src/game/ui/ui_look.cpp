/*
 * Writes the shared pictures into the widget it is given; style_dialog goes through style_panel,
 * so a change to the panel look reaches dialogs too.
 */
#include "game/ui/ui_look.h"

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/theme.h"

namespace game::look {

void style_panel(eng::ui::Panel& panel) {
  panel.picture = kPanelPicture;
}

void style_dialog(eng::ui::Panel& panel) {
  style_panel(panel);
  panel.dim_behind = kDim;
}

void style_check(eng::ui::CheckButton& check) {
  eng::ui::CheckLook tick;
  tick.on = kTickOn;
  tick.off = kTickOff;
  check.check_look = tick;
}

}  // namespace game::look
