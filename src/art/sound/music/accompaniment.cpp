/*
 * Writes the backing of one bar at a time: a bass line, a chord figure and a drum pattern, each
 * picked by an enum of the style. The methods take the bar's first sixteenth step in `at` and put
 * their notes into the piece through add(), which also draws a noise seed for each note. The order
 * and number of notes written here therefore decide which seeds later notes get.
 */
#include <algorithm>
#include <vector>

#include "art/sound/music/composer.h"

namespace art::snd {

// Degrees become MIDI notes two octaves under the tonic: with root 60 in major, chord 0 gives 36
// and chord 4 gives 43. Only the walking style looks at `next_chord`.
void Composer::bass(int at, int chord, int next_chord) {
  const int r = st_.root - 24 + semi(chord);
  const Inst b = st_.bass_inst;
  const float v = 0.42f;
  switch (st_.bass) {
    case BassStyle::Eighths:
      for (int k = 0; k < 8; ++k) {
        // The last eighth drops to the chord's fifth an octave lower: root 60 in major on chord 0
        // gives 36 + 7 - 12 = 31.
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
      // Root, third, fifth, then a semitone short of the next bar's root, from below if that root
      // is higher and from above otherwise. From chord 0 to 3 with root 60 in major: 36, 40, 43,
      // then 41 - 1 = 40.
      const int walk[4] = {r, st_.root - 24 + semi(chord + 2), st_.root - 24 + semi(chord + 4),
                           next + (next > r ? -1 : 1)};
      for (int k = 0; k < 4; ++k)
        add(b, at + 4 * k, 3.4, walk[k], v, 0.0f);
      break;
    }
  }
}

void Composer::comp(int at, int chord, bool light) {
  std::vector<double> voicing;
  for (int t : chord_tones(chord)) {
    int midi = st_.root + semi(t);
    // Folding each tone into root - 5 to root + 7 keeps successive chords in one register instead
    // of jumping with their roots. With root 60, a tone at 71 drops to 59.
    while (midi > st_.root + 7)
      midi -= 12;
    while (midi < st_.root - 5)
      midi += 12;
    voicing.push_back(midi);
  }
  // Low to high, because both the stereo spread and the arpeggio go by position in the list.
  std::sort(voicing.begin(), voicing.end());
  const Inst c = st_.comp_inst;
  const float v = light ? 0.07f : 0.1f;
  auto chord_at = [&](double step, double len, float vel) {
    for (size_t i = 0; i < voicing.size(); ++i) {
      // Pan moves right with pitch: a triad lands at -0.3, -0.1 and 0.1.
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
        // The cycle has one slot more than the chord has tones, and that slot plays the lowest
        // tone two octaves up. A triad repeats every 4 steps, on the beat; a seventh chord repeats
        // every 5 and drifts against it.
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

namespace {

// A drum part is rows of hits in one bar of sixteenths: `count` hits `every` steps from
// `first`, louder on the beat than off it. Some rows drop out in the light bridge or make room
// for the fill at the end of a section.
enum class When { Always, NotLight, NotFill };
// Hit k falls on step first + k * every, so `every` has no effect when `count` is 1.
struct DrumRow {
  Inst inst;
  int first, every, count;
  float on_beat, off_beat, pan;
  When when = When::Always;
};
struct DrumPart {
  std::vector<DrumRow> rows;
  Inst fill;  // the drum that rolls into the next section
};

// In the order of Drums. The rows play in order, which is also the order the piece's seeded
// generator hands out the hits' noise seeds.
const DrumPart kDrumParts[] = {
    {{// Pop
      {Inst::Kick, 0, 0, 1, 0.7f, 0.7f, 0.0f},
      {Inst::Kick, 8, 0, 1, 0.65f, 0.65f, 0.0f},
      {Inst::Kick, 10, 0, 1, 0.45f, 0.45f, 0.0f, When::NotLight},
      {Inst::Snare, 4, 0, 1, 0.45f, 0.45f, 0.0f},
      {Inst::Snare, 12, 0, 1, 0.45f, 0.45f, 0.0f, When::NotFill},
      {Inst::HatClosed, 0, 2, 8, 0.25f, 0.18f, 0.3f},
      {Inst::HatOpen, 14, 0, 1, 0.15f, 0.15f, 0.3f, When::NotLight}},
     Inst::Snare},
    {{// Race: four on the floor
      {Inst::Kick, 0, 4, 4, 0.7f, 0.7f, 0.0f},
      {Inst::Snare, 4, 0, 1, 0.45f, 0.45f, 0.0f},
      {Inst::Snare, 12, 0, 1, 0.45f, 0.45f, 0.0f, When::NotFill},
      {Inst::HatOpen, 2, 4, 4, 0.16f, 0.16f, 0.3f},
      {Inst::HatClosed, 1, 2, 8, 0.08f, 0.08f, -0.3f, When::NotLight}},
     Inst::Snare},
    {{// Spooky
      {Inst::Kick, 0, 0, 1, 0.65f, 0.65f, 0.0f},
      {Inst::Kick, 11, 0, 1, 0.45f, 0.45f, 0.0f},
      {Inst::Snare, 8, 0, 1, 0.35f, 0.35f, 0.0f},
      {Inst::HatClosed, 0, 4, 4, 0.14f, 0.14f, 0.3f},
      {Inst::Rim, 6, 0, 1, 0.2f, 0.2f, -0.4f},
      {Inst::Rim, 14, 0, 1, 0.2f, 0.2f, 0.4f}},
     Inst::Rim},
    {{// Lounge: a swung ride pattern
      {Inst::HatClosed, 0, 4, 2, 0.18f, 0.12f, 0.35f},
      {Inst::HatClosed, 6, 0, 1, 0.18f, 0.12f, 0.35f},
      {Inst::HatClosed, 8, 4, 2, 0.18f, 0.12f, 0.35f},
      {Inst::HatClosed, 14, 0, 1, 0.18f, 0.12f, 0.35f},
      {Inst::Kick, 0, 0, 1, 0.45f, 0.45f, 0.0f},
      {Inst::Kick, 10, 0, 1, 0.3f, 0.3f, 0.0f},
      {Inst::Rim, 4, 0, 1, 0.2f, 0.2f, -0.2f},
      {Inst::Rim, 12, 0, 1, 0.2f, 0.2f, -0.2f}},
     Inst::Rim},
    {{// Light
      {Inst::Kick, 0, 0, 1, 0.6f, 0.6f, 0.0f},
      {Inst::Kick, 10, 0, 1, 0.4f, 0.4f, 0.0f},
      {Inst::Rim, 4, 0, 1, 0.22f, 0.22f, 0.0f},
      {Inst::Rim, 12, 0, 1, 0.22f, 0.22f, 0.0f},
      {Inst::Shaker, 0, 2, 8, 0.18f, 0.12f, 0.3f}},
     Inst::Snare},
    {{// Jingle: sleigh bells on every eighth
      {Inst::Kick, 0, 0, 1, 0.6f, 0.6f, 0.0f},
      {Inst::Kick, 8, 0, 1, 0.55f, 0.55f, 0.0f},
      {Inst::Snare, 4, 0, 1, 0.35f, 0.35f, 0.0f},
      {Inst::Snare, 12, 0, 1, 0.35f, 0.35f, 0.0f, When::NotFill},
      {Inst::Jingle, 0, 2, 8, 0.22f, 0.14f, 0.3f}},
     Inst::Snare},
};

}  // namespace

void Composer::drums(int at, bool fill, bool light) {
  auto hit = [&](Inst i, double step, float vel, float pan) {
    // drum() never sees the pitch, so the 60 is inaudible. The half-step gate hands the hit over
    // to the drum's release early.
    add(i, at + step, 0.5, 60, vel, pan);
  };
  const DrumPart& part = kDrumParts[size_t(st_.drums)];
  for (const DrumRow& r : part.rows) {
    if ((r.when == When::NotLight && light) || (r.when == When::NotFill && fill)) continue;
    for (int k = 0; k < r.count; ++k) {
      const int s = r.first + k * r.every;
      hit(r.inst, s, s % 4 ? r.off_beat : r.on_beat, r.pan);
    }
  }
  // Steps 12 to 15 roll at 0.2, 0.27, 0.34 and 0.41, on top of the rows that were not dropped.
  if (fill) {
    for (int s = 12; s < 16; ++s)
      hit(part.fill, s, 0.2f + 0.07f * float(s - 12), 0.0f);
  }
}

}  // namespace art::snd
