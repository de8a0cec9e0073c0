#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "game/state/stats_signals.h"

namespace eng {
class AnimatedSprite2D;
class Timer;
}  // namespace eng

namespace game {

// The level's desk chairs, ids 0 to 5: the seats a racer can take.
inline constexpr int kDeskChairCount = 6;
// How long a racer rolls on past the finish line before it stops.
inline constexpr double kFinishStopDelay = 0.5;

// What the lines, zones, desk chairs, carpets, puddles, pickups and scares know of a racer body,
// player or opponent. They write these fields directly and call fear()/noFear(); everything
// else goes over the bus.
class RacerBody {
 public:
  virtual ~RacerBody() = default;

  int id = 1;             // 1 and 2 the players, 3 to 7 the opponents
  bool tires = false;     // a wheel shield is on
  int powerModifier = 0;  // added to 600 when the riding racer is pushed; the fear area raises it

  // The boost fields that the turbo sneakers and the wheel shield write.
  double MAX_SPEED = 60;
  double ROLL_SPEED = 90;
  double ACCELERATION = 400;
  double ROLL_FRICTION = 150;
  bool turbo = false;
  bool turbosneakers = false;
  eng::AnimatedSprite2D* turboFX = nullptr;
  eng::AnimatedSprite2D* tiresFX = nullptr;
  eng::Timer* turboTimer = nullptr;
  eng::Timer* tiresTimer = nullptr;

  virtual void fear() = 0;
  virtual void noFear() = 0;
};

// The racer behind a body reported by an area, or nullptr when the body is no racer or carries an
// id outside 1..7, so that callers may index the per-racer arrays with `id - 1` straight away.
inline RacerBody* racer_of(eng::Node* body) {
  auto* r = dynamic_cast<RacerBody*>(body);
  return r && valid_racer(r->id) ? r : nullptr;
}

// The racer behind a body whose collision layer meets `layers` (racers, opponents or both), or
// nullptr: what the lines, zones, props and pickups react to.
RacerBody* racer_on_layers(eng::Node* body, uint32_t layers);

}  // namespace game
