/*
 * Shows an error message on a screen of its own with a single button. The constructor shortens the
 * message and lays out the widgets, and _ready fills in the texts and gives the button the focus.
 * The button, the input handler and the first of the two system request callbacks share
 * _on_Back_pressed, while the second callback goes to the title.
 */
#include "game/ui/menus/level_refused.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/level/level_builder.h"
#include "game/ui/menus/menu_scenes.h"
#include "game/ui/menus/select_screen.h"

namespace game {

namespace {

// The loader names maps by their full path; on screen the part inside the data folder says
// the same in a third of the width.
std::string without_data_dir(std::string message) {
  const std::string dir = level_data_dir() + "/";
  // The search goes on from the place of the cut, so every occurrence is removed: with dir
  // "data/", "data/a and data/b" becomes "a and b". As dir holds at least the slash, each pass
  // shortens the message and the loop ends.
  for (size_t at = message.find(dir); at != std::string::npos; at = message.find(dir, at))
    message.erase(at, dir.size());
  return message;
}

}  // namespace

LevelRefused::LevelRefused(std::string message)
    : eng::Node("LevelRefused"), message_(without_data_dir(std::move(message))) {
  eng::Node* L = add<eng::CanvasLayer>("CanvasLayer");
  add_picture(L, "Background", {{0, 0}, {320, 180}}, background_picture(25));
  auto* panel = L->add<eng::ui::Panel>("Panel");
  panel->set_rect({{8, 8}, {304, 146}});
  panel->mouse_filter = eng::ui::MouseFilter::Ignore;
  Heading = add_label(L, "Heading", {{16, 14}, {288, 14}});
  Message = add_label(L, "Message", {{16, 34}, {288, 112}});
  Message->autowrap = true;
  Back = add_button(L, "Back", {{8, 162}, {66, 14}});
  Back->pressed.connect(this, [this] { _on_Back_pressed(); });
}

std::unique_ptr<LevelRefused> make_level_refused(std::string message) {
  return std::make_unique<LevelRefused>(std::move(message));
}

void LevelRefused::_ready() {
  Heading->set_text(eng::tr("LEVEL_REFUSED"));
  Message->set_text(message_);
  Back->text = eng::tr("BACK");
  Back->grab_focus();
}

void LevelRefused::_on_Back_pressed() {
  menu_tick(1);
  // Outside a scene tree the press gives the tick and nothing more.
  if (tree()) tree()->change_scene("UI/Track_select");
}

void LevelRefused::_input(const eng::InputEvent& event) {
  select_screen_input(*this, event, [this] { _on_Back_pressed(); });
}

void LevelRefused::_os_request(eng::OsRequest request) {
  select_screen_os_request(
      request, [this] { _on_Back_pressed(); }, [this] { go_to_title(*this); });
}

}  // namespace game
