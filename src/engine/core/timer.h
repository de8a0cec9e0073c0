#pragma once

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

// Counts down in the frame step, between physics steps; at most one timeout per frame.
class Timer : public Node {
 public:
  explicit Timer(std::string name = "Timer", double wait_time = 1.0, bool one_shot = false,
                 bool autostart = false);
  ~Timer() override;

  double wait_time = 1.0;
  bool one_shot = false;
  bool autostart = false;
  // Keeps the time left; separate from stopped.
  bool paused = false;

  // Starts from the full wait time; start(t) also makes t the wait time of later starts.
  void start(double t = -1.0);
  void stop();
  bool is_stopped() const { return !running_; }
  double time_left() const { return running_ ? left_ : 0.0; }

  Signal<> timeout;

  void _enter_tree() override;
  void _ready() override;
  void _exit_tree() override;

 private:
  friend class SceneTree;
  void tick(double dt);

  bool running_ = false;
  double left_ = 0.0;
};

}  // namespace eng
