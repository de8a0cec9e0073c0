#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/input_map.h"

namespace game {

// On a select screen for two players the buttons and their focus are player 1's; player 2
// chooses with its own actions (use_2, left_2 …). While this node is in such a screen, the menu
// actions listen to player 1's keys and pad only: player 2's keys (those of its own actions)
// and the second pad press and move nothing of player 1's. The bindings come back when the
// screen goes. With one player it changes nothing.
class SharedFocusKeys : public eng::Node {
 public:
  SharedFocusKeys() : eng::Node("SharedFocusKeys") {}
  void _ready() override;
  void _exit_tree() override;

 private:
  std::vector<std::pair<std::string, std::vector<eng::Binding>>> saved_;
};

}  // namespace game
