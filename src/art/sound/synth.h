#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Small building blocks for the synthesised sounds: deterministic noise, a sine table and a
// tone generator with envelope, pitch slide, vibrato and a soft low-pass.
namespace art::snd {

inline constexpr double kRate = 48000.0;
inline constexpr double kPi = 3.14159265358979323846;

// White noise in [-1, 1] as a pure function of (seed, index): music can render any stretch
// of a drum hit without keeping a generator's state.
inline float hash_noise(uint32_t seed, int64_t i) {
  uint64_t x = (uint64_t(seed) << 32) ^ uint64_t(i) ^ 0x2545F4914F6CDD1Dull;
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  x ^= x >> 33;
  return float(double(x >> 40) / double(1ull << 23) - 1.0);
}

// sin(2 pi x) for any x, from a table; fast enough for many music voices.
float sin_turns(double x);

// Band-limited correction for a naive step at phase 0 (t in [0, 1), dt = freq / rate).
inline double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

enum class Wave { Square, Triangle, Sine, Saw, Noise };

struct Tone {
  Wave wave = Wave::Square;
  double start = 0.0;  // seconds
  double dur = 0.2;
  double f0 = 440.0;   // pitch at the start and at the end (exponential slide)
  double f1 = 0.0;     // 0: no slide
  double slide = 0.0;  // seconds the slide takes; 0: the whole tone
  double vol = 0.3;
  double attack = 0.004;
  double decay = 0.0;     // exponential decay rate per second after the attack
  double release = 0.03;  // fade at the end so nothing clicks
  double duty = 0.5;
  double vib_hz = 0.0;
  double vib_semitones = 0.0;
  double lowpass = 0.0;  // one-pole cutoff in Hz, 0: none
  uint32_t seed = 1;
};

// Adds the tone into a mono buffer, growing it as needed.
void add_tone(std::vector<float>& buf, const Tone& t);
// Scales so the loudest sample is `peak` and fades the last few milliseconds.
void finish(std::vector<float>& buf, double peak);

double midi_hz(double note);

}  // namespace art::snd
