#pragma once

namespace eng {
class Node;
}  // namespace eng

namespace game {

class RacerBody;

// The turbo sneakers and the slipstream boost both raise the roll speed; whichever ends first
// leaves it to the other while that one still runs, and the carpet decides what it falls to.

// The sneakers run out: the walking speed always falls back, the roll speed only when no
// slipstream boost runs.
void end_turbo_sneakers(RacerBody& racer, bool slipstream_boosting, bool on_carpet);
// The slipstream boost runs out: the roll speed falls back unless the sneakers still run.
void end_slipstream_boost(RacerBody& racer, bool on_carpet);

// Another racer came into (or left) the stream behind `self`; the bus tells that racer.
void announce_slipstream(const RacerBody& self, eng::Node* body, bool entered);

}  // namespace game
