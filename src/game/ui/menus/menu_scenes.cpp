/*
 * Holds what the menu screens share: scene registration, the vibration tick, the fullscreen switch
 * and small widget builders. The tick and the switch reach the saved settings through stats() and
 * cope with a null result. Each builder adds its widget to the given parent, sets its place and
 * look, and returns a pointer for further changes.
 */
#include "game/ui/menus/menu_scenes.h"

#include "engine/core/scene_registry.h"
#include "engine/os/os.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/state/bus/haptics.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/chair_select.h"
#include "game/ui/menus/char_select.h"
#include "game/ui/menus/title.h"
#include "game/ui/menus/track_select.h"

namespace game {

void register_menu_scenes() {
  eng::scenes().add("UI/Title", [] { return make_Title(); });
  eng::scenes().add("UI/Char_select", [] { return make_Char_select(); });
  eng::scenes().add("UI/Track_select", [] { return make_Track_select(); });
  eng::scenes().add("UI/Chair_select", [] { return make_Chair_select(); });
}

void menu_tick(int player) {
  Stats_Signals* s = stats();
  // Only a stored 1 lets the tick through; any other value keeps it silent.
  if (!s || s->setting_int(save_keys::kVibrations) != 1) return;
  // The last argument is 1 for player 2 and 0 for any other number.
  s->bus.haptics.vibrate.emit(player, 3, player == 2 ? 1 : 0);
}

void toggle_fullscreen_setting() {
  eng::Os& os = eng::os();
  // The new mode comes from the window's real state, not from the stored setting, so the two agree
  // again after a flip even if they had drifted apart.
  const bool now = !os.is_fullscreen();
  os.set_fullscreen(now);
  if (Stats_Signals* s = stats())
    s->set_setting(save_keys::kFullscreen, eng::Value(int64_t(now ? 1 : 0)));
}

std::string background_picture(int index) {
  // An index out of range falls back to 25: both -1 and 51 give background25.png, while 50 is
  // still taken as it is.
  if (index < 0 || index > 50) index = 25;
  return "UI/Backgrounds/background" + std::to_string(index) + ".png";
}

eng::ui::Button* add_button(eng::Node* parent, std::string name, eng::Rect2 r, std::string text,
                            std::string font) {
  auto* b = parent->add<eng::ui::Button>(std::move(name), std::move(text));
  b->set_rect(r);
  b->font = std::move(font);
  return b;
}

eng::ui::Button* add_icon_button(eng::Node* parent, std::string name, eng::Rect2 r,
                                 std::string_view picture) {
  auto* b = parent->add<eng::ui::Button>(std::move(name));
  b->set_rect(r);
  b->flat = true;
  b->set_icon(picture);
  return b;
}

eng::ui::Label* add_label(eng::Node* parent, std::string name, eng::Rect2 r, std::string text,
                          std::string font) {
  auto* l = parent->add<eng::ui::Label>(std::move(name), std::move(text));
  l->set_rect(r);
  l->font = std::move(font);
  l->outline = true;
  // Lets the mouse through, so a label lying over a control does not take its clicks.
  l->mouse_filter = eng::ui::MouseFilter::Ignore;
  return l;
}

eng::ui::TextureRect* add_picture(eng::Node* parent, std::string name, eng::Rect2 r,
                                  std::string_view picture) {
  auto* t = parent->add<eng::ui::TextureRect>(std::move(name));
  t->set_rect(r);
  t->set_texture(picture);
  t->mouse_filter = eng::ui::MouseFilter::Ignore;
  return t;
}

}  // namespace game
