#include "art/sound/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "art/sound/synth.h"

namespace art::snd {

// --- Instruments -------------------------------------------------------------

namespace {

struct Env {
  double attack, decay, sustain, release;
};

Env envelope_of(Inst i) {
  switch (i) {
    case Inst::SoftSquare:
      return {0.005, 0.25, 0.55, 0.08};
    case Inst::Pulse:
      return {0.004, 0.2, 0.5, 0.06};
    case Inst::Triangle:
      return {0.004, 0.3, 0.6, 0.08};
    case Inst::Bell:
      return {0.002, 0.5, 0.0, 0.6};
    case Inst::EPiano:
      return {0.003, 0.6, 0.25, 0.25};
    case Inst::Pluck:
      return {0.002, 0.22, 0.0, 0.15};
    case Inst::Pad:
      return {0.35, 1.0, 0.8, 0.6};
    case Inst::Bass:
      return {0.004, 0.3, 0.7, 0.05};
    case Inst::SquareBass:
      return {0.004, 0.2, 0.6, 0.04};
    case Inst::Theremin:
      return {0.08, 0.5, 0.8, 0.25};
    case Inst::Kick:
      return {0.001, 0.18, 0.0, 0.05};
    case Inst::Snare:
      return {0.001, 0.09, 0.0, 0.05};
    case Inst::HatClosed:
      return {0.001, 0.03, 0.0, 0.02};
    case Inst::HatOpen:
      return {0.001, 0.14, 0.0, 0.05};
    case Inst::Shaker:
      return {0.01, 0.04, 0.0, 0.02};
    case Inst::Jingle:
      return {0.002, 0.12, 0.0, 0.08};
    case Inst::Rim:
      return {0.001, 0.025, 0.0, 0.02};
  }
  return {0.01, 0.2, 0.5, 0.1};
}

// Envelope value at `t` seconds for a note held `gate` seconds.
double env_at(const Env& e, double t, double gate) {
  auto held = [&](double x) {
    if (x < e.attack) return x / e.attack;
    return e.sustain + (1.0 - e.sustain) * std::exp(-(x - e.attack) / e.decay);
  };
  if (t < gate) return held(t);
  const double r = 1.0 - (t - gate) / e.release;
  return r <= 0 ? 0.0 : held(gate) * r;
}

// One cycle of a fixed mix of harmonics, so a voice costs one lookup instead of a sine per
// harmonic.
class Wavetable {
 public:
  static constexpr int kSize = 2048;
  template <class F>
  explicit Wavetable(F cycle) {
    for (int i = 0; i < kSize; ++i)
      t_[size_t(i)] = float(cycle(double(i) / kSize));
    t_[kSize] = t_[0];
  }
  double at(double ph) const {
    double f = ph - double(int64_t(ph));
    if (f < 0) f += 1.0;
    const double pos = f * kSize;
    int i = int(pos);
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
  double f = ph - double(int64_t(ph));
  if (f < 0) f += 1.0;
  return 4.0 * std::fabs(f - 0.5) - 1.0;
}

double noise_soft(uint32_t seed, int64_t i) {
  return 0.5 * (hash_noise(seed, i) + hash_noise(seed, i - 1));
}

double noise_high(uint32_t seed, int64_t i) {
  return 0.5 * (hash_noise(seed, i) - hash_noise(seed, i - 1));
}

// How fast the tone colour of an instrument fades (per second); 0: it does not.
double timbre_decay(Inst inst) {
  switch (inst) {
    case Inst::Bell:
      return 5.0;
    case Inst::EPiano:
      return 6.0;
    case Inst::Pluck:
      return 4.0;
    case Inst::Snare:
      return 30.0;
    default:
      return 0.0;
  }
}

// One sample of an instrument, before the envelope; `t` seconds and `i` frames into the note,
// `fade` = exp(-timbre_decay * t).
double voice(Inst inst, double f, double t, int64_t i, uint32_t seed, double fade) {
  const double ph = f * t;
  switch (inst) {
    case Inst::SoftSquare: {
      const double vib = 0.0025 * sin_turns(5.5 * t) * std::min(1.0, t * 2.0);
      return soft_square(ph + vib * f / 5.5) * 0.8;
    }
    case Inst::Pulse:
      return pulse(ph);
    case Inst::Triangle:
      return triangle(ph);
    case Inst::Bell: {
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
        amp *= fade;
        s += amp / k * sin_turns(k * ph);
      }
      return s;
    }
    case Inst::Pad: {
      return (warm(ph * 0.997) + warm(ph * 1.003)) * 0.35;
    }
    case Inst::Bass:
      return 0.7 * triangle(ph) + 0.5 * sin_turns(ph * 0.5 + 0.25);
    case Inst::SquareBass:
      return round_square(ph);
    case Inst::Theremin: {
      const double depth = 0.012 * std::min(1.0, t * 1.5);
      return sin_turns(ph + depth * f / 6.0 * sin_turns(6.0 * t)) + 0.1 * sin_turns(2 * ph);
    }
    case Inst::Kick: {
      // Pitch falls from 150 to 48 Hz; the phase is the integral of that sweep.
      const double tau = 0.035;
      const double phase = 48.0 * t + (150.0 - 48.0) * tau * (1.0 - std::exp(-t / tau));
      return sin_turns(phase) + (t < 0.003 ? 0.3 * hash_noise(seed, i) : 0.0);
    }
    case Inst::Snare:
      return 0.75 * noise_soft(seed, i) + 0.45 * sin_turns(185.0 * t) * fade;
    case Inst::HatClosed:
    case Inst::HatOpen:
      return noise_high(seed, i) * 1.2;
    case Inst::Shaker:
      return noise_high(seed, i) * 0.8;
    case Inst::Jingle: {
      const double ring =
          sin_turns(5200.0 * t) + 0.7 * sin_turns(6770.0 * t) + 0.5 * sin_turns(8130.0 * t);
      const double shake = 0.6 + 0.4 * sin_turns(36.0 * t);
      return (0.6 * noise_high(seed, i) + 0.25 * ring) * shake;
    }
    case Inst::Rim:
      return sin_turns(1750.0 * t) * 0.6 + 0.3 * noise_high(seed, i);
  }
  return 0.0;
}

}  // namespace

// --- Song --------------------------------------------------------------------

Song::Song(std::vector<Note> notes, int64_t loop_frames, float gain)
    : notes_(std::move(notes)), loop_frames_(std::max<int64_t>(1, loop_frames)), gain_(gain) {
  std::sort(notes_.begin(), notes_.end(),
            [](const Note& a, const Note& b) { return a.start < b.start; });
  for (const Note& n : notes_) {
    max_span_ = std::max<int64_t>(max_span_, n.span);
    if (n.start + n.span > loop_frames_) tails_.push_back(n);
  }
}

void Song::render(const Note& n, int64_t note_start, int64_t from, int count, float* out) const {
  const int64_t a = std::max(from, note_start);
  const int64_t b = std::min(from + count, note_start + n.span);
  if (a >= b) return;
  const Env e = envelope_of(n.inst);
  const double gate = double(n.gate) / kRate;
  const float gl = gain_ * n.vel * std::min(1.0f, 1.0f - n.pan);
  const float gr = gain_ * n.vel * std::min(1.0f, 1.0f + n.pan);
  const double rate = timbre_decay(n.inst);
  // Envelopes and fades move slowly: work them out on a grid of a few frames from the note's
  // start and interpolate. The grid is the note's own, so the output does not depend on how
  // the caller cuts its reads.
  constexpr int64_t kSub = 16;
  for (int64_t k0 = a; k0 < b;) {
    const int64_t g0 = note_start + (k0 - note_start) / kSub * kSub;
    const int64_t k1 = std::min(b, g0 + kSub);
    const double t0 = double(g0 - note_start) / kRate, t1 = t0 + double(kSub) / kRate;
    const double e0 = env_at(e, t0, gate), e1 = env_at(e, t1, gate);
    const double f0 = rate > 0 ? std::exp(-rate * t0) : 1.0;
    const double f1 = rate > 0 ? std::exp(-rate * t1) : 1.0;
    constexpr double inv = 1.0 / double(kSub);
    for (int64_t k = k0; k < k1; ++k) {
      const int64_t i = k - note_start;
      const double w = double(k - g0) * inv;
      const double t = double(i) / kRate;
      const double env = e0 + (e1 - e0) * w;
      const float s = float(voice(n.inst, n.freq, t, i, n.seed, f0 + (f1 - f0) * w) * env);
      out[2 * (k - from)] += s * gl;
      out[2 * (k - from) + 1] += s * gr;
    }
    k0 = k1;
  }
}

void Song::read(int64_t start, int count, float* out) const {
  std::fill(out, out + size_t(count) * 2, 0.0f);
  const int64_t end = start + count;
  auto it = std::lower_bound(notes_.begin(), notes_.end(), start - max_span_,
                             [](const Note& n, int64_t s) { return n.start < s; });
  for (; it != notes_.end() && it->start < end; ++it)
    render(*it, it->start, start, count, out);
  for (const Note& n : tails_)
    render(n, n.start - loop_frames_, start, count, out);
}

// --- Composition -------------------------------------------------------------

namespace {

enum class Drums { Pop, Race, Spooky, Lounge, Light, Jingle };
enum class BassStyle { Eighths, RootFifth, Octaves, Walking };
enum class Comp { Stabs, Pad, Arp, Charleston };

using Mode = std::array<int, 7>;
constexpr Mode kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Mode kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Mode kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr Mode kMixo{0, 2, 4, 5, 7, 9, 10};
constexpr Mode kHarmonic{0, 2, 3, 5, 7, 8, 11};

struct Style {
  std::string_view key;
  int bpm = 120;
  int root = 60;  // MIDI note of the tonic, around middle C
  Mode mode = kMajor;
  std::array<std::array<int, 4>, 3> progs{};  // chord degree per bar in sections A, B, C
  Inst lead = Inst::SoftSquare;
  Inst lead_b = Inst::Triangle;
  Inst comp_inst = Inst::Pluck;
  Inst bass_inst = Inst::Bass;
  Drums drums = Drums::Pop;
  BassStyle bass = BassStyle::Octaves;
  Comp comp = Comp::Stabs;
  double swing = 0.0;  // 0 straight, about 0.33 for a triplet feel
  bool sevenths = false;
  bool pentatonic = false;
  double density = 0.55;  // chance of a melody note on each eighth
  float gain = 0.5f;
};

// One table for all the music: tempo, key, harmony and band of each piece.
const Style kStyles[] = {
    {.key = "Title",
     .bpm = 126,
     .root = 60,
     .mode = kMajor,
     .progs = {{{0, 4, 5, 3}, {3, 4, 2, 5}, {1, 4, 0, 0}}},
     .lead = Inst::SoftSquare,
     .lead_b = Inst::Pulse,
     .comp_inst = Inst::Pluck,
     .bass_inst = Inst::Bass,
     .drums = Drums::Pop,
     .bass = BassStyle::Octaves,
     .comp = Comp::Stabs,
     .density = 0.6},
    {.key = "Menu",
     .bpm = 104,
     .root = 65,
     .mode = kMajor,
     .progs = {{{0, 5, 1, 4}, {3, 2, 5, 4}, {1, 4, 3, 4}}},
     .lead = Inst::EPiano,
     .lead_b = Inst::Bell,
     .comp_inst = Inst::Pad,
     .bass_inst = Inst::Bass,
     .drums = Drums::Light,
     .bass = BassStyle::RootFifth,
     .comp = Comp::Pad,
     .swing = 0.12,
     .sevenths = true,
     .density = 0.45},
    {.key = "Home0",
     .bpm = 138,
     .root = 67,
     .mode = kMajor,
     .progs = {{{0, 3, 4, 0}, {5, 3, 0, 4}, {3, 4, 5, 4}}},
     .lead = Inst::SoftSquare,
     .lead_b = Inst::Triangle,
     .comp_inst = Inst::Pluck,
     .bass_inst = Inst::SquareBass,
     .drums = Drums::Race,
     .bass = BassStyle::Eighths,
     .comp = Comp::Arp,
     .density = 0.65},
    {.key = "Home1",
     .bpm = 132,
     .root = 62,
     .mode = kDorian,
     .progs = {{{0, 3, 0, 3}, {5, 6, 0, 0}, {2, 3, 4, 4}}},
     .lead = Inst::Pulse,
     .lead_b = Inst::EPiano,
     .comp_inst = Inst::EPiano,
     .bass_inst = Inst::Bass,
     .drums = Drums::Pop,
     .bass = BassStyle::Octaves,
     .comp = Comp::Charleston,
     .swing = 0.08,
     .sevenths = true,
     .density = 0.55},
    {.key = "Home2",
     .bpm = 148,
     .root = 69,
     .mode = kMajor,
     .progs = {{{0, 4, 3, 4}, {5, 4, 3, 4}, {1, 2, 3, 4}}},
     .lead = Inst::Triangle,
     .lead_b = Inst::SoftSquare,
     .comp_inst = Inst::Pluck,
     .bass_inst = Inst::SquareBass,
     .drums = Drums::Race,
     .bass = BassStyle::Octaves,
     .comp = Comp::Stabs,
     .density = 0.7},
    {.key = "Home3",
     .bpm = 128,
     .root = 64,
     .mode = kMinor,
     .progs = {{{0, 5, 2, 6}, {3, 4, 0, 0}, {5, 6, 4, 4}}},
     .lead = Inst::SoftSquare,
     .lead_b = Inst::Bell,
     .comp_inst = Inst::Pad,
     .bass_inst = Inst::Bass,
     .drums = Drums::Race,
     .bass = BassStyle::Eighths,
     .comp = Comp::Pad,
     .density = 0.55},
    {.key = "Home4",
     .bpm = 142,
     .root = 58,
     .mode = kMixo,
     .progs = {{{0, 6, 3, 0}, {3, 6, 0, 4}, {5, 3, 6, 4}}},
     .lead = Inst::Pulse,
     .lead_b = Inst::Triangle,
     .comp_inst = Inst::Pluck,
     .bass_inst = Inst::SquareBass,
     .drums = Drums::Pop,
     .bass = BassStyle::Eighths,
     .comp = Comp::Arp,
     .density = 0.6},
    {.key = "Halloween",
     .bpm = 112,
     .root = 62,
     .mode = kHarmonic,
     .progs = {{{0, 5, 3, 4}, {0, 3, 5, 4}, {5, 1, 4, 4}}},
     .lead = Inst::Theremin,
     .lead_b = Inst::Bell,
     .comp_inst = Inst::Pad,
     .bass_inst = Inst::SquareBass,
     .drums = Drums::Spooky,
     .bass = BassStyle::RootFifth,
     .comp = Comp::Arp,
     .swing = 0.1,
     .density = 0.4},
    {.key = "Christmas",
     .bpm = 120,
     .root = 67,
     .mode = kMajor,
     .progs = {{{0, 3, 4, 0}, {3, 0, 1, 4}, {5, 1, 4, 4}}},
     .lead = Inst::Bell,
     .lead_b = Inst::SoftSquare,
     .comp_inst = Inst::Pluck,
     .bass_inst = Inst::Bass,
     .drums = Drums::Jingle,
     .bass = BassStyle::RootFifth,
     .comp = Comp::Stabs,
     .swing = 0.15,
     .density = 0.55},
    {.key = "Easter",
     .bpm = 116,
     .root = 69,
     .mode = kMajor,
     .progs = {{{0, 3, 0, 4}, {5, 3, 1, 4}, {3, 4, 0, 0}}},
     .lead = Inst::Pluck,
     .lead_b = Inst::Triangle,
     .comp_inst = Inst::EPiano,
     .bass_inst = Inst::Bass,
     .drums = Drums::Light,
     .bass = BassStyle::Octaves,
     .comp = Comp::Stabs,
     .swing = 0.2,
     .pentatonic = true,
     .density = 0.6},
    {.key = "Secret",
     .bpm = 96,
     .root = 63,
     .mode = kMajor,
     .progs = {{{0, 5, 1, 4}, {2, 5, 1, 4}, {3, 3, 2, 5}}},
     .lead = Inst::EPiano,
     .lead_b = Inst::Theremin,
     .comp_inst = Inst::EPiano,
     .bass_inst = Inst::Bass,
     .drums = Drums::Lounge,
     .bass = BassStyle::Walking,
     .comp = Comp::Charleston,
     .swing = 0.3,
     .sevenths = true,
     .density = 0.5},
};

int floor_div(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

struct Motif {
  struct Step {
    int step, len, delta;
  };
  std::vector<Step> notes;  // two bars, 32 sixteenth steps
};

class Composer {
 public:
  explicit Composer(const Style& s)
      : st_(s), rng_(name_hash(s.key)), step_frames_(kRate * 60.0 / s.bpm / 4.0) {}

  eng::AudioSourcePtr build() {
    const double section_s = 8 * 4 * 60.0 / st_.bpm;  // eight bars of 4/4
    int sections = int(std::lround(90.0 / section_s));
    sections =
        std::clamp(sections, int(std::ceil(60.0 / section_s)), int(std::floor(120.0 / section_s)));
    static const char* kForms[] = {"ABAC",  "ABAC",   "ABAC",    "ABAC",    "ABAC",
                                   "AABAC", "AABACB", "AABACAB", "AABBACAB"};
    const std::string_view form = kForms[std::clamp(sections, 4, 8)];
    motifs_[0] = make_motif(st_.density);
    motifs_[1] = make_motif(std::min(0.85, st_.density + 0.1));
    motifs_[2] = make_motif(st_.density * 0.5);
    cadence_ = make_motif(st_.density);
    int seen[3] = {0, 0, 0};
    for (size_t i = 0; i < form.size(); ++i) {
      const int type = form[i] - 'A';
      section(int(i) * 8 * 16, type, seen[type]++);
    }
    const int64_t loop = frame_at(double(form.size()) * 8 * 16);
    return std::make_shared<Song>(std::move(notes_), loop, st_.gain);
  }

 private:
  // Sixteenth step -> frame, with swing pushing the off-beat eighths late.
  int64_t frame_at(double step) const {
    const double beat = std::floor(step / 4.0);
    const double x = step - beat * 4.0;
    const double sw =
        x < 2.0 ? x * (1.0 + st_.swing) : 2.0 * (1.0 + st_.swing) + (x - 2.0) * (1.0 - st_.swing);
    return int64_t(std::llround((beat * 4.0 + sw) * step_frames_));
  }

  int semi(int degree) const {
    return 12 * floor_div(degree, 7) + st_.mode[size_t(((degree % 7) + 7) % 7)];
  }

  void add(Inst inst, double step, double len, double midi, float vel, float pan) {
    Note n;
    n.start = frame_at(step);
    n.gate = int32_t(std::max<int64_t>(1, frame_at(step + len) - n.start));
    n.span = n.gate + int32_t(envelope_of(inst).release * kRate) + 1;
    n.freq = float(midi_hz(midi));
    n.vel = vel;
    n.pan = pan;
    n.inst = inst;
    n.seed = uint32_t(rng_.next());
    notes_.push_back(n);
  }

  Motif make_motif(double density) {
    Motif m;
    for (int k = 0; k < 16; ++k) {
      double p = density;
      if (k == 0 || k == 8) p = 1.0;
      if (k % 2 == 1) p *= 0.75;
      if (!rng_.chance(p)) continue;
      if (st_.bpm < 140 && k % 2 == 1 && rng_.chance(0.2)) {
        m.notes.push_back({2 * k, 1, 0});
        m.notes.push_back({2 * k + 1, 1, 0});
      } else {
        m.notes.push_back({2 * k, 2, 0});
      }
    }
    for (size_t i = 0; i < m.notes.size(); ++i) {
      const int next = i + 1 < m.notes.size() ? m.notes[i + 1].step : 32;
      m.notes[i].len = std::min(6, next - m.notes[i].step);
      static const int kMoves[] = {-2, -1, -1, 1, 1, 2, 0, 3, -3, 1, -1, 2};
      m.notes[i].delta = kMoves[rng_.range(0, 11)];
    }
    return m;
  }

  std::vector<int> chord_tones(int chord) const {
    std::vector<int> t{chord, chord + 2, chord + 4};
    if (st_.sevenths) t.push_back(chord + 6);
    return t;
  }

  int nearest_tone(int d, int chord) const {
    int best = d, best_dist = 99;
    for (int t : chord_tones(chord)) {
      for (int oct = -14; oct <= 14; oct += 7) {
        const int c = t + oct;
        if (std::abs(c - d) < best_dist) {
          best = c;
          best_dist = std::abs(c - d);
        }
      }
    }
    return best;
  }

  int pentatonic_fix(int d, int dir) const {
    const int m = ((d % 7) + 7) % 7;
    if (m == 3 || m == 6) return d + (dir >= 0 ? 1 : -1);
    return d;
  }

  // Plays a motif over two bars; returns the degree it ended on.
  int play_motif(const Motif& m, int at, const int chords[2], int degree, int center, Inst inst,
                 float vel, bool echo, int max_step = 32) {
    for (size_t i = 0; i < m.notes.size(); ++i) {
      const Motif::Step& s = m.notes[i];
      if (s.step >= max_step) break;
      int d = i == 0 ? nearest_tone(degree, chords[0]) : degree + s.delta;
      if (d > center + 5) d -= 3;
      if (d < center - 4) d += 3;
      if (s.step % 4 == 0) d = nearest_tone(d, chords[s.step / 16]);
      if (st_.pentatonic) d = pentatonic_fix(d, s.delta);
      degree = d;
      const float accent = s.step % 8 == 0 ? 1.0f : 0.85f;
      const double midi = st_.root + 12 + semi(d);
      add(inst, at + s.step, s.len * 0.85, midi, vel * accent, 0.08f);
      if (echo) add(inst, at + s.step + 3, s.len * 0.7, midi, vel * accent * 0.28f, -0.5f);
    }
    return degree;
  }

  void melody(int at, int type, int pass) {
    const auto& prog = st_.progs[size_t(type)];
    const Inst inst = type == 0 ? st_.lead : st_.lead_b;
    const float vel = 0.3f;
    const int center = type == 1 ? 4 : 2;
    if (type == 2) {
      // The bridge breathes: long notes on chord tones, a step apart.
      int d = center;
      for (int bar = 0; bar < 8; ++bar) {
        const int chord = prog[size_t(bar % 4)];
        for (int half = 0; half < 2; ++half) {
          d = nearest_tone(d + (half ? -1 : 1), chord);
          add(inst, at + bar * 16 + half * 8, 7, st_.root + 12 + semi(d), vel * 0.8f, 0.1f);
        }
      }
      return;
    }
    const Motif& m = motifs_[size_t(type)];
    const int c01[2] = {prog[0], prog[1]}, c23[2] = {prog[2], prog[3]};
    int d = center;
    d = play_motif(m, at, c01, d, center, inst, vel, true);
    d = play_motif(m, at + 32, c23, d, center, inst, vel, true);
    d = play_motif(m, at + 64, c01, center, center, inst, vel, true);
    // Cadence: half a motif, then home on the tonic.
    play_motif(cadence_, at + 96, c23, d, center, inst, vel, true, 16);
    add(inst, at + 112, 10, st_.root + 12 + semi(type == 0 ? 0 : 2), vel, 0.08f);
    if (pass > 0) {
      // Second time round: a quiet counter-line a third under the tune.
      for (int bar = 0; bar < 8; ++bar) {
        const int chord = prog[size_t(bar % 4)];
        add(Inst::Triangle, at + bar * 16, 6, st_.root + semi(chord + 2), 0.13f, -0.35f);
        add(Inst::Triangle, at + bar * 16 + 8, 6, st_.root + semi(chord + 4), 0.12f, -0.35f);
      }
    }
  }

  void bass(int at, int chord, int next_chord) {
    const int r = st_.root - 24 + semi(chord);
    const Inst b = st_.bass_inst;
    const float v = 0.42f;
    switch (st_.bass) {
      case BassStyle::Eighths:
        for (int k = 0; k < 8; ++k) {
          const int note = k == 7 ? st_.root - 24 + semi(chord + 4) - 12 : r;
          add(b, at + 2 * k, 1.6, note, k % 2 ? v * 0.8f : v, 0.0f);
        }
        break;
      case BassStyle::RootFifth:
        add(b, at, 5, r, v, 0.0f);
        add(b, at + 6, 2, r, v * 0.7f, 0.0f);
        add(b, at + 8, 5, st_.root - 24 + semi(chord + 4), v * 0.9f, 0.0f);
        add(b, at + 14, 2, r + 12, v * 0.6f, 0.0f);
        break;
      case BassStyle::Octaves:
        for (int k = 0; k < 8; ++k)
          add(b, at + 2 * k, 1.5, r + (k % 2 ? 12 : 0), v, 0.0f);
        break;
      case BassStyle::Walking: {
        const int next = st_.root - 24 + semi(next_chord);
        const int walk[4] = {r, st_.root - 24 + semi(chord + 2), st_.root - 24 + semi(chord + 4),
                             next + (next > r ? -1 : 1)};
        for (int k = 0; k < 4; ++k)
          add(b, at + 4 * k, 3.4, walk[k], v, 0.0f);
        break;
      }
    }
  }

  void comp(int at, int chord, bool light) {
    std::vector<double> voicing;
    for (int t : chord_tones(chord)) {
      int midi = st_.root + semi(t);
      while (midi > st_.root + 7)
        midi -= 12;
      while (midi < st_.root - 5)
        midi += 12;
      voicing.push_back(midi);
    }
    std::sort(voicing.begin(), voicing.end());
    const Inst c = st_.comp_inst;
    const float v = light ? 0.07f : 0.1f;
    auto chord_at = [&](double step, double len, float vel) {
      for (size_t i = 0; i < voicing.size(); ++i) {
        add(c, at + step, len, voicing[i], vel, float(i) * 0.6f / float(voicing.size()) - 0.3f);
      }
    };
    switch (st_.comp) {
      case Comp::Stabs:
        for (int s : {2, 6, 10, 14})
          chord_at(s, 1.5, v);
        break;
      case Comp::Pad:
        chord_at(0, 16, v * 0.9f);
        break;
      case Comp::Arp:
        for (int k = 0; k < 16; ++k) {
          const size_t idx = size_t(k) % (voicing.size() + 1);
          const double midi = idx < voicing.size() ? voicing[idx] + 12 : voicing[0] + 24;
          add(c, at + k, 0.9, midi, v * (k % 4 == 0 ? 1.1f : 0.8f), k % 2 ? 0.3f : -0.3f);
        }
        break;
      case Comp::Charleston:
        chord_at(0, 3, v);
        chord_at(6, 2, v * 0.9f);
        if (!light) chord_at(12, 2, v * 0.7f);
        break;
    }
  }

  void drums(int at, bool fill, bool light) {
    auto hit = [&](Inst i, double step, float vel, float pan = 0.0f) {
      add(i, at + step, 0.5, 60, vel, pan);
    };
    switch (st_.drums) {
      case Drums::Pop:
        hit(Inst::Kick, 0, 0.7f);
        hit(Inst::Kick, 8, 0.65f);
        if (!light) hit(Inst::Kick, 10, 0.45f);
        hit(Inst::Snare, 4, 0.45f);
        if (!fill) hit(Inst::Snare, 12, 0.45f);
        for (int s = 0; s < 16; s += 2)
          hit(Inst::HatClosed, s, s % 4 ? 0.18f : 0.25f, 0.3f);
        if (!light) hit(Inst::HatOpen, 14, 0.15f, 0.3f);
        break;
      case Drums::Race:
        for (int s : {0, 4, 8, 12})
          hit(Inst::Kick, s, 0.7f);
        hit(Inst::Snare, 4, 0.45f);
        if (!fill) hit(Inst::Snare, 12, 0.45f);
        for (int s : {2, 6, 10, 14})
          hit(Inst::HatOpen, s, 0.16f, 0.3f);
        if (!light) {
          for (int s = 1; s < 16; s += 2)
            hit(Inst::HatClosed, s, 0.08f, -0.3f);
        }
        break;
      case Drums::Spooky:
        hit(Inst::Kick, 0, 0.65f);
        hit(Inst::Kick, 11, 0.45f);
        hit(Inst::Snare, 8, 0.35f);
        for (int s : {0, 4, 8, 12})
          hit(Inst::HatClosed, s, 0.14f, 0.3f);
        hit(Inst::Rim, 6, 0.2f, -0.4f);
        hit(Inst::Rim, 14, 0.2f, 0.4f);
        break;
      case Drums::Lounge:
        for (int s : {0, 4, 6, 8, 12, 14})
          hit(Inst::HatClosed, s, s % 4 ? 0.12f : 0.18f, 0.35f);
        hit(Inst::Kick, 0, 0.45f);
        hit(Inst::Kick, 10, 0.3f);
        hit(Inst::Rim, 4, 0.2f, -0.2f);
        hit(Inst::Rim, 12, 0.2f, -0.2f);
        break;
      case Drums::Light:
        hit(Inst::Kick, 0, 0.6f);
        hit(Inst::Kick, 10, 0.4f);
        hit(Inst::Rim, 4, 0.22f);
        hit(Inst::Rim, 12, 0.22f);
        for (int s = 0; s < 16; s += 2)
          hit(Inst::Shaker, s, s % 4 ? 0.12f : 0.18f, 0.3f);
        break;
      case Drums::Jingle:
        hit(Inst::Kick, 0, 0.6f);
        hit(Inst::Kick, 8, 0.55f);
        hit(Inst::Snare, 4, 0.35f);
        if (!fill) hit(Inst::Snare, 12, 0.35f);
        for (int s = 0; s < 16; s += 2)
          hit(Inst::Jingle, s, s % 4 ? 0.14f : 0.22f, 0.3f);
        break;
    }
    if (fill) {
      const bool soft = st_.drums == Drums::Spooky || st_.drums == Drums::Lounge;
      for (int s = 12; s < 16; ++s) {
        hit(soft ? Inst::Rim : Inst::Snare, s, 0.2f + 0.07f * float(s - 12), 0.0f);
      }
    }
  }

  void section(int at, int type, int pass) {
    const auto& prog = st_.progs[size_t(type)];
    const bool light = type == 2;
    for (int bar = 0; bar < 8; ++bar) {
      const int chord = prog[size_t(bar % 4)];
      const int next = bar == 7 ? st_.progs[0][0] : prog[size_t((bar + 1) % 4)];
      bass(at + bar * 16, chord, next);
      comp(at + bar * 16, chord, light);
      drums(at + bar * 16, bar == 7, light);
    }
    melody(at, type, pass);
  }

  const Style& st_;
  Rng rng_;
  double step_frames_;
  std::vector<Note> notes_;
  std::array<Motif, 3> motifs_;
  Motif cadence_;
};

}  // namespace

eng::AudioSourcePtr compose(std::string_view key) {
  for (const Style& s : kStyles) {
    if (s.key == key) return Composer(s).build();
  }
  return nullptr;
}

const std::vector<std::string_view>& music_keys() {
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> v;
    for (const Style& s : kStyles)
      v.push_back(s.key);
    return v;
  }();
  return keys;
}

}  // namespace art::snd
