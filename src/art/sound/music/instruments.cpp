/*
 * Computes the sound of each instrument one sample at a time. voice() gives the raw wave, sending
 * drums to drum() and building pitched voices from wavetables, a triangle or sines, while env_at()
 * gives the loudness curve; the caller multiplies the two and supplies `fade`. A table indexed by
 * Inst holds envelopes and fade rates. No running state is kept between calls, so samples can be
 * asked for in any order.
 */
#include "art/sound/music/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/sound/synth.h"

namespace art::snd {
namespace {

struct Traits {
  Env env;
  double timbre_decay;
};

// In the order of Inst.
constexpr std::array<Traits, 17> kTraits{{
    {{0.005, 0.25, 0.55, 0.08}, 0.0},  // SoftSquare
    {{0.004, 0.2, 0.5, 0.06}, 0.0},    // Pulse
    {{0.004, 0.3, 0.6, 0.08}, 0.0},    // Triangle
    {{0.002, 0.5, 0.0, 0.6}, 5.0},     // Bell
    {{0.003, 0.6, 0.25, 0.25}, 6.0},   // EPiano
    {{0.002, 0.22, 0.0, 0.15}, 4.0},   // Pluck
    {{0.35, 1.0, 0.8, 0.6}, 0.0},      // Pad
    {{0.004, 0.3, 0.7, 0.05}, 0.0},    // Bass
    {{0.004, 0.2, 0.6, 0.04}, 0.0},    // SquareBass
    {{0.08, 0.5, 0.8, 0.25}, 0.0},     // Theremin
    {{0.001, 0.18, 0.0, 0.05}, 0.0},   // Kick
    {{0.001, 0.09, 0.0, 0.05}, 30.0},  // Snare
    {{0.001, 0.03, 0.0, 0.02}, 0.0},   // HatClosed
    {{0.001, 0.14, 0.0, 0.05}, 0.0},   // HatOpen
    {{0.01, 0.04, 0.0, 0.02}, 0.0},    // Shaker
    {{0.002, 0.12, 0.0, 0.08}, 0.0},   // Jingle
    {{0.001, 0.025, 0.0, 0.02}, 0.0},  // Rim
}};

// One cycle of a fixed mix of harmonics, so a voice costs one lookup instead of a sine per
// harmonic.
class Wavetable {
 public:
  static constexpr int kSize = 2048;
  template <class F>
  explicit Wavetable(F cycle) {
    for (int i = 0; i < kSize; ++i)
      t_[size_t(i)] = float(cycle(double(i) / kSize));
    // Repeats the first entry so that at() can read i + 1 in the last slot without a wrap test.
    t_[kSize] = t_[0];
  }
  double at(double ph) const {
    // Only the fraction of the phase counts. The cast truncates toward zero, so a negative phase
    // needs lifting: -0.25 becomes 0.75.
    double f = ph - double(int64_t(ph));
    if (f < 0) f += 1.0;
    const double pos = f * kSize;
    int i = int(pos);
    // A tiny negative fraction plus 1 can round to exactly 1.0, which would otherwise put i + 1
    // past the end.
    if (i >= kSize) i = kSize - 1;
    return t_[size_t(i)] + (t_[size_t(i) + 1] - t_[size_t(i)]) * (pos - i);
  }

 private:
  std::array<float, kSize + 1> t_{};
};

double harmonic(double ph, int k) {
  return std::sin(2.0 * kPi * k * ph);
}

double soft_square(double ph) {
  // Filled on the first call and shared by all later ones; the language guards that first fill
  // against concurrent callers.
  static const Wavetable w([](double p) {
    return harmonic(p, 1) + harmonic(p, 3) / 3 + harmonic(p, 5) / 5 + harmonic(p, 7) / 9;
  });
  return w.at(ph);
}

double pulse(double ph) {
  // Fourier series of a 25% pulse, first six harmonics.
  static const Wavetable w([](double p) {
    static const double amp[] = {0.9003, 0.6366, 0.3001, 0.0, 0.1801, 0.2122};
    double s = 0;
    for (int k = 0; k < 6; ++k) {
      // The quarter turn makes the sine a cosine, and the shift of 0.125 per harmonic centres the
      // pulse there, so it covers 0 to 0.25 of the cycle.
      s += amp[k] * std::sin(2.0 * kPi * ((k + 1) * p + 0.25 - (k + 1) * 0.125));
    }
    return s * 0.7;
  });
  return w.at(ph);
}

double warm(double ph) {
  static const Wavetable w(
      [](double p) { return harmonic(p, 1) + 0.4 * harmonic(p, 2) + 0.2 * harmonic(p, 3); });
  return w.at(ph);
}

double round_square(double ph) {
  static const Wavetable w(
      [](double p) { return harmonic(p, 1) + harmonic(p, 3) / 3 + harmonic(p, 5) * 0.12; });
  return w.at(ph);
}

double triangle(double ph) {
  // Starts at 1, reaches -1 at half a cycle and climbs back.
  double f = ph - double(int64_t(ph));
  if (f < 0) f += 1.0;
  return 4.0 * std::fabs(f - 0.5) - 1.0;
}

// Averaging neighbouring samples damps the highs.
double noise_soft(uint32_t seed, int64_t i) {
  return 0.5 * (hash_noise(seed, i) + hash_noise(seed, i - 1));
}

// Differencing neighbouring samples damps the lows and leaves hiss.
double noise_high(uint32_t seed, int64_t i) {
  return 0.5 * (hash_noise(seed, i) - hash_noise(seed, i - 1));
}

}  // namespace

const Env& envelope_of(Inst i) {
  return kTraits[size_t(i)].env;
}

double env_at(const Env& e, double t, double gate) {
  auto held = [&](double x) {
    if (x < e.attack) return x / e.attack;
    // `decay` is a time constant, not a length: after that time about 37% of the way down to the
    // sustain level remains.
    return e.sustain + (1.0 - e.sustain) * std::exp(-(x - e.attack) / e.decay);
  };
  if (t < gate) return held(t);
  // The release falls linearly from the level reached at the gate, so a note let go during its
  // attack does not jump. A Pad held 0.07 s of its 0.35 s attack releases from 0.2.
  const double r = 1.0 - (t - gate) / e.release;
  return r <= 0 ? 0.0 : held(gate) * r;
}

double timbre_decay(Inst inst) {
  return kTraits[size_t(inst)].timbre_decay;
}

namespace {

// The drums ignore the note's pitch: each has its own fixed sound.
double drum(Inst inst, double t, int64_t i, uint32_t seed, double fade) {
  switch (inst) {
    case Inst::Kick: {
      // Pitch falls from 150 to 48 Hz; the phase is the integral of that sweep.
      const double tau = 0.035;
      const double phase = 48.0 * t + (150.0 - 48.0) * tau * (1.0 - std::exp(-t / tau));
      return sin_turns(phase) + (t < 0.003 ? 0.3 * hash_noise(seed, i) : 0.0);
    }
    case Inst::Snare:
      // Only the 185 Hz body follows `fade`, so it dies away under the noise: at rate 30 it is
      // down to 22% after 50 ms.
      return 0.75 * noise_soft(seed, i) + 0.45 * sin_turns(185.0 * t) * fade;
    case Inst::HatClosed:
    case Inst::HatOpen:
      return noise_high(seed, i) * 1.2;
    case Inst::Shaker:
      return noise_high(seed, i) * 0.8;
    case Inst::Jingle: {
      const double ring =
          sin_turns(5200.0 * t) + 0.7 * sin_turns(6770.0 * t) + 0.5 * sin_turns(8130.0 * t);
      // Swings the level between 0.2 and 1.0, 36 times a second.
      const double shake = 0.6 + 0.4 * sin_turns(36.0 * t);
      return (0.6 * noise_high(seed, i) + 0.25 * ring) * shake;
    }
    case Inst::Rim:
      return sin_turns(1750.0 * t) * 0.6 + 0.3 * noise_high(seed, i);
    default:
      return 0.0;
  }
}

}  // namespace

double voice(Inst inst, double f, double t, int64_t i, uint32_t seed, double fade) {
  if (inst >= Inst::Kick) return drum(inst, t, i, seed, fade);
  const double ph = f * t;
  switch (inst) {
    case Inst::SoftSquare: {
      // Vibrato is added to the phase. Dividing by its rate below gives a pitch swing of 2 * pi *
      // 0.0025, about 1.6% either way, at full depth after half a second.
      const double vib = 0.0025 * sin_turns(5.5 * t) * std::min(1.0, t * 2.0);
      return soft_square(ph + vib * f / 5.5) * 0.8;
    }
    case Inst::Pulse:
      return pulse(ph);
    case Inst::Triangle:
      return triangle(ph);
    case Inst::Bell: {
      // The modulation shrinks with `fade`, so the strike is bright and the tail close to a plain
      // sine.
      const double index = 1.6 * fade;
      return sin_turns(ph + index * sin_turns(3.5 * ph) * 0.25);
    }
    case Inst::EPiano: {
      const double index = 1.2 * fade + 0.1;
      return sin_turns(ph + index * sin_turns(ph) * 0.2) + 0.15 * sin_turns(2 * ph);
    }
    case Inst::Pluck: {
      double s = 0, amp = 1.0;
      for (int k = 1; k <= 5; ++k) {
        // Harmonic k ends up scaled by fade to the power k, so the upper ones vanish first: at
        // fade 0.5 the fifth is at 0.03 before the division by k.
        amp *= fade;
        s += amp / k * sin_turns(k * ph);
      }
      return s;
    }
    case Inst::Pad: {
      // Two copies 0.3% either side of the pitch beat slowly: about 2.6 times a second at 440 Hz.
      return (warm(ph * 0.997) + warm(ph * 1.003)) * 0.35;
    }
    case Inst::Bass:
      // Half the phase puts the sine an octave below the note.
      return 0.7 * triangle(ph) + 0.5 * sin_turns(ph * 0.5 + 0.25);
    case Inst::SquareBass:
      return round_square(ph);
    case Inst::Theremin: {
      const double depth = 0.012 * std::min(1.0, t * 1.5);
      return sin_turns(ph + depth * f / 6.0 * sin_turns(6.0 * t)) + 0.1 * sin_turns(2 * ph);
    }
    default:
      return 0.0;
  }
}

}  // namespace art::snd
