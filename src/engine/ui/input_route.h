#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/input_event.h"

namespace eng {
class SceneTree;
}  // namespace eng

namespace eng::ui {

// Watchers of raw key events (the typed-code detector). They hear every key event before any
// control or action does, also while a text field has the focus and takes the key.
class KeyObservers {
 public:
  using Handler = std::function<void(const KeyEvent&)>;

  // The handler lives as long as `owner`; like input, it is not called while the owner is out
  // of the tree or paused.
  void add(const Node* owner, Handler fn);
  void notify(const KeyEvent& event);
  // Observers whose owner is still alive.
  size_t size() const;

 private:
  struct Entry {
    const Node* owner;
    LifeWatch watch;
    Handler fn;
  };
  std::vector<Entry> entries_;
  int depth_ = 0;
};

KeyObservers& key_observers();

// Delivers one raw event in the order the menus need: the key observers, then the input map's
// actions (unless the focused control takes the event, e.g. a letter typed into a text field),
// then the objects of the tree, children first. A press that an object marks handled is taken
// back from the map (InputMap::consume). The platform and input scripts hand each event here
// instead of feeding the map and the tree themselves. Releases always reach the map, so no
// action stays held.
void deliver_input(SceneTree& tree, const InputEvent& event);

}  // namespace eng::ui
