#include "engine/core/scene_tree.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene_registry.h"
#include "engine/core/timer.h"

namespace eng {

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
  root_->tree_ = this;
  root_->ready_ = true;
}

SceneTree::~SceneTree() {
  shutdown();
}

void SceneTree::shutdown() {
  // Tear down without events: the scene first, then the globals, each leaving the tree.
  if (physics_) physics_->set_teardown(true);
  if (current_) root_->remove_child(current_);
  current_ = nullptr;
  while (root_->child_count() > 0)
    root_->remove_child(root_->child(root_->child_count() - 1));
  if (physics_) physics_->set_teardown(false);
}

Node* SceneTree::add_global(std::unique_ptr<Node> node) {
  Node* n = root_->add_child(std::move(node));
  // Globals stand before the current scene so they process and hear input first.
  if (current_) root_->move_child(current_, root_->child_count() - 1);
  return n;
}

void SceneTree::set_initial_scene(std::unique_ptr<Node> scene, std::string name) {
  if (current_) {
    if (physics_) physics_->set_teardown(true);
    root_->remove_child(current_);
    if (physics_) physics_->set_teardown(false);
  }
  current_name_ = std::move(name);
  current_ = scene ? root_->add_child(std::move(scene)) : nullptr;
}

bool SceneTree::start_scene(std::string_view name) {
  const std::string full = scenes().resolve(name);
  if (full.empty()) return false;
  auto scene = scenes().instantiate(full);
  if (!scene) return false;
  set_initial_scene(std::move(scene), full);
  return true;
}

bool SceneTree::change_scene(std::string_view name) {
  const std::string full = scenes().resolve(name);
  if (full.empty()) return false;
  pending_scene_ = full;
  pending_reload_ = false;
  return true;
}

void SceneTree::reload_current_scene() {
  if (current_name_.empty()) return;
  pending_scene_ = current_name_;
  pending_reload_ = true;
}

void SceneTree::queue_free(Node* n) {
  frees_.push_back({n, n->watch()});
}

void SceneTree::add_deferred_child(Node* parent, std::unique_ptr<Node> child) {
  pending_children_.push_back({parent->watch(), parent, std::move(child)});
}

void SceneTree::register_timer(Timer* t) {
  timers_.push_back(t);
}

void SceneTree::unregister_timer(Timer* t) {
  auto it = std::find(timers_.begin(), timers_.end(), t);
  if (it != timers_.end()) *it = nullptr;  // compacted after the timer pass
}

void SceneTree::call_deferred(const Node* owner, std::function<void()> fn) {
  deferred_.push_back({owner ? owner->watch() : LifeWatch(), owner != nullptr, std::move(fn)});
}

void SceneTree::wait(double seconds, const Node* owner, std::function<void()> fn) {
  waits_.push_back(
      {seconds, owner ? owner->watch() : LifeWatch(), owner != nullptr, std::move(fn)});
}

void SceneTree::rebuild_order() {
  process_order_.clear();
  physics_order_.clear();
  for_each_in_tree(root_.get(), [this](Node* n) {
    if (!n->no_process_) process_order_.push_back({n, n->watch()});
    if (!n->no_physics_process_) physics_order_.push_back({n, n->watch()});
  });
  order_dirty_ = false;
}

// Whether the entry's node is still alive and inside the tree: while the tree's structure has not
// changed since the order was built, every node in it is (a node is only ever freed or taken out
// through its parent, which marks the structure changed), so the life token is not asked. Inside
// an unpaused tree every node can process.
bool SceneTree::still_there(const Entry& e) const {
  return !order_dirty_ || (!e.watch.expired() && e.node->is_inside_tree());
}

void SceneTree::process_pass(double dt) {
  if (order_dirty_) rebuild_order();
  const size_t n = process_order_.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry& e = process_order_[i];
    if (!still_there(e) || (paused_ && !e.node->can_process())) continue;
    e.node->_process(dt);
  }
}

void SceneTree::physics_pass(double dt) {
  if (order_dirty_) rebuild_order();
  const size_t n = physics_order_.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry& e = physics_order_[i];
    if (!still_there(e) || (paused_ && !e.node->can_process())) continue;
    e.node->_physics_process(dt);
  }
}

void SceneTree::timers_and_waits(double dt) {
  for (size_t i = 0; i < timers_.size(); ++i)
    if (timers_[i]) timers_[i]->tick(dt);
  std::erase(timers_, nullptr);

  // Waits run during pause too; ones added by a firing wait start counting next frame.
  const size_t n = waits_.size();
  std::vector<Wait> due;
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    Wait& w = waits_[i];
    w.left -= dt;
    if (w.left <= 1e-9) {
      due.push_back(std::move(w));
    } else {
      if (kept != i) waits_[kept] = std::move(w);  // never move onto itself
      ++kept;
    }
  }
  waits_.erase(waits_.begin() + long(kept), waits_.begin() + long(n));
  for (Wait& w : due) {
    if (w.owned && w.watch.expired()) continue;
    w.fn();
  }
}

void SceneTree::flush_deferred_calls() {
  // Calls queued by deferred calls run in the same flush.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    Deferred d = std::move(deferred_[i]);
    if (d.owned && d.watch.expired()) continue;
    d.fn();
  }
  deferred_.clear();
  for (size_t i = 0; i < pending_children_.size(); ++i) {
    PendingChild p = std::move(pending_children_[i]);
    if (p.parent_watch.expired()) continue;
    p.parent->add_child(std::move(p.child));
  }
  pending_children_.clear();
}

namespace {
// Children before parents, last child first (the topmost control sees a click first).
bool deliver_input(Node* n, const InputEvent& ev, SceneTree& tree) {
  for (size_t i = n->child_count(); i-- > 0;) {
    if (i >= n->child_count()) continue;
    if (deliver_input(n->child(i), ev, tree)) return true;
  }
  if (n->is_inside_tree() && !n->is_queued_for_deletion() && n->can_process()) n->_input(ev);
  return tree.is_input_handled();
}

// Like the operating system's own notifications, these reach paused objects too.
void deliver_os(Node* n, OsRequest r) {
  n->_os_request(r);
  for (size_t i = 0; i < n->child_count(); ++i)
    deliver_os(n->child(i), r);
}
}  // namespace

bool SceneTree::dispatch_input(const InputEvent& event) {
  input_handled_ = false;
  const bool handled = deliver_input(root_.get(), event, *this);
  input_handled_ = false;
  return handled;
}

void SceneTree::dispatch_os_request(OsRequest request) {
  deliver_os(root_.get(), request);
}

void SceneTree::frame(double real_dt, const std::function<void()>& draw) {
  frame_dt_ = virtual_clock_ ? kPhysicsDt : real_dt;
  steps_this_frame_ = 0;

  process_pass(frame_dt_);

  int steps = 1;
  if (!virtual_clock_) {
    accumulator_ += real_dt;
    steps = int(accumulator_ / kPhysicsDt);
    accumulator_ -= steps * kPhysicsDt;
    if (steps > kMaxStepsPerFrame) {
      steps = kMaxStepsPerFrame;
      accumulator_ = 0.0;  // too slow to catch up: drop the backlog rather than spiral
    }
  }
  for (int s = 0; s < steps; ++s) {
    if (physics_) physics_->deliver_events();
    physics_pass(kPhysicsDt);
    input_.end_physics_step();
    for (LoopListener* l : listeners_)
      l->after_physics_step();
    flush_deferred_calls();
    if (physics_) {
      physics_->flush_deferred();
      physics_->compute_overlaps();
    }
    ++step_count_;
    ++steps_this_frame_;
  }

  timers_and_waits(frame_dt_);
  if (draw) draw();
  end_of_frame();
  ++frame_count_;
}

void SceneTree::end_of_frame() {
  flush_deferred_calls();
  if (physics_) physics_->flush_deferred();
  for (size_t i = 0; i < frees_.size(); ++i) {
    const Entry e = frees_[i];
    if (e.watch.expired()) continue;
    Node* n = e.node;
    if (n == current_) current_ = nullptr;
    if (Node* p = n->parent()) {
      p->remove_child(n);  // leaves the tree (areas report it) and is destroyed here
    }
  }
  frees_.clear();
  input_.end_frame();
  for (LoopListener* l : listeners_)
    l->end_frame();
  if (!pending_scene_.empty()) swap_scene();
}

void SceneTree::swap_scene() {
  const std::string name = std::move(pending_scene_);
  pending_scene_.clear();
  pending_reload_ = false;
  if (current_) {
    if (physics_) physics_->set_teardown(true);
    root_->remove_child(current_);  // destroyed whole: nothing of it hears anything again
    if (physics_) physics_->set_teardown(false);
    current_ = nullptr;
  }
  // Deferred work of the old scene dies with it.
  deferred_.erase(std::remove_if(deferred_.begin(), deferred_.end(),
                                 [](const Deferred& d) { return d.owned && d.watch.expired(); }),
                  deferred_.end());
  current_name_.clear();
  auto scene = scenes().instantiate(name);
  if (scene) {
    current_name_ = name;
  } else if (scene_fallback_) {
    scene = scene_fallback_(name);
  }
  if (!scene) {
    std::fprintf(stderr, "swivel: scene '%s' could not be built\n", name.c_str());
    return;
  }
  current_ = root_->add_child(std::move(scene));
}

}  // namespace eng
