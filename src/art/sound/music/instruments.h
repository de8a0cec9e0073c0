#pragma once

#include <cstdint>

// The band of the music: a handful of chip-style voices and drums, each a pure function of
// the time since its note began, so any stretch of a piece can be rendered on its own.
namespace art::snd {

enum class Inst : uint8_t {
  SoftSquare,  // round chip lead
  Pulse,       // thinner, nasal lead
  Triangle,
  Bell,    // inharmonic FM chime
  EPiano,  // soft FM keys
  Pluck,
  Pad,
  Bass,  // triangle with a sine under it
  SquareBass,
  Theremin,  // wobbling sine
  // The drums come last; voice() tells them from the pitched instruments by this order.
  Kick,
  Snare,
  HatClosed,
  HatOpen,
  Shaker,
  Jingle,
  Rim,
};

// Attack, decay to the sustain level, and release after the note is let go, in seconds.
struct Env {
  double attack, decay, sustain, release;
};

const Env& envelope_of(Inst i);
// Envelope value at `t` seconds for a note held `gate` seconds.
double env_at(const Env& e, double t, double gate);
// How fast the tone colour of an instrument fades (per second); 0: it does not.
double timbre_decay(Inst inst);
// One sample of an instrument, before the envelope; `t` seconds and `i` frames into the note,
// `fade` = exp(-timbre_decay * t).
double voice(Inst inst, double f, double t, int64_t i, uint32_t seed, double fade);

}  // namespace art::snd
