/*
 * Ends the two roll-speed boosts and reports slipstream contact over the bus.
 */
#include "game/player/racer_boosts.h"

#include "game/player/racer_body.h"
#include "game/player/racer_speeds.h"
#include "game/state/bus/racers.h"

namespace game {

namespace {

void end_roll_boost(RacerBody& racer, bool on_carpet) {
  racer.turbo = false;
  racer.ROLL_SPEED = roll_speed(on_carpet, false);
}

}  // namespace

void end_turbo_sneakers(RacerBody& racer, bool slipstream_boosting, bool on_carpet) {
  // If the slipstream still runs, `turbo` and ROLL_SPEED stay raised; end_slipstream_boost then
  // finds turbosneakers cleared and drops them.
  if (!slipstream_boosting) end_roll_boost(racer, on_carpet);
  racer.MAX_SPEED = kWalkSpeed;
  racer.turbosneakers = false;
}

void end_slipstream_boost(RacerBody& racer, bool on_carpet) {
  if (!racer.turbosneakers) end_roll_boost(racer, on_carpet);
}

void announce_slipstream(const RacerBody& self, eng::Node* body, bool entered) {
  const RacerBody* racer = racer_of(body);
  // The racer's own body and non-racers are ignored.
  if (!racer || racer == &self) return;
  if (Stats_Signals* s = stats()) s->bus.racers.slipstream.emit(entered, racer->id);
}

}  // namespace game
