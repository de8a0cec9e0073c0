/*
 * Translates between keys and their stable names through one table whose index is the enum value,
 * so both directions agree as long as table and enum keep the same order.
 */
#include "engine/input/input_event.h"

#include <array>

namespace eng {

namespace {

// Indexed by Key; keep in the order of the enum.
// clang-format off
constexpr std::array<std::string_view, size_t(Key::Count)> kKeyNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Apostrophe", "Comma", "Minus", "Period", "Slash", "Semicolon", "Equals",
    "LeftBracket", "RightBracket", "Backslash", "Grave",
    "Enter", "Escape", "Backspace", "Tab", "Insert", "Delete", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt", "LeftMeta",
    "RightMeta",
    "CapsLock", "NumLock", "ScrollLock", "PrintScreen", "Pause", "Menu",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Kp0", "Kp1", "Kp2", "Kp3", "Kp4", "Kp5", "Kp6", "Kp7", "Kp8", "Kp9",
    "KpPeriod", "KpDivide", "KpMultiply", "KpMinus", "KpPlus", "KpEnter", "KpEquals",
    "Back",
};
// clang-format on

static_assert(kKeyNames.back() == "Back", "key names out of step with the Key enum");

}  // namespace

// A value past the table, `Key::Count` included, gives "Unknown" instead of reading beyond the
// end.
std::string_view key_name(Key key) {
  const auto i = size_t(key);
  return i < kKeyNames.size() ? kKeyNames[i] : kKeyNames[0];
}

std::optional<Key> key_from_name(std::string_view name) {
  // Starts at 1, so the text "Unknown" gives nullopt just like a name that does not exist. The
  // comparison is exact: "Enter" is found, "enter" is not.
  for (size_t i = 1; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == name) return Key(i);
  }
  return std::nullopt;
}

}  // namespace eng
