/*
 * Owns the child lists and carries nodes through enter, ready and exit. Adding below a node that
 * is in a tree sends enter through the whole new subtree and then ready; removal sends exit while
 * the parent link still stands. Adding, removing or moving inside a tree also marks the tree's
 * pass order stale. Deferred adds and frees are handed to the tree, which carries them out later.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/scene_tree.h"

namespace eng {

Node::Node(std::string name) : name_(std::move(name)) {}

// Subclass parts are already gone here. If a subclass destructor called destroy_children, this
// second call finds an empty list.
Node::~Node() {
  destroy_children();
}

void Node::destroy_children() {
  // Children go first so that a child's exit handlers still see a live parent.
  while (!children_.empty())
    children_.pop_back();
}

int Node::index_in_parent() const {
  if (!parent_) return -1;
  const auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return int(i);
  return -1;
}

Node* Node::add_child(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  assert(child->parent_ == nullptr);
  Node* c = child.get();
  c->parent_ = this;
  children_.push_back(std::move(child));
  if (tree_) {
    // Marked before the callbacks run, so a pass in progress starts checking that its remaining
    // entries are still alive.
    tree_->structure_changed();
    // The whole subtree enters before the first _ready, so a _ready can rely on its descendants
    // being in the tree.
    c->propagate_enter(tree_);
    c->propagate_ready();
  }
  return c;
}

void Node::add_child_deferred(std::unique_ptr<Node> child) {
  if (tree_) {
    tree_->add_deferred_child(this, std::move(child));
  } else {
    add_child(std::move(child));
  }
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() != child) continue;
    // Exit runs before the unlinking, so handlers can still reach the parent and the tree.
    if (child->tree_) child->propagate_exit();
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    if (tree_) tree_->structure_changed();
    return out;
  }
  return nullptr;
}

void Node::move_child(Node* child, size_t to_index) {
  const int from = child->index_in_parent();
  if (from < 0 || child->parent_ != this) return;
  // The index counts positions after the removal: in [a, b, c], moving a to 2 or beyond gives [b,
  // c, a].
  to_index = std::min(to_index, children_.size() - 1);
  auto owned = std::move(children_[size_t(from)]);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + long(to_index), std::move(owned));
  if (tree_) tree_->structure_changed();
}

// Returns this node for an empty path and null once a step finds nothing. Among siblings of the
// same name the first wins.
Node* Node::get_node(std::string_view path) const {
  const Node* cur = this;
  if (path.starts_with("/root")) {
    // The topmost ancestor stands for the root whatever its name, so this also works in a detached
    // subtree.
    while (cur->parent_)
      cur = cur->parent_;
    path.remove_prefix(5);
    if (!path.empty() && path[0] == '/') path.remove_prefix(1);
  }
  while (!path.empty() && cur) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Doubled and trailing slashes are skipped: "a//b/" finds the same node as "a/b".
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      cur = cur->parent_;
      continue;
    }
    const Node* next = nullptr;
    for (const auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return const_cast<Node*>(cur);
}

// Checks all direct children before descending, so a direct child beats a deeper node of the same
// name.
Node* Node::find_child(std::string_view name, bool recursive) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  if (recursive)
    for (const auto& c : children_)
      if (Node* f = c->find_child(name, true)) return f;
  return nullptr;
}

bool Node::is_ancestor_of(const Node* other) const {
  for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

std::string Node::path() const {
  if (!parent_) return "/" + name_;
  return parent_->path() + "/" + name_;
}

// Reaching this base version flags the node, and the next rebuild leaves it out. An override that
// calls it drops its own node too.
void Node::_process(double /*delta*/) {
  no_process_ = true;
  if (tree_) tree_->structure_changed();
}

void Node::_physics_process(double /*delta*/) {
  no_physics_process_ = true;
  if (tree_) tree_->structure_changed();
}

void Node::queue_free() {
  if (queued_free_) return;
  queued_free_ = true;
  if (tree_) {
    tree_->queue_free(this);
  }
}

// The nearest setting other than Inherit decides; if there is none up to the root, the node stops
// during pause.
bool Node::effective_process_in_pause() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->pause_mode == PauseMode::Process) return true;
    if (n->pause_mode == PauseMode::Stop) return false;
  }
  return false;
}

bool Node::can_process() const {
  if (!tree_) return false;
  if (!tree_->paused()) return true;
  return effective_process_in_pause();
}

void Node::propagate_enter(SceneTree* tree) {
  if (tree_ == tree) return;  // a child that _enter_tree added has already entered
  // Set before the callback so that _enter_tree can use tree().
  tree_ = tree;
  _enter_tree();
  // Index loop: _enter_tree may add children.
  for (size_t i = 0; i < children_.size(); ++i)
    children_[i]->propagate_enter(tree);
}

void Node::propagate_ready() {
  for (size_t i = 0; i < children_.size(); ++i)
    children_[i]->propagate_ready();
  // The flag outlives an exit: a node removed and added again enters again but gets no second
  // _ready.
  if (!ready_) {
    ready_ = true;
    _ready();
  }
}

// Mirrors entering: last child first, the node itself after its children, and tree_ cleared only
// once _exit_tree has used it.
void Node::propagate_exit() {
  for (size_t i = children_.size(); i-- > 0;)
    children_[i]->propagate_exit();
  _exit_tree();
  tree_ = nullptr;
}

}  // namespace eng
