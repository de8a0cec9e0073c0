#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/physics_stepper.h"
#include "engine/input/input_map.h"

namespace eng {

class Timer;

// The tree of nodes and the main loop. The root holds the global nodes (added before any scene,
// never freed) and the current scene, which change_scene/reload replace whole at frame end.
class SceneTree {
 public:
  static constexpr double kPhysicsDt = 1.0 / 60.0;
  static constexpr int kMaxStepsPerFrame = 8;

  SceneTree();
  ~SceneTree();
  // Removes the scene and then the global nodes, delivering no events; the tree is empty after.
  // Whoever owns services the nodes use (the physics world) calls this before letting them go.
  void shutdown();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  Node* root() const { return root_.get(); }
  // Adds a node that lives for the whole run (the global state node); it starts up at once.
  Node* add_global(std::unique_ptr<Node> node);
  Node* current_scene() const { return current_; }
  // Sets the first scene at once (start-up), without waiting for a frame end.
  void set_initial_scene(std::unique_ptr<Node> scene, std::string name = {});
  // The same by registered name; false for an unknown name.
  bool start_scene(std::string_view name);

  // Requests a scene change by registered name; takes effect at the end of the frame.
  // Returns false (and changes nothing) for an unknown name.
  bool change_scene(std::string_view name);
  void reload_current_scene();
  // Registered name of the current scene; empty for one that stands in for a failed scene.
  const std::string& current_scene_name() const { return current_name_; }

  // A scene that cannot be built at a change or reload (its factory gives nothing) leaves no
  // empty tree behind: the fallback gets the scene's name and gives the scene shown in its
  // place. Without a fallback, or when it gives nothing too, no scene is current.
  using SceneFallback = std::function<std::unique_ptr<Node>(const std::string& failed_scene)>;
  void set_scene_fallback(SceneFallback fallback) { scene_fallback_ = std::move(fallback); }

  // --- main loop ----------------------------------------------------------------------------
  // Virtual clock: one physics step per frame and a frame dt of 1/60 whatever real time says
  // (headless and scripted runs, so they repeat exactly).
  void set_virtual_clock(bool on) { virtual_clock_ = on; }
  bool virtual_clock() const { return virtual_clock_; }
  // One frame: process → physics steps → timers and waits → draw(fn) → end of frame.
  void frame(double real_dt, const std::function<void()>& draw = {});
  uint64_t frames_drawn() const { return frame_count_; }
  uint64_t physics_steps() const { return step_count_; }
  // Steps this frame has run so far (0 during process).
  int steps_this_frame() const { return steps_this_frame_; }
  double frame_delta() const { return frame_dt_; }

  void set_paused(bool p) { paused_ = p; }
  bool paused() const { return paused_; }

  // The input map of the run: fed by the platform, its per-step latches consumed after each
  // physics step and its per-frame ones at the end of the frame.
  InputMap& input() { return input_; }
  const InputMap& input() const { return input_; }

  void set_physics(PhysicsStepper* stepper) { physics_ = stepper; }
  PhysicsStepper* physics() const { return physics_; }
  void add_loop_listener(LoopListener* l) { listeners_.push_back(l); }

  // Raw input: children before parents, stops when handled; none to paused nodes. Returns
  // whether a node marked it handled.
  bool dispatch_input(const InputEvent& event);
  void set_input_as_handled() { input_handled_ = true; }
  bool is_input_handled() const { return input_handled_; }
  // OS requests reach every object, parents before children.
  void dispatch_os_request(OsRequest request);

  // --- deferred work ------------------------------------------------------------------------
  // Runs fn after the current physics step (or at frame end), if `owner` is still alive.
  void call_deferred(const Node* owner, std::function<void()> fn);
  // One-shot wait that also runs during pause and does nothing if `owner` died first.
  void wait(double seconds, const Node* owner, std::function<void()> fn);
  size_t pending_waits() const { return waits_.size(); }

  // Quits the main loop after this frame.
  void quit(int code = 0) {
    quit_requested_ = true;
    exit_code_ = code;
  }
  bool quit_requested() const { return quit_requested_; }
  int exit_code() const { return exit_code_; }

 private:
  friend class Node;
  friend class Timer;
  void structure_changed() { order_dirty_ = true; }
  void queue_free(Node* n);
  void add_deferred_child(Node* parent, std::unique_ptr<Node> child);
  void register_timer(Timer* t);
  void unregister_timer(Timer* t);

  void rebuild_order();
  void process_pass(double dt);
  void physics_pass(double dt);
  void timers_and_waits(double dt);
  void flush_deferred_calls();
  void end_of_frame();
  void swap_scene();

  struct Entry {
    Node* node;
    LifeWatch watch;
  };
  bool still_there(const Entry& e) const;
  struct Deferred {
    LifeWatch watch;
    bool owned;
    std::function<void()> fn;
  };
  struct Wait {
    double left;
    LifeWatch watch;
    bool owned;
    std::function<void()> fn;
  };
  struct PendingChild {
    LifeWatch parent_watch;
    Node* parent;
    std::unique_ptr<Node> child;
  };

  std::unique_ptr<Node> root_;
  Node* current_ = nullptr;
  std::string current_name_;
  std::string pending_scene_;
  bool pending_reload_ = false;
  SceneFallback scene_fallback_;

  // Tree order of the nodes that take part in each pass.
  std::vector<Entry> process_order_;
  std::vector<Entry> physics_order_;
  bool order_dirty_ = true;
  std::vector<Timer*> timers_;
  std::vector<Deferred> deferred_;
  std::vector<Wait> waits_;
  std::vector<Entry> frees_;
  std::vector<PendingChild> pending_children_;

  InputMap input_;
  PhysicsStepper* physics_ = nullptr;
  std::vector<LoopListener*> listeners_;
  bool virtual_clock_ = false;
  bool paused_ = false;
  double accumulator_ = 0.0;
  double frame_dt_ = kPhysicsDt;
  uint64_t frame_count_ = 0;
  uint64_t step_count_ = 0;
  int steps_this_frame_ = 0;
  bool input_handled_ = false;
  bool quit_requested_ = false;
  int exit_code_ = 0;
};

}  // namespace eng
