#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/math/rect2.h"

namespace eng {
class Node;
namespace ui {
class Button;
class Label;
class TextureRect;
}  // namespace ui
}  // namespace eng

namespace game {

// Registers UI/Title, UI/Char_select, UI/Track_select and UI/Chair_select. Called by the
// start-up before the first scene starts; calling it again registers the same again.
void register_menu_scenes();

// --- what the title and the three select screens share ----------------------------------------

// The short menu tick for `player` (1 or 2), unless the player turned vibration off.
void menu_tick(int player);

// Flips the window between fullscreen and windowed and records the new mode in `Fullscreen`
// (memory only; the caller decides whether to write the file).
void toggle_fullscreen_setting();

// Background pool entry `index` (0 to 50, the title's layout) as a picture name.
std::string background_picture(int index);

// Small builders so the screens read as their layouts.
eng::ui::Button* add_button(eng::Node* parent, std::string name, eng::Rect2 r,
                            std::string text = {}, std::string font = {});
eng::ui::Button* add_icon_button(eng::Node* parent, std::string name, eng::Rect2 r,
                                 std::string_view picture);
eng::ui::Label* add_label(eng::Node* parent, std::string name, eng::Rect2 r, std::string text = {},
                          std::string font = "default");
eng::ui::TextureRect* add_picture(eng::Node* parent, std::string name, eng::Rect2 r,
                                  std::string_view picture);

// Longest name a player can type, in characters.
inline constexpr size_t kMaxNameLength = 12;

}  // namespace game
