/*
 * Describes one-shot sounds as lists of tones with a peak level each, and renders no audio itself.
 * Builder functions in the unnamed namespace return some of these lists, while others are written
 * straight into the table. The first call to recipes() gathers both kinds into one vector and
 * appends what prop_recipes() returns, and later calls hand back that same vector. Notes are
 * mostly given as MIDI numbers turned into hertz by midi_hz, so adding 12 means one octave up.
 */
#include "art/sound/sfx/recipes.h"

namespace art::snd {
namespace {

using Tones = std::vector<Tone>;

// Appends the tones that `make(i)` gives for i = 0 .. n-1.
template <class F>
void repeat(Tones& out, int n, F make) {
  // Tones are grouped by index: all that make(0) gives come before those of make(1), and an n of
  // zero or less adds nothing. The list returned by make(i) is a temporary that lives until the
  // inner loop ends, which keeps the reference t valid while it is copied.
  for (int i = 0; i < n; ++i)
    for (const Tone& t : make(i))
      out.push_back(t);
}

// A quick rising chime: what every pickup of a collect hunt sounds like; the game raises
// its pitch with each pickup, so it is kept bright but soft.
Tones egg_chime() {
  // The array has to be static because the lambda below captures nothing; a plain local array
  // indexed at run time would need a capture. The same holds for the other note tables used with
  // repeat.
  static constexpr double kNotes[] = {84, 88, 91};  // C6 E6 G6
  Tones t;
  // Each note starts 0.055 s later but is 0.05 s shorter, so the main voices end almost together:
  // 0.32, 0.325 and 0.33 s. A count above 3 would read past kNotes. The quieter sine doubles each
  // note an octave higher.
  repeat(t, 3, [](int i) {
    return Tones{{.wave = Wave::Triangle,
                  .start = 0.055 * i,
                  .dur = 0.32 - 0.05 * i,
                  .f0 = midi_hz(kNotes[i]),
                  .vol = 0.5,
                  .attack = 0.003,
                  .decay = 9.0,
                  .release = 0.05},
                 {.wave = Wave::Sine,
                  .start = 0.055 * i,
                  .dur = 0.25,
                  .f0 = midi_hz(kNotes[i] + 12),
                  .vol = 0.12,
                  .attack = 0.002,
                  .decay = 14.0}};
  });
  return t;
}

// Fizz of an opened can, then a gulp that climbs: energy coming back.
Tones energy_drink() {
  static constexpr double kNotes[] = {67, 71, 74, 79};
  // The noise runs from 0 to 0.22 s, so it still covers the start of the first three notes.
  Tones t{{.wave = Wave::Noise,
           .dur = 0.22,
           .f0 = 16000,
           .vol = 0.22,
           .attack = 0.002,
           .decay = 12.0,
           .lowpass = 5000,
           .seed = 11}};
  // Notes start at 0.08, 0.14, 0.20 and 0.26 s and last 0.12 s, so each overlaps the next by half
  // its length. Giving f1 one semitone above f0 bends every note upward, which adds to the climb
  // of the table.
  repeat(t, 4, [](int i) {
    return Tones{{.wave = Wave::Square,
                  .start = 0.08 + 0.06 * i,
                  .dur = 0.12,
                  .f0 = midi_hz(kNotes[i]),
                  .f1 = midi_hz(kNotes[i] + 1),
                  .vol = 0.22,
                  .decay = 8.0,
                  .duty = 0.25,
                  .lowpass = 3500}};
  });
  // Starts at 0.32 s, halfway through the last gulp note (0.26 to 0.38 s), so no gap opens between
  // them. It sits seven semitones above that note.
  t.push_back({.wave = Wave::Triangle,
               .start = 0.32,
               .dur = 0.25,
               .f0 = midi_hz(86),
               .vol = 0.3,
               .decay = 8.0});
  return t;
}

// Shield up: a bright metallic shimmer, two detuned voices arpeggiating.
Tones wheel_shield() {
  // The last pair repeats the top two notes, so the run rises and then hovers instead of climbing
  // further.
  static constexpr double kNotes[] = {72, 79, 84, 91, 84, 91};
  Tones t;
  repeat(t, 6, [](int i) {
    // Both voices are derived from this one frequency. The factor 1.006 is about a tenth of a
    // semitone, so the pair beats: for note 72, 523.3 Hz against 526.4 Hz gives roughly three
    // beats a second, and for note 91 about nine. A larger factor would begin to sound out of
    // tune.
    const double f = midi_hz(kNotes[i]);
    return Tones{{.wave = Wave::Square,
                  .start = 0.07 * i,
                  .dur = 0.2,
                  .f0 = f,
                  .vol = 0.14,
                  .decay = 10.0,
                  .duty = 0.125,
                  .lowpass = 4000},
                 {.wave = Wave::Triangle,
                  .start = 0.07 * i,
                  .dur = 0.3,
                  .f0 = f * 1.006,
                  .vol = 0.2,
                  .decay = 7.0}};
  });
  // A quiet layer under the whole arpeggio. Its 0.8 s outlasts the final triangle note, which
  // starts at 0.35 s and ends at 0.65 s.
  t.push_back({.wave = Wave::Sine,
               .start = 0.0,
               .dur = 0.8,
               .f0 = midi_hz(96),
               .vol = 0.06,
               .attack = 0.2,
               .decay = 2.0,
               .release = 0.3,
               .vib_hz = 7,
               .vib_semitones = 0.3});
  return t;
}

// A cartoon shriek: high, wobbling and falling, with breath noise; never piercing.
Tones scream() {
  // The square starts at one and a half times the saw's frequency, a fifth above it. Both share
  // the same length, slide, attack, release and vibrato settings, so they move as one voice;
  // change these in both places together.
  return {{.wave = Wave::Saw,
           .dur = 0.9,
           .f0 = 900,
           .f1 = 520,
           .slide = 0.85,
           .vol = 0.3,
           .attack = 0.03,
           .decay = 1.2,
           .release = 0.25,
           .vib_hz = 9,
           .vib_semitones = 1.2,
           .lowpass = 1800},
          {.wave = Wave::Square,
           .dur = 0.9,
           .f0 = 1350,
           .f1 = 760,
           .slide = 0.85,
           .vol = 0.1,
           .attack = 0.03,
           .decay = 1.5,
           .release = 0.25,
           .duty = 0.3,
           .vib_hz = 9,
           .vib_semitones = 1.2,
           .lowpass = 2200},
          {.wave = Wave::Noise,
           .dur = 0.8,
           .f0 = 12000,
           .vol = 0.12,
           .attack = 0.05,
           .decay = 2.0,
           .release = 0.2,
           .lowpass = 3000,
           .seed = 31}};
}

// The countdown's three beeps, then GO as a bright chord.
Tones countdown_beep() {
  // Note 69 is 440 Hz and the triangle an octave below is 220 Hz. The table uses this list under
  // three names, so an edit here changes all three beeps alike.
  return {{.wave = Wave::Square,
           .dur = 0.22,
           .f0 = midi_hz(69),
           .vol = 0.3,
           .attack = 0.003,
           .decay = 4.0,
           .release = 0.05,
           .duty = 0.5,
           .lowpass = 3000},
          {.wave = Wave::Triangle, .dur = 0.22, .f0 = midi_hz(57), .vol = 0.25, .decay = 4.0}};
}

// Tied to countdown_beep by pitch: the top note, 81, is an octave above the beep's 69, and the
// tones last 0.6 s instead of 0.22 s.
Tones go_beep() {
  Tones t;
  // None of these sets a start of its own, so they sound together as a chord. Each is kept at 0.16
  // because three of them add up in the mix.
  for (double n : {81.0, 76.0, 69.0}) {
    t.push_back({.wave = Wave::Square,
                 .dur = 0.6,
                 .f0 = midi_hz(n),
                 .vol = 0.16,
                 .attack = 0.003,
                 .decay = 2.5,
                 .release = 0.15,
                 .duty = 0.5,
                 .lowpass = 3500});
  }
  // The same bass note as in the countdown beep, held as long as the chord.
  t.push_back({.wave = Wave::Triangle,
               .dur = 0.6,
               .f0 = midi_hz(57),
               .vol = 0.3,
               .decay = 2.5,
               .release = 0.15});
  return t;
}

// A short fanfare for a new record: three quick notes and a long one over a held third.
Tones new_record() {
  // The three tables are read with the same index and must keep equal lengths, matching the count
  // of 4 given to repeat.
  static constexpr double kNotes[] = {72, 76, 79, 84};
  static constexpr double kStarts[] = {0.0, 0.1, 0.2, 0.3};
  static constexpr double kLengths[] = {0.1, 0.1, 0.1, 0.7};
  Tones t;
  // The extra 0.05 s makes neighbours overlap: the first note runs from 0 to 0.15 s while the
  // second starts at 0.1 s. The triangle follows the melody an octave below.
  repeat(t, 4, [](int i) {
    // The final note gets a slower decay and a vibrato rate of 6, where the short ones get 0.
    const bool last = i == 3;
    return Tones{{.wave = Wave::Square,
                  .start = kStarts[i],
                  .dur = kLengths[i] + 0.05,
                  .f0 = midi_hz(kNotes[i]),
                  .vol = 0.2,
                  .decay = last ? 2.0 : 4.0,
                  .release = 0.04,
                  .duty = 0.25,
                  .vib_hz = last ? 6.0 : 0.0,
                  .vib_semitones = 0.15,
                  .lowpass = 4000},
                 {.wave = Wave::Triangle,
                  .start = kStarts[i],
                  .dur = kLengths[i] + 0.05,
                  .f0 = midi_hz(kNotes[i] - 12),
                  .vol = 0.25,
                  .decay = 3.0,
                  .release = 0.04}};
  });
  // Notes 64 and 67 span 0.3 to 1.05 s, exactly the span of the final note, and complete a C major
  // chord with its 84 and 72.
  for (double n : {64.0, 67.0}) {
    t.push_back({.wave = Wave::Triangle,
                 .start = 0.3,
                 .dur = 0.75,
                 .f0 = midi_hz(n),
                 .vol = 0.12,
                 .decay = 2.0,
                 .release = 0.2});
  }
  return t;
}

}  // namespace

// Peaks sit well under full scale so that eight at once plus music stay clean.
const std::vector<Recipe>& recipes() {
  // Built once, on the first call, and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::vector<Recipe> kRecipes = [] {
    // Order matters for lookup as well: make_sound takes the first entry whose last path part
    // matches, so a later entry ending in the same part would never be reached through it.
    std::vector<Recipe> all = {
        {"Items/EnergyDrinkSound", 0.45, energy_drink()},
        // Sneakers kick in: a sweep up with a rushing wind under it.
        {"Items/TurboSound",
         0.45,
         {{.wave = Wave::Square,
           .dur = 0.42,
           .f0 = 180,
           .f1 = 880,
           .slide = 0.3,
           .vol = 0.25,
           .attack = 0.01,
           .decay = 3.0,
           .release = 0.1,
           .duty = 0.3,
           .vib_hz = 18,
           .vib_semitones = 0.4,
           .lowpass = 2500},
          {.wave = Wave::Noise,
           .dur = 0.5,
           .f0 = 9000,
           .f1 = 3000,
           .vol = 0.2,
           .attack = 0.08,
           .decay = 4.0,
           .release = 0.15,
           .lowpass = 2200,
           .seed = 23}}},
        {"Items/WheelShieldSound", 0.4, wheel_shield()},
        {"Music & Sounds/Sounds/EasterEggPickupSound", 0.45, egg_chime()},
        {"Music & Sounds/Sounds/ScreamSound", 0.45, scream()},
        // Released from a slipstream: a wind burst with a tone shooting upward.
        {"Music & Sounds/Sounds/SlipstreamSound",
         0.45,
         {{.wave = Wave::Noise,
           .dur = 0.7,
           .f0 = 4000,
           .f1 = 14000,
           .slide = 0.25,
           .vol = 0.3,
           .attack = 0.02,
           .decay = 3.5,
           .release = 0.25,
           .lowpass = 3500,
           .seed = 41},
          {.wave = Wave::Triangle,
           .dur = 0.5,
           .f0 = 300,
           .f1 = 1200,
           .slide = 0.35,
           .vol = 0.3,
           .attack = 0.01,
           .decay = 3.0,
           .release = 0.12},
          {.wave = Wave::Square,
           .start = 0.05,
           .dur = 0.4,
           .f0 = 450,
           .f1 = 1800,
           .slide = 0.3,
           .vol = 0.1,
           .decay = 4.0,
           .release = 0.1,
           .duty = 0.25,
           .lowpass = 2500}}},
        // Charging up behind another racer: a hum that climbs and trembles faster; it is stopped
        // when the charge completes, so it runs a little longer than any charge.
        {"Music & Sounds/Sounds/beforeSlipstream",
         0.3,
         {{.wave = Wave::Triangle,
           .dur = 2.5,
           .f0 = 110,
           .f1 = 440,
           .vol = 0.35,
           .attack = 0.08,
           .release = 0.2,
           .vib_hz = 11,
           .vib_semitones = 0.5},
          {.wave = Wave::Square,
           .dur = 2.5,
           .f0 = 220,
           .f1 = 880,
           .vol = 0.08,
           .attack = 0.3,
           .release = 0.2,
           .duty = 0.25,
           .vib_hz = 13,
           .vib_semitones = 0.4,
           .lowpass = 1500},
          {.wave = Wave::Noise,
           .dur = 2.5,
           .f0 = 3000,
           .f1 = 9000,
           .vol = 0.06,
           .attack = 0.5,
           .release = 0.3,
           .lowpass = 2000,
           .seed = 43}}},
        {"Music & Sounds/Sounds/voice3", 0.4, countdown_beep()},
        {"Music & Sounds/Sounds/voice2", 0.4, countdown_beep()},
        {"Music & Sounds/Sounds/voice1", 0.4, countdown_beep()},
        {"Music & Sounds/Sounds/GO", 0.45, go_beep()},
        // Confetti cannon: a soft pop and a papery crackle.
        {"Music & Sounds/Sounds/confetti_explode",
         0.4,
         {{.wave = Wave::Sine,
           .dur = 0.12,
           .f0 = 420,
           .f1 = 90,
           .slide = 0.08,
           .vol = 0.6,
           .attack = 0.001,
           .decay = 25.0},
          {.wave = Wave::Noise,
           .dur = 0.08,
           .f0 = 18000,
           .vol = 0.35,
           .attack = 0.001,
           .decay = 40.0,
           .lowpass = 6000,
           .seed = 51},
          {.wave = Wave::Noise,
           .start = 0.03,
           .dur = 0.3,
           .f0 = 2500,
           .vol = 0.1,
           .attack = 0.02,
           .decay = 9.0,
           .lowpass = 5000,
           .seed = 52}}},
        {"Music & Sounds/Sounds/NewRecord", 0.45, new_record()},
        {"Music & Sounds/Sounds/MenuTick",
         0.3,
         {{.wave = Wave::Square,
           .dur = 0.035,
           .f0 = 1800,
           .f1 = 1200,
           .vol = 0.25,
           .attack = 0.001,
           .decay = 60.0,
           .release = 0.01,
           .duty = 0.5,
           .lowpass = 4000}}},
        // Chair against furniture: a dull thud with a little rattle.
        {"Music & Sounds/Sounds/Bump",
         0.45,
         {{.wave = Wave::Sine,
           .dur = 0.18,
           .f0 = 160,
           .f1 = 60,
           .slide = 0.1,
           .vol = 0.7,
           .attack = 0.001,
           .decay = 18.0},
          {.wave = Wave::Noise,
           .dur = 0.1,
           .f0 = 3000,
           .vol = 0.25,
           .attack = 0.001,
           .decay = 35.0,
           .lowpass = 1200,
           .seed = 61}}},
        // A speech bubble popping up: a quick upward blip.
        {"Music & Sounds/Sounds/Bubble",
         0.35,
         {{.wave = Wave::Sine,
           .dur = 0.1,
           .f0 = 500,
           .f1 = 1400,
           .slide = 0.06,
           .vol = 0.5,
           .attack = 0.002,
           .decay = 20.0},
          {.wave = Wave::Triangle,
           .start = 0.05,
           .dur = 0.08,
           .f0 = 1600,
           .vol = 0.2,
           .decay = 30.0}}},
    };
    // prop_recipes() returns a fresh vector that lives for the whole loop, so its entries can be
    // moved from, which avoids copying their tone lists.
    for (Recipe& r : prop_recipes())
      all.push_back(std::move(r));
    return all;
  }();
  return kRecipes;
}

}  // namespace art::snd
