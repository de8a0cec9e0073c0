#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/vec2.h"

namespace eng {

// A key as the keyboard layout names it: on a French keyboard the key left of E gives `Z`.
// The platform maps its own key codes to these; anything else arrives as `Unknown`.
// clang-format off
enum class Key : uint16_t {
  Unknown = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Space, Apostrophe, Comma, Minus, Period, Slash, Semicolon, Equals,
  LeftBracket, RightBracket, Backslash, Grave,
  Enter, Escape, Backspace, Tab, Insert, Delete, Home, End, PageUp, PageDown,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftMeta, RightMeta,
  CapsLock, NumLock, ScrollLock, PrintScreen, Pause, Menu,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Kp0, Kp1, Kp2, Kp3, Kp4, Kp5, Kp6, Kp7, Kp8, Kp9,
  KpPeriod, KpDivide, KpMultiply, KpMinus, KpPlus, KpEnter, KpEquals,
  Back,  // the handheld's back button arrives as a key
  Count
};
// clang-format on

// Modifier keys held with a key, as a bit set.
enum KeyMod : uint8_t {
  kModNone = 0,
  kModShift = 1 << 0,
  kModCtrl = 1 << 1,
  kModAlt = 1 << 2,
  kModMeta = 1 << 3,
};

enum class JoyButton : uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

// Sticks give -1..1 (y grows downward, like the screen); triggers give 0..1.
enum class JoyAxis : uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

enum class MouseButton : uint8_t { Left, Right, Middle, WheelUp, WheelDown, Count };

struct KeyEvent {
  Key key = Key::Unknown;  // after the keyboard layout
  uint32_t scancode = 0;   // physical position, the platform's own numbering
  bool pressed = false;
  bool repeat = false;  // automatic repeat of a held key
  uint8_t mods = kModNone;
  char32_t unicode = 0;  // character the press types, 0 if none
};

struct JoypadButtonEvent {
  int slot = 0;  // joypad slot (see JoypadSlots), not the platform's device number
  JoyButton button = JoyButton::A;
  bool pressed = false;
};

struct JoypadAxisEvent {
  int slot = 0;
  JoyAxis axis = JoyAxis::LeftX;
  double value = 0.0;
};

// Positions are in canvas pixels.
struct MouseButtonEvent {
  MouseButton button = MouseButton::Left;
  bool pressed = false;
  Vec2 position;
  bool double_click = false;
};

struct MouseMotionEvent {
  Vec2 position;
  Vec2 relative;
};

struct TouchEvent {
  int64_t finger = 0;
  Vec2 position;
  bool pressed = false;
};

struct TouchDragEvent {
  int64_t finger = 0;
  Vec2 position;
  Vec2 relative;
};

// Committed text from the platform's text input (an input method may compose several keys).
struct TextInputEvent {
  std::string text;  // UTF-8
};

using InputEvent = std::variant<KeyEvent, JoypadButtonEvent, JoypadAxisEvent, MouseButtonEvent,
                                MouseMotionEvent, TouchEvent, TouchDragEvent, TextInputEvent>;

// Stable names ("A", "Enter", "F11", "Kp0" ...) for input scripts, settings and key prompts.
std::string_view key_name(Key key);
std::optional<Key> key_from_name(std::string_view name);

}  // namespace eng
