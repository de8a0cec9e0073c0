/*
 * Turns a style into a finished Song. build() fixes the form from the tempo, draws the motifs,
 * then has section() write each eight-bar block. Pitches travel as scale degrees until semi() maps
 * them to semitones, and add() turns steps into frames and stores the note. Motifs and noise seeds
 * come from one generator, so changing the order of draws changes the piece.
 */
#include "art/sound/music/composer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "art/sound/synth.h"

namespace art::snd {
namespace {

// Rounds down for a positive b, where plain division rounds toward zero: with b = 7, -1 and -7
// give -1 and -8 gives -2.
int floor_div(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

// The Composer holds a reference to the style, so the style must outlive it.
eng::AudioSourcePtr compose_piece(const Style& style) {
  return Composer(style).build();
}

Composer::Composer(const Style& s)
    : st_(s), rng_(name_hash(s.key)), step_frames_(kRate * 60.0 / s.bpm / 4.0) {}

eng::AudioSourcePtr Composer::build() {
  // Aims at 90 seconds. At 120 bpm a section lasts 16 s, so 90 / 16 = 5.6 rounds to 6, inside the
  // limits of 4 and 7.
  const double section_s = 8 * 4 * 60.0 / st_.bpm;  // eight bars of 4/4
  int sections = int(std::lround(90.0 / section_s));
  sections =
      std::clamp(sections, int(std::ceil(60.0 / section_s)), int(std::floor(120.0 / section_s)));
  static const char* kForms[] = {"ABAC",  "ABAC",   "ABAC",    "ABAC",    "ABAC",
                                 "AABAC", "AABACB", "AABACAB", "AABBACAB"};
  // The form has four to eight sections whatever the count above; its own length sets the loop
  // below.
  const std::string_view form = kForms[std::clamp(sections, 4, 8)];
  // Each motif advances the generator, so all are drawn before the first note and in a fixed
  // order.
  motifs_[0] = make_motif(st_.density);
  motifs_[1] = make_motif(std::min(0.85, st_.density + 0.1));
  motifs_[2] = make_motif(st_.density * 0.5);
  cadence_ = make_motif(st_.density);
  int seen[3] = {0, 0, 0};
  for (size_t i = 0; i < form.size(); ++i) {
    const int type = form[i] - 'A';
    // seen[type] counts earlier uses of a section: AABAC passes 0, 1, 0, 2, 0.
    section(int(i) * 8 * 16, type, seen[type]++);
  }
  const int64_t loop = frame_at(double(form.size()) * 8 * 16);
  return std::make_shared<Song>(std::move(notes_), loop, st_.gain);
}

// Sixteenth step -> frame, with swing pushing the off-beat eighths late.
int64_t Composer::frame_at(double step) const {
  const double beat = std::floor(step / 4.0);
  const double x = step - beat * 4.0;
  // The first half of a beat stretches by 1 + swing and the second shrinks by 1 - swing, so the
  // beats themselves stay put. With swing 0.33, step 2 plays at 2.66 and step 4 at 4.
  const double sw =
      x < 2.0 ? x * (1.0 + st_.swing) : 2.0 * (1.0 + st_.swing) + (x - 2.0) * (1.0 - st_.swing);
  return int64_t(std::llround((beat * 4.0 + sw) * step_frames_));
}

// Takes any degree, negative ones too. In major, 9 is 12 + 4 = 16 semitones and -1 is -12 + 11 =
// -1.
int Composer::semi(int degree) const {
  return 12 * floor_div(degree, 7) + st_.mode[size_t(((degree % 7) + 7) % 7)];
}

void Composer::add(Inst inst, double step, double len, double midi, float vel, float pan) {
  Note n;
  n.start = frame_at(step);
  // Measured between two swung positions, so the end of a note swings like its start.
  n.gate = int32_t(std::max<int64_t>(1, frame_at(step + len) - n.start));
  n.span = n.gate + int32_t(envelope_of(inst).release * kRate) + 1;
  n.freq = float(midi_hz(midi));
  n.vel = vel;
  n.pan = pan;
  n.inst = inst;
  // Pitched notes draw a seed too, though only drums use it; skipping the draw would change every
  // later drum's noise.
  n.seed = uint32_t(rng_.next());
  notes_.push_back(n);
}

// Walks two bars in eighths, where eighth k is step 2 * k. Off-beat eighths are three quarters as
// likely as the others.
Motif Composer::make_motif(double density) {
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
    // The lengths set above are provisional: each note now runs to the next one, or to step 32 for
    // the last, but at most 6 steps.
    const int next = i + 1 < m.notes.size() ? m.notes[i + 1].step : 32;
    m.notes[i].len = std::min(6, next - m.notes[i].step);
    static const int kMoves[] = {-2, -1, -1, 1, 1, 2, 0, 3, -3, 1, -1, 2};
    m.notes[i].delta = kMoves[rng_.range(0, 11)];
  }
  return m;
}

std::vector<int> Composer::chord_tones(int chord) const {
  std::vector<int> t{chord, chord + 2, chord + 4};
  if (st_.sevenths) t.push_back(chord + 6);
  return t;
}

// Searches five octaves of chord tones. A tie goes to the tone tried first: d = 3 on chord 0 gives
// 2, not 4.
int Composer::nearest_tone(int d, int chord) const {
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

// Steps off the fourth and seventh degrees, onward in the direction of travel: 3 becomes 4 when
// rising and 2 when falling.
int Composer::pentatonic_fix(int d, int dir) const {
  const int m = ((d % 7) + 7) % 7;
  if (m == 3 || m == 6) return d + (dir >= 0 ? 1 : -1);
  return d;
}

// Plays a motif over two bars; returns the degree it ended on.
int Composer::play_motif(const Motif& m, int at, const int chords[2], int degree, int center,
                         Inst inst, float vel, bool echo, int max_step) {
  for (size_t i = 0; i < m.notes.size(); ++i) {
    const Motif::Step& s = m.notes[i];
    if (s.step >= max_step) break;
    // The opening note ignores its delta and takes the chord tone nearest the incoming degree.
    int d = i == 0 ? nearest_tone(degree, chords[0]) : degree + s.delta;
    // Pulls the tune back toward its center: with center 2, an 8 becomes 5 and a -3 becomes 0.
    if (d > center + 5) d -= 3;
    if (d < center - 4) d += 3;
    // Notes on a beat snap to the chord while the others may pass between its tones; step / 16
    // picks the bar's chord.
    if (s.step % 4 == 0) d = nearest_tone(d, chords[s.step / 16]);
    if (st_.pentatonic) d = pentatonic_fix(d, s.delta);
    degree = d;
    const float accent = s.step % 8 == 0 ? 1.0f : 0.85f;
    const double midi = st_.root + 12 + semi(d);
    add(inst, at + s.step, s.len * 0.85, midi, vel * accent, 0.08f);
    // The echo is a real second note, three sixteenths later, quieter and to the left.
    if (echo) add(inst, at + s.step + 3, s.len * 0.7, midi, vel * accent * 0.28f, -0.5f);
  }
  return degree;
}

void Composer::melody(int at, int type, int pass) {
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
  // Section A closes on degree 0 and section B on degree 2.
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

void Composer::section(int at, int type, int pass) {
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

}  // namespace art::snd
