#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/input/input_event.h"

namespace game {

// Watches every key press on its screen, also those typed into a text field, and reports the
// first of its codes that the last typed characters end with. What a code does is the screen's
// business.
class CheatCodeDetector : public eng::Node {
 public:
  static constexpr size_t MAX_LENGTH = 32;

  explicit CheatCodeDetector(std::vector<std::string> codes = {},
                             std::string name = "CheatCodeDetector");

  // Tried in this order; the first that matches wins.
  std::vector<std::string> codes;
  std::string _previous_keypresses;

  eng::Signal<const std::string&> cheat_detected;

  // One raw key event; the screen's key observer calls it.
  void key_event(const eng::KeyEvent& event);

  void _ready() override;
};

// The character a key adds to the buffer (letters always in lower case), or nothing for keys
// that codes are not made of.
std::optional<char> code_key_char(eng::Key key);

}  // namespace game
