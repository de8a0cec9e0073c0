/*
 * Builds the table of default bindings, loads it into an input map, and moves two of player 2's
 * steering keys between W/A and Z/Q. Loading replaces the bindings of actions that already exist,
 * so a remap has to come after it: loading again puts W and A back. The choice of layout from a
 * language code is a step of its own, so a caller can also pass a layout it got some other way.
 */
#include "game/app/controls.h"

namespace game {

namespace {

using eng::JoyAxis;
using eng::JoyAxisBinding;
using eng::JoyButton;
using eng::JoyButtonBinding;
using eng::kAnySlot;
using eng::Key;
using eng::KeyBinding;
using eng::kModAlt;
using eng::kModNone;
using eng::MouseButton;
using eng::MouseButtonBinding;

// Steering asks for full speed from any push of the stick; its dead zone only keeps a resting
// stick's noise from driving, measured on the whole stick so a slanting push keeps its angle.
constexpr double kStickNoise = 0.1;
constexpr eng::DeadZoneShape kSteer = eng::DeadZoneShape::Radial;
constexpr double kMenuDeadzone = 0.5;  // menus must not drift on a worn stick

KeyBinding key(Key k, uint8_t mods = kModNone) {
  return {k, mods};
}
// `slot` is the joypad the binding listens to: 0 or 1 for a player's own pad, kAnySlot for rows
// that answer to every pad.
JoyButtonBinding button(JoyButton b, int slot) {
  return {b, slot};
}
JoyAxisBinding axis(JoyAxis a, int direction, int slot) {
  return {a, direction, slot};
}

}  // namespace

const std::vector<eng::ActionRow>& default_actions() {
  using JB = JoyButton;
  using JA = JoyAxis;
  // Built at the first call and kept until the program ends, so the returned reference stays good.
  // A row is the action's name, its dead zone, its bindings and, for steering, the dead zone's
  // shape; rows without a shape take the default of ActionRow. On LeftY, -1 is up and 1 is down.
  static const std::vector<eng::ActionRow> table = {
      {"up_1", kStickNoise, {key(Key::Up), button(JB::DpadUp, 0), axis(JA::LeftY, -1, 0)}, kSteer},
      {"down_1",
       kStickNoise,
       {key(Key::Down), button(JB::DpadDown, 0), axis(JA::LeftY, 1, 0)},
       kSteer},
      {"left_1",
       kStickNoise,
       {key(Key::Left), button(JB::DpadLeft, 0), axis(JA::LeftX, -1, 0)},
       kSteer},
      {"right_1",
       kStickNoise,
       {key(Key::Right), button(JB::DpadRight, 0), axis(JA::LeftX, 1, 0)},
       kSteer},
      {"use_1",
       kMenuDeadzone,
       {key(Key::Enter), key(Key::RightCtrl), key(Key::Kp0), button(JB::A, 0)}},

      {"up_2", kStickNoise, {key(Key::W), button(JB::DpadUp, 1), axis(JA::LeftY, -1, 1)}, kSteer},
      {"down_2",
       kStickNoise,
       {key(Key::S), button(JB::DpadDown, 1), axis(JA::LeftY, 1, 1)},
       kSteer},
      {"left_2",
       kStickNoise,
       {key(Key::A), button(JB::DpadLeft, 1), axis(JA::LeftX, -1, 1)},
       kSteer},
      {"right_2",
       kStickNoise,
       {key(Key::D), button(JB::DpadRight, 1), axis(JA::LeftX, 1, 1)},
       kSteer},
      {"use_2", kMenuDeadzone, {key(Key::Space), key(Key::E), button(JB::A, 1)}},

      {"mouse_use", kMenuDeadzone, {MouseButtonBinding{MouseButton::Left}}},
      {"fullscreen",
       kMenuDeadzone,
       {key(Key::F11), key(Key::Enter, kModAlt), key(Key::KpEnter, kModAlt)}},
      {"ui_cancel", kMenuDeadzone, {key(Key::Escape), button(JB::Start, kAnySlot)}},

      {"ui_accept",
       kMenuDeadzone,
       {key(Key::Enter), key(Key::KpEnter), key(Key::Space), button(JB::A, kAnySlot)}},
      {"ui_up",
       kMenuDeadzone,
       {key(Key::Up), button(JB::DpadUp, kAnySlot), axis(JA::LeftY, -1, kAnySlot)}},
      {"ui_down",
       kMenuDeadzone,
       {key(Key::Down), button(JB::DpadDown, kAnySlot), axis(JA::LeftY, 1, kAnySlot)}},
      {"ui_left",
       kMenuDeadzone,
       {key(Key::Left), button(JB::DpadLeft, kAnySlot), axis(JA::LeftX, -1, kAnySlot)}},
      {"ui_right",
       kMenuDeadzone,
       {key(Key::Right), button(JB::DpadRight, kAnySlot), axis(JA::LeftX, 1, kAnySlot)}},
  };
  return table;
}

void load_default_actions(eng::InputMap& map) {
  eng::load_actions(map, default_actions());
}

KeyboardLayout layout_for_language(std::string_view code) {
  // Without a separator find_first_of returns npos and substr keeps the whole code, so "fr" stays
  // "fr"; in "fr_BE" the separator is at 2, which leaves "fr" too. An empty code ends as Qwerty.
  const auto lang = code.substr(0, code.find_first_of("_-."));
  return lang == "fr" ? KeyboardLayout::Azerty : KeyboardLayout::Qwerty;
}

Player2Keys remap_player2_keys(eng::InputMap& map, KeyboardLayout layout) {
  struct Swap {
    std::string_view action;
    Key qwerty;
    Key azerty;
  };
  static constexpr Swap kSwaps[] = {{"up_2", Key::W, Key::Z}, {"left_2", Key::A, Key::Q}};
  const bool azerty = layout == KeyboardLayout::Azerty;
  for (const auto& s : kSwaps) {
    // Takes out the other layout's key before adding this one's, so the action doesn't answer to
    // both. On Azerty "up_2" loses W and gains Z; a later call with Qwerty does the reverse.
    map.erase_binding(s.action, KeyBinding{azerty ? s.qwerty : s.azerty});
    map.add_binding(s.action, KeyBinding{azerty ? s.azerty : s.qwerty});
  }
  // These pairs repeat the keys in kSwaps; change both together, or the prompts will show keys
  // that don't steer.
  return azerty ? Player2Keys{Key::Z, Key::Q} : Player2Keys{Key::W, Key::A};
}

}  // namespace game
