/*
 * Matches typed characters against a list of codes. Once _ready has registered key_event as a key
 * observer, each fresh press passes through code_key_char into a rolling buffer whose end is
 * compared with every code in turn. Releases, repeats and keys without a character leave the
 * buffer as it is.
 */
#include "game/ui/menus/cheat_code_detector.h"

#include "engine/ui/input_route.h"

namespace game {

using eng::Key;

std::optional<char> code_key_char(Key key) {
  if (key >= Key::A && key <= Key::Z) return char('a' + (int(key) - int(Key::A)));
  if (key >= Key::Num0 && key <= Key::Num9) return char('0' + (int(key) - int(Key::Num0)));
  switch (key) {
    case Key::Space:
      return ' ';
    case Key::Apostrophe:
      return '\'';
    case Key::Comma:
      return ',';
    case Key::Minus:
      return '-';
    case Key::Period:
      return '.';
    case Key::Slash:
      return '/';
    case Key::Semicolon:
      return ';';
    case Key::Equals:
      return '=';
    case Key::LeftBracket:
      return '[';
    case Key::RightBracket:
      return ']';
    case Key::Backslash:
      return '\\';
    case Key::Grave:
      return '`';
    default:
      return std::nullopt;
  }
}

CheatCodeDetector::CheatCodeDetector(std::vector<std::string> c, std::string name)
    : eng::Node(std::move(name)), codes(std::move(c)) {}

void CheatCodeDetector::_ready() {
  eng::ui::key_observers().add(this, [this](const eng::KeyEvent& e) { key_event(e); });
}

void CheatCodeDetector::key_event(const eng::KeyEvent& event) {
  if (!event.pressed || event.repeat) return;
  const auto c = code_key_char(event.key);
  if (!c) return;
  _previous_keypresses.push_back(*c);
  // Only the oldest characters go, so a code longer than MAX_LENGTH (32) can never match.
  if (_previous_keypresses.size() > MAX_LENGTH)
    _previous_keypresses.erase(0, _previous_keypresses.size() - MAX_LENGTH);
  for (const std::string& code : codes) {
    if (code.empty() || !_previous_keypresses.ends_with(code)) continue;
    // Emptied before the signal, so no keystroke counts for two matches: after "abc" is found, a
    // code "bcd" needs its b and c typed again.
    _previous_keypresses.clear();
    const std::string found = code;  // the handler may change the list
    cheat_detected.emit(found);
    return;
  }
}

}  // namespace game
