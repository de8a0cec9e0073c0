#pragma once

#include "engine/anim/animated_sprite2d.h"
#include "engine/core/timer.h"

namespace game {

// The boost and bubble timers that a player and an opponent both answer, each with its own
// handlers of the same names; a timer or look the scene lacks is passed over.
template <class Racer>
void connect_boost_timers(Racer& racer) {
  auto on = [&racer](eng::Timer* t, void (Racer::*handler)()) {
    if (t) t->timeout.connect_method(&racer, handler);
  };
  on(racer.LoveBubbleTimer, &Racer::_on_LoveBubbleTimer_timeout);
  on(racer.turboTimer, &Racer::_on_TurboTimer_timeout);
  on(racer.tiresTimer, &Racer::_on_TiresTimer_timeout);
  on(racer.slipstreamTimer, &Racer::_on_slipstreamTimer_timeout);
  on(racer.slipstreamTimer_speed, &Racer::_on_slipstreamTimer_speed_timeout);
  if (racer.turboFX)
    racer.turboFX->animation_finished.connect_method(&racer, &Racer::_on_turbo_animation_finished);
}

}  // namespace game
