#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input_event.h"

namespace eng {

class CanvasItem;
class SceneTree;

enum class PauseMode { Inherit, Stop, Process };

// Requests from the operating system that reach every object of the scene, parent first.
enum class OsRequest { GoBack, CloseWindow };

// A node of the scene tree. Nodes own their children. A node enters the tree with its parent;
// start-up (`_ready`) runs once, children before their parent, siblings in order.
class Node {
 public:
  explicit Node(std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- tree ---------------------------------------------------------------------------------
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  size_t child_count() const { return children_.size(); }
  Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  int index_in_parent() const;

  // Adds a child now. If this node is in the tree, the child enters it and starts up.
  Node* add_child(std::unique_ptr<Node> child);
  template <class T, class... A>
  T* add(A&&... args) {
    return static_cast<T*>(add_child(std::make_unique<T>(std::forward<A>(args)...)));
  }
  // Adds a child at the end of the frame (a creature spawned from inside a physics callback).
  void add_child_deferred(std::unique_ptr<Node> child);
  // Detaches a child and hands it back; it leaves the tree first.
  std::unique_ptr<Node> remove_child(Node* child);
  void move_child(Node* child, size_t to_index);

  // Finds a node by a path of names separated by '/', relative to this node ("a/b", "../c").
  // An absolute path starts with "/root/".
  Node* get_node(std::string_view path) const;
  template <class T>
  T* get(std::string_view path) const {
    return dynamic_cast<T*>(get_node(path));
  }
  Node* find_child(std::string_view name, bool recursive = true) const;
  bool is_ancestor_of(const Node* other) const;
  std::string path() const;
  // The node as a canvas item, or nullptr: the transform and visibility walks ask every
  // ancestor, many times a step, and a cast through the type system would cost most of that.
  virtual const CanvasItem* as_canvas_item() const { return nullptr; }

  SceneTree* tree() const { return tree_; }
  bool is_inside_tree() const { return tree_ != nullptr; }
  bool is_ready() const { return ready_; }

  // Frees the node at the end of the frame; until then it is alive and still hears messages.
  void queue_free();
  bool is_queued_for_deletion() const { return queued_free_; }

  const LifeToken& life() const { return life_; }
  LifeWatch watch() const { return life_; }

  // --- processing ---------------------------------------------------------------------------
  PauseMode pause_mode = PauseMode::Inherit;
  // Whether callbacks, timers and input reach this node given the tree's pause state.
  bool can_process() const;

  // --- callbacks ----------------------------------------------------------------------------
  virtual void _enter_tree() {}
  virtual void _ready() {}
  virtual void _exit_tree() {}
  // A node that does not override these is left out of the passes after its first call, so
  // the thousands of nodes of a level that never step cost nothing per frame.
  virtual void _process(double delta);
  virtual void _physics_process(double delta);
  // Raw input, children before parents; tree()->set_input_as_handled() stops it.
  virtual void _input(const InputEvent& /*event*/) {}
  // Back and window-close requests, parents before children.
  virtual void _os_request(OsRequest /*request*/) {}

 protected:
  // Destroys the children, last first. A subclass whose children may still use its own parts
  // while they go calls it from its destructor.
  void destroy_children();

 private:
  friend class SceneTree;
  void propagate_enter(SceneTree* tree);
  void propagate_ready();
  void propagate_exit();
  bool effective_process_in_pause() const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  SceneTree* tree_ = nullptr;
  bool ready_ = false;
  bool queued_free_ = false;
  bool no_process_ = false;
  bool no_physics_process_ = false;
  LifeToken life_ = make_life_token();
};

// Walks the subtree in tree order (pre-order), calling fn(Node*).
template <class Fn>
void for_each_in_tree(Node* n, Fn&& fn) {
  fn(n);
  for (size_t i = 0; i < n->child_count(); ++i)
    for_each_in_tree(n->child(i), fn);
}

}  // namespace eng
