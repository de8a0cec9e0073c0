#pragma once

// A control table of the kind a game hands the engine: the menu actions that the engine's
// controls read (ui_accept, ui_cancel, ui_up …) on keys, any joypad's buttons and stick, two
// players' steering and use keys, and a window chord with Alt.

#include <vector>

#include "engine/input/action_table.h"

namespace eng::test {

inline const std::vector<ActionRow>& test_controls() {
  constexpr double kSteer = 0.25;
  constexpr double kMenu = 0.5;  // a menu cursor needs a firm push
  auto pad = [](JoyButton b) { return JoyButtonBinding{b, kAnySlot}; };
  auto stick = [](JoyAxis a, int direction) { return JoyAxisBinding{a, direction, kAnySlot}; };
  static const std::vector<ActionRow> table = {
      {"up_1", kSteer, {KeyBinding{Key::Up}}},
      {"down_1", kSteer, {KeyBinding{Key::Down}}},
      {"left_1", kSteer, {KeyBinding{Key::Left}}},
      {"right_1", kSteer, {KeyBinding{Key::Right}}},
      {"use_1", kMenu, {KeyBinding{Key::Enter}}},
      {"up_2", kSteer, {KeyBinding{Key::W}}},
      {"use_2", kMenu, {KeyBinding{Key::Space}}},
      {"fullscreen", kMenu, {KeyBinding{Key::F11}, KeyBinding{Key::Enter, kModAlt}}},
      {"ui_cancel", kMenu, {KeyBinding{Key::Escape}, pad(JoyButton::Start)}},
      {"ui_accept",
       kMenu,
       {KeyBinding{Key::Enter}, KeyBinding{Key::KpEnter}, KeyBinding{Key::Space},
        pad(JoyButton::A)}},
      {"ui_up", kMenu, {KeyBinding{Key::Up}, pad(JoyButton::DpadUp), stick(JoyAxis::LeftY, -1)}},
      {"ui_down",
       kMenu,
       {KeyBinding{Key::Down}, pad(JoyButton::DpadDown), stick(JoyAxis::LeftY, 1)}},
      {"ui_left",
       kMenu,
       {KeyBinding{Key::Left}, pad(JoyButton::DpadLeft), stick(JoyAxis::LeftX, -1)}},
      {"ui_right",
       kMenu,
       {KeyBinding{Key::Right}, pad(JoyButton::DpadRight), stick(JoyAxis::LeftX, 1)}},
  };
  return table;
}

inline void load_test_controls(InputMap& map) {
  load_actions(map, test_controls());
}

}  // namespace eng::test
