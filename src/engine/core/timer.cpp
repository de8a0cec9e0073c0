/*
 * Counts down only while its node is in the tree, which it registers with on entering and leaves
 * on exit; a running timer that reaches zero emits `timeout`.
 */
#include "engine/core/timer.h"

#include "engine/core/scene_tree.h"

namespace eng {

Timer::Timer(std::string name, double wait, bool shot, bool autostart_)
    : Node(std::move(name)), wait_time(wait), one_shot(shot), autostart(autostart_) {}

Timer::~Timer() = default;

void Timer::start(double t) {
  if (t > 0.0) wait_time = t;
  left_ = wait_time;
  running_ = true;
}

void Timer::stop() {
  running_ = false;
  left_ = 0.0;
}

void Timer::_enter_tree() {
  tree()->register_timer(this);
}

void Timer::_ready() {
  if (autostart) start();
}

void Timer::_exit_tree() {
  tree()->unregister_timer(this);
}

void Timer::tick(double dt) {
  if (!running_ || paused || !can_process()) return;
  left_ -= dt;
  if (left_ > 1e-9) return;
  if (one_shot) {
    running_ = false;
    left_ = 0.0;
  } else {
    left_ += wait_time;
    // A tick longer than the wait drops the surplus: wait 0.1 and dt 0.35 give -0.15 here, so a
    // full 0.1 starts.
    if (left_ <= 1e-9) left_ = wait_time;
  }
  // Last, so that a handler's start() or stop() is not overwritten.
  timeout.emit();
}

}  // namespace eng
