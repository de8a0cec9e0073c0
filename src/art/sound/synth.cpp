#include "art/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art::snd {

namespace {

constexpr int kTable = 4096;

const std::array<float, kTable + 1>& sine_table() {
  static const auto table = [] {
    std::array<float, kTable + 1> t{};
    for (int i = 0; i <= kTable; ++i)
      t[size_t(i)] = float(std::sin(2.0 * kPi * i / kTable));
    return t;
  }();
  return table;
}

// One sample of the tone's wave at `phase` (0..1) when it moves `dt` per frame; noise plays
// the value it last picked, `held`.
double wave_sample(const Tone& t, double phase, double dt, double held) {
  switch (t.wave) {
    case Wave::Square: {
      double s = phase < t.duty ? 1.0 : -1.0;
      s += poly_blep(phase, dt);
      double p2 = phase - t.duty;
      if (p2 < 0) p2 += 1.0;
      s -= poly_blep(p2, dt);
      return s;
    }
    case Wave::Triangle:
      return 4.0 * std::fabs(phase - 0.5) - 1.0;
    case Wave::Sine:
      return sin_turns(phase);
    case Wave::Saw:
      return 2.0 * phase - 1.0 - poly_blep(phase, dt);
    case Wave::Noise:
      // Sample-and-hold noise: its "pitch" is how often it picks a new value.
      return held;
  }
  return 0.0;
}

}  // namespace

float sin_turns(double x) {
  const auto& t = sine_table();
  // A cast instead of floor(): without SSE4.1 floor() is a library call, and this runs for
  // every voice of every music sample.
  double f = x - double(int64_t(x));
  if (f < 0) f += 1.0;
  double pos = f * kTable;
  int i = int(pos);
  if (i >= kTable) i = kTable - 1;
  const float frac = float(pos - i);
  return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * frac;
}

double midi_hz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void add_tone(std::vector<float>& buf, const Tone& t) {
  if (t.dur <= 0 || t.vol <= 0) return;
  const int64_t first = int64_t(t.start * kRate);
  const int64_t n = int64_t(t.dur * kRate);
  if (size_t(first + n) > buf.size()) buf.resize(size_t(first + n), 0.0f);
  const double slide = t.slide > 0 ? t.slide : t.dur;
  const double f1 = t.f1 > 0 ? t.f1 : t.f0;
  const double lp = t.lowpass > 0 ? 1.0 - std::exp(-2.0 * kPi * t.lowpass / kRate) : 1.0;
  double phase = 0.0, held = 0.0, filtered = 0.0;
  int64_t noise_i = 0;
  // The slide is exponential: the same factor every frame until it arrives.
  const int64_t slide_frames = std::max<int64_t>(1, int64_t(slide * kRate));
  const double slide_step = std::pow(f1 / t.f0, 1.0 / double(slide_frames));
  double glide = t.f0;
  const double decay_step = std::exp(-t.decay / kRate);
  double decayed = 1.0;
  for (int64_t i = 0; i < n; ++i) {
    const double time = double(i) / kRate;
    double f = glide;
    if (i < slide_frames) glide *= slide_step;
    if (t.vib_hz > 0) {
      f *= std::exp2(t.vib_semitones / 12.0 * sin_turns(t.vib_hz * time));
    }
    const double dt = std::min(0.5, f / kRate);
    const double s = wave_sample(t, phase, dt, held);
    phase += dt;
    if (phase >= 1.0) {
      phase -= 1.0;
      held = hash_noise(t.seed, noise_i++);
    }
    filtered += (s - filtered) * lp;
    double env = 1.0;
    if (time < t.attack) {
      env = time / t.attack;
    } else {
      env = decayed;
      decayed *= decay_step;
    }
    const double to_end = t.dur - time;
    if (to_end < t.release) env *= std::max(0.0, to_end / t.release);
    buf[size_t(first + i)] += float(filtered * env * t.vol);
  }
}

void finish(std::vector<float>& buf, double peak) {
  float m = 0.0f;
  for (float s : buf)
    m = std::max(m, std::fabs(s));
  if (m > 0.0f) {
    const float g = float(peak) / m;
    for (float& s : buf)
      s *= g;
  }
  const size_t fade = std::min(buf.size(), size_t(0.004 * kRate));
  for (size_t i = 0; i < fade; ++i)
    buf[buf.size() - 1 - i] *= float(i) / float(fade);
}

}  // namespace art::snd
