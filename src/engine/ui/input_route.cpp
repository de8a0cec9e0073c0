#include "engine/ui/input_route.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/ui/control.h"

namespace eng::ui {

void KeyObservers::add(const Node* owner, Handler fn) {
  if (!owner || !fn) return;
  entries_.push_back({owner, owner->watch(), std::move(fn)});
}

void KeyObservers::notify(const KeyEvent& event) {
  // Snapshot by count: an observer added while notifying hears the next event.
  const size_t n = entries_.size();
  ++depth_;
  for (size_t i = 0; i < n; ++i) {
    const Entry& e = entries_[i];
    if (e.watch.expired() || !e.owner->can_process()) continue;
    const Handler fn = e.fn;  // the entry may move if the handler adds an observer
    fn(event);
  }
  if (--depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.watch.expired(); });
}

size_t KeyObservers::size() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(),
                              [](const Entry& e) { return !e.watch.expired(); }));
}

KeyObservers& key_observers() {
  static KeyObservers o;
  return o;
}

namespace {
bool is_release(const InputEvent& event) {
  if (const auto* k = std::get_if<KeyEvent>(&event)) return !k->pressed;
  if (const auto* b = std::get_if<JoypadButtonEvent>(&event)) return !b->pressed;
  if (const auto* m = std::get_if<MouseButtonEvent>(&event)) return !m->pressed;
  if (const auto* t = std::get_if<TouchEvent>(&event)) return !t->pressed;
  return false;
}
}  // namespace

void deliver_input(SceneTree& tree, const InputEvent& event) {
  note_input_device(event);
  if (const auto* k = std::get_if<KeyEvent>(&event)) key_observers().notify(*k);
  bool taken = false;
  if (!is_release(event)) {
    const Control* owner = Control::focus_owner();
    taken = owner && owner->tree() == &tree && owner->can_process() &&
            owner->is_visible_in_tree() && owner->takes_input(event);
  }
  if (!taken) tree.input().feed(event);
  // A press a menu used is the menu's alone: the game behind it (a race resuming after
  // Continue) never sees it, and sees the key again only when it is pressed anew.
  if (tree.dispatch_input(event) && !taken) tree.input().consume(event);
}

}  // namespace eng::ui
