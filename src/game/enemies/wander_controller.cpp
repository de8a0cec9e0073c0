/*
 * Draws random goals in a square around a start point fixed in _ready, and draws a new one at each
 * timeout of the child timer.
 */
#include "game/enemies/wander_controller.h"

#include "engine/core/random.h"
#include "engine/core/timer.h"

namespace game {

WanderController::WanderController(std::string name) : eng::Node2D(std::move(name)) {}

void WanderController::_ready() {
  // Taken once in global coordinates, so moving the node later does not shift the square.
  start_position = global_position();
  target_position = start_position;
  timer = get<eng::Timer>("Timer");
  if (timer) timer->timeout.connect(this, [this] { _on_Timer_timeout(); });
  update_target_position();
}

void WanderController::update_target_position() {
  // With a range of 32, a corner goal lies about 45 units from the start.
  const double range = wander_range;
  // x is drawn before y, so a seeded run repeats its goals.
  const double x = eng::rng().randf_range(-range, range);
  const double y = eng::rng().randf_range(-range, range);
  target_position = start_position + eng::Vec2{x, y};
}

double WanderController::get_time_left() const {
  return timer ? timer->time_left() : 0.0;
}

void WanderController::start_wander_timer(double duration) {
  if (timer) timer->start(duration);
}

void WanderController::_on_Timer_timeout() {
  update_target_position();
}

}  // namespace game
