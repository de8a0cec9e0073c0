#pragma once

#include "engine/math/color.h"

namespace eng::ui {
class Panel;
class CheckButton;
}  // namespace eng::ui

// One look for the panels of every screen: the panel picture (the palette's night blue, framed
// in black and slate, lit along its top edge), opaque, so nothing of the screen behind a panel
// shows through its texts; a dialog over a screen also dims the whole screen behind it evenly.
namespace game::look {

inline constexpr const char* kPanelPicture = "UI/panel.png";
// The palette's black over what a dialog puts out of play.
inline constexpr eng::Color kDim = eng::Color::hex(0x181425, 150);
// Frames and marks that tell a player's turn or choice apart, in the palette's own colours.
inline constexpr eng::Color kPlayer1 = eng::Color::hex(0x0099db);
inline constexpr eng::Color kPlayer2 = eng::Color::hex(0x63c74d);
inline constexpr eng::Color kNeutral = eng::Color::hex(0xc0cbdc);
inline constexpr eng::Color kGold = eng::Color::hex(0xfeae34);
inline constexpr eng::Color kBlack = eng::Color::hex(0x181425);

// A panel drawn with the panel picture.
void style_panel(eng::ui::Panel& panel);
// The same, dimming the screen behind it while it shows.
void style_dialog(eng::ui::Panel& panel);
// Every "on" of the menus is the same tick in the same box.
void style_check(eng::ui::CheckButton& check);
inline constexpr const char* kTickOn = "UI/Checkbox_active.png";
inline constexpr const char* kTickOff = "UI/Checkbox_inactive.png";

}  // namespace game::look
