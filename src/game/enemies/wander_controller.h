#pragma once

#include <string>

#include "engine/core/node2d.h"
#include "engine/math/vec2.h"

namespace eng {
class Timer;
}

namespace game {

// Where a creature may stroll next: a random goal in the square of `wander_range` around the
// spot where the controller started, drawn anew each time its child timer runs out. It never
// starts that timer itself; its owner does (start_wander_timer), or the timer starts on its own
// as the creature's scene sets it up.
class WanderController : public eng::Node2D {
 public:
  explicit WanderController(std::string name = "WanderController");

  int wander_range = 32;  // half the side of the square of goals
  eng::Vec2 start_position;
  eng::Vec2 target_position;
  eng::Timer* timer = nullptr;  // the child "Timer"

  void _ready() override;

  // Goals fill the square around the start, never around the last goal or where the node is.
  void update_target_position();
  double get_time_left() const;
  void start_wander_timer(double duration);
  void _on_Timer_timeout();
};

}  // namespace game
