/*
 * Holds the recipes for the game's sound effects and the lookups from resource name to audio. A
 * recipe layers tones into one mono buffer with add_tone(), and a table pairs it with a name and a
 * peak level. make_sound() finds the row, runs its recipe, passes the buffer through finish() with
 * that peak and wraps it as a sample. sound_key() cuts names down to their last part on both sides
 * of the comparison, and make_audio() tries music before effects.
 */
#include <functional>
#include <map>

#include "art/sound/sound_art.h"
#include "art/sound/synth.h"

namespace art {

namespace {

using snd::add_tone;
using snd::midi_hz;
using snd::Tone;
using snd::Wave;

using Buf = std::vector<float>;

// A quick rising chime: what every pickup of a collect hunt sounds like; the game raises
// its pitch with each pickup, so it is kept bright but soft.
Buf egg_chime() {
  Buf b;
  const double notes[] = {84, 88, 91};  // C6 E6 G6
  for (int i = 0; i < 3; ++i) {
    // Each note starts 55 ms after the one before and is 50 ms shorter, so the three end almost
    // together: start plus length gives 0.32, 0.325 and 0.33 s.
    add_tone(b, {.wave = Wave::Triangle,
                 .start = 0.055 * i,
                 .dur = 0.32 - 0.05 * i,
                 .f0 = midi_hz(notes[i]),
                 .vol = 0.5,
                 .attack = 0.003,
                 .decay = 9.0,
                 .release = 0.05});
    // A much quieter sine an octave up (12 semitones) adds the brightness without making the chime
    // loud.
    add_tone(b, {.wave = Wave::Sine,
                 .start = 0.055 * i,
                 .dur = 0.25,
                 .f0 = midi_hz(notes[i] + 12),
                 .vol = 0.12,
                 .attack = 0.002,
                 .decay = 14.0});
  }
  return b;
}

// Fizz of an opened can, then a gulp that climbs: energy coming back.
Buf energy_drink() {
  Buf b;
  add_tone(b, {.wave = Wave::Noise,
               .dur = 0.22,
               .f0 = 16000,
               .vol = 0.22,
               .attack = 0.002,
               .decay = 12.0,
               .lowpass = 5000,
               .seed = 11});
  // G4 B4 D5 G5, a G major chord climbing. The notes are 60 ms apart but 120 ms long, so each
  // overlaps the next by half.
  const double notes[] = {67, 71, 74, 79};
  for (int i = 0; i < 4; ++i) {
    // The glide from f0 to f1 lifts each note by one semitone.
    add_tone(b, {.wave = Wave::Square,
                 .start = 0.08 + 0.06 * i,
                 .dur = 0.12,
                 .f0 = midi_hz(notes[i]),
                 .f1 = midi_hz(notes[i] + 1),
                 .vol = 0.22,
                 .decay = 8.0,
                 .duty = 0.25,
                 .lowpass = 3500});
  }
  // D6 takes the next slot of the same spacing, 0.08 + 0.06 * 4 = 0.32 s, and rounds off the
  // climb.
  add_tone(b, {.wave = Wave::Triangle,
               .start = 0.32,
               .dur = 0.25,
               .f0 = midi_hz(86),
               .vol = 0.3,
               .decay = 8.0});
  return b;
}

// Sneakers kick in: a sweep up with a rushing wind under it.
Buf turbo() {
  Buf b;
  add_tone(b, {.wave = Wave::Square,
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
               .lowpass = 2500});
  // The wind fades in more slowly than the sweep, 0.08 s against 0.01, and is longer, 0.5 s
  // against 0.42, so it trails the tone.
  add_tone(b, {.wave = Wave::Noise,
               .dur = 0.5,
               .f0 = 9000,
               .f1 = 3000,
               .vol = 0.2,
               .attack = 0.08,
               .decay = 4.0,
               .release = 0.15,
               .lowpass = 2200,
               .seed = 23});
  return b;
}

// Shield up: a bright metallic shimmer, two detuned voices arpeggiating.
Buf wheel_shield() {
  Buf b;
  // C and G in two octaves with no third, which keeps the sound open and neither major nor minor.
  const double notes[] = {72, 79, 84, 91, 84, 91};
  for (int i = 0; i < 6; ++i) {
    const double f = midi_hz(notes[i]);
    add_tone(b, {.wave = Wave::Square,
                 .start = 0.07 * i,
                 .dur = 0.2,
                 .f0 = f,
                 .vol = 0.14,
                 .decay = 10.0,
                 .duty = 0.125,
                 .lowpass = 4000});
    // 0.6% sharp is about a tenth of a semitone. Against the square this beats about six times a
    // second at C6 (1047 Hz), which makes the shimmer.
    add_tone(b, {.wave = Wave::Triangle,
                 .start = 0.07 * i,
                 .dur = 0.3,
                 .f0 = f * 1.006,
                 .vol = 0.2,
                 .decay = 7.0});
  }
  // A faint C7 swells in slowly and spans the whole arpeggio, whose last triangle ends at 0.35 +
  // 0.3 = 0.65 s.
  add_tone(b, {.wave = Wave::Sine,
               .start = 0.0,
               .dur = 0.8,
               .f0 = midi_hz(96),
               .vol = 0.06,
               .attack = 0.2,
               .decay = 2.0,
               .release = 0.3,
               .vib_hz = 7,
               .vib_semitones = 0.3});
  return b;
}

// A cartoon shriek: high, wobbling and falling, with breath noise; never piercing.
Buf scream() {
  Buf b;
  add_tone(b, {.wave = Wave::Saw,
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
               .lowpass = 1800});
  // Starts a fifth above the saw (1350 = 1.5 * 900) and shares its slide and vibrato settings, so
  // the two are heard as one voice. Change those in both layers together.
  add_tone(b, {.wave = Wave::Square,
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
               .lowpass = 2200});
  add_tone(b, {.wave = Wave::Noise,
               .dur = 0.8,
               .f0 = 12000,
               .vol = 0.12,
               .attack = 0.05,
               .decay = 2.0,
               .release = 0.2,
               .lowpass = 3000,
               .seed = 31});
  return b;
}

// Released from a slipstream: a wind burst with a tone shooting upward.
Buf slipstream() {
  Buf b;
  add_tone(b, {.wave = Wave::Noise,
               .dur = 0.7,
               .f0 = 4000,
               .f1 = 14000,
               .slide = 0.25,
               .vol = 0.3,
               .attack = 0.02,
               .decay = 3.5,
               .release = 0.25,
               .lowpass = 3500,
               .seed = 41});
  // Rises two octaves, 300 to 1200 Hz.
  add_tone(b, {.wave = Wave::Triangle,
               .dur = 0.5,
               .f0 = 300,
               .f1 = 1200,
               .slide = 0.35,
               .vol = 0.3,
               .attack = 0.01,
               .decay = 3.0,
               .release = 0.12});
  // Enters 50 ms later, a fifth above the triangle's start, and also rises two octaves; its low
  // volume keeps it an edge on the main tone.
  add_tone(b, {.wave = Wave::Square,
               .start = 0.05,
               .dur = 0.4,
               .f0 = 450,
               .f1 = 1800,
               .slide = 0.3,
               .vol = 0.1,
               .decay = 4.0,
               .release = 0.1,
               .duty = 0.25,
               .lowpass = 2500});
  return b;
}

// Charging up behind another racer: a hum that climbs and trembles faster; it is stopped
// when the charge completes, so it runs a little longer than any charge.
Buf before_slipstream() {
  Buf b;
  // The three layers have the same length, so the sound stays full until it is stopped. Their
  // attacks of 0.08, 0.3 and 0.5 s bring them in one after another, so the hum thickens as the
  // charge builds.
  add_tone(b, {.wave = Wave::Triangle,
               .dur = 2.5,
               .f0 = 110,
               .f1 = 440,
               .vol = 0.35,
               .attack = 0.08,
               .release = 0.2,
               .vib_hz = 11,
               .vib_semitones = 0.5});
  // Runs an octave above the triangle from start to end. Its vibrato is 13 Hz against 11, so the
  // two trembles drift in and out of step twice a second.
  add_tone(b, {.wave = Wave::Square,
               .dur = 2.5,
               .f0 = 220,
               .f1 = 880,
               .vol = 0.08,
               .attack = 0.3,
               .release = 0.2,
               .duty = 0.25,
               .vib_hz = 13,
               .vib_semitones = 0.4,
               .lowpass = 1500});
  add_tone(b, {.wave = Wave::Noise,
               .dur = 2.5,
               .f0 = 3000,
               .f1 = 9000,
               .vol = 0.06,
               .attack = 0.5,
               .release = 0.3,
               .lowpass = 2000,
               .seed = 43});
  return b;
}

// A4 over a softer A3. The sound table uses this recipe for voice3, voice2 and voice1, so a change
// here alters all three counts.
Buf countdown_beep() {
  Buf b;
  add_tone(b, {.wave = Wave::Square,
               .dur = 0.22,
               .f0 = midi_hz(69),
               .vol = 0.3,
               .attack = 0.003,
               .decay = 4.0,
               .release = 0.05,
               .duty = 0.5,
               .lowpass = 3000});
  add_tone(b, {.wave = Wave::Triangle, .dur = 0.22, .f0 = midi_hz(57), .vol = 0.25, .decay = 4.0});
  return b;
}

// Answers the countdown beep with the same A4 and A3, plus E5 and A5 on top, and holds them for
// 0.6 s instead of 0.22.
Buf go_beep() {
  Buf b;
  for (double n : {81.0, 76.0, 69.0}) {
    // Three squares sound at once, so each gets 0.16, about half the volume of the single one in
    // the countdown.
    add_tone(b, {.wave = Wave::Square,
                 .dur = 0.6,
                 .f0 = midi_hz(n),
                 .vol = 0.16,
                 .attack = 0.003,
                 .decay = 2.5,
                 .release = 0.15,
                 .duty = 0.5,
                 .lowpass = 3500});
  }
  add_tone(b, {.wave = Wave::Triangle,
               .dur = 0.6,
               .f0 = midi_hz(57),
               .vol = 0.3,
               .decay = 2.5,
               .release = 0.15});
  return b;
}

// Confetti cannon: a soft pop and a papery crackle.
Buf confetti_pop() {
  Buf b;
  // The fast drop from 420 to 90 Hz is the body of the pop; the noise burst below gives it a sharp
  // front.
  add_tone(b, {.wave = Wave::Sine,
               .dur = 0.12,
               .f0 = 420,
               .f1 = 90,
               .slide = 0.08,
               .vol = 0.6,
               .attack = 0.001,
               .decay = 25.0});
  add_tone(b, {.wave = Wave::Noise,
               .dur = 0.08,
               .f0 = 18000,
               .vol = 0.35,
               .attack = 0.001,
               .decay = 40.0,
               .lowpass = 6000,
               .seed = 51});
  // The crackle starts 30 ms in and lasts well past the pop. It has its own seed, so it does not
  // repeat the burst's noise.
  add_tone(b, {.wave = Wave::Noise,
               .start = 0.03,
               .dur = 0.3,
               .f0 = 2500,
               .vol = 0.1,
               .attack = 0.02,
               .decay = 9.0,
               .lowpass = 5000,
               .seed = 52});
  return b;
}

// A short fanfare for a new record.
Buf new_record() {
  Buf b;
  // C5 E5 G5 C6, a rising C major chord.
  const double notes[] = {72, 76, 79, 84};
  const double starts[] = {0.0, 0.1, 0.2, 0.3};
  const double lens[] = {0.1, 0.1, 0.1, 0.7};
  for (int i = 0; i < 4; ++i) {
    // The extra 0.05 s makes each note overlap the next: the first lasts until 0.15 s while the
    // second starts at 0.1. Only the held last note gets vibrato and the slower decay; the others
    // have a vibrato rate of 0.
    add_tone(b, {.wave = Wave::Square,
                 .start = starts[i],
                 .dur = lens[i] + 0.05,
                 .f0 = midi_hz(notes[i]),
                 .vol = 0.2,
                 .decay = i == 3 ? 2.0 : 4.0,
                 .release = 0.04,
                 .duty = 0.25,
                 .vib_hz = i == 3 ? 6.0 : 0.0,
                 .vib_semitones = 0.15,
                 .lowpass = 4000});
    // Doubles the tune an octave lower to give the thin square some weight.
    add_tone(b, {.wave = Wave::Triangle,
                 .start = starts[i],
                 .dur = lens[i] + 0.05,
                 .f0 = midi_hz(notes[i] - 12),
                 .vol = 0.25,
                 .decay = 3.0,
                 .release = 0.04});
  }
  // E4 and G4 join the last note to complete the chord. They start with it at 0.3 s and have its
  // length of 0.75 s, so these times must change together.
  for (double n : {64.0, 67.0}) {
    add_tone(b, {.wave = Wave::Triangle,
                 .start = 0.3,
                 .dur = 0.75,
                 .f0 = midi_hz(n),
                 .vol = 0.12,
                 .decay = 2.0,
                 .release = 0.2});
  }
  return b;
}

// Only 35 ms long with a steep decay, so quick moves through a menu stay separate ticks.
Buf menu_tick() {
  Buf b;
  add_tone(b, {.wave = Wave::Square,
               .dur = 0.035,
               .f0 = 1800,
               .f1 = 1200,
               .vol = 0.25,
               .attack = 0.001,
               .decay = 60.0,
               .release = 0.01,
               .duty = 0.5,
               .lowpass = 4000});
  return b;
}

// Chair against furniture: a dull thud with a little rattle.
Buf bump() {
  Buf b;
  // The drop from 160 to 60 Hz carries the weight of the thud.
  add_tone(b, {.wave = Wave::Sine,
               .dur = 0.18,
               .f0 = 160,
               .f1 = 60,
               .slide = 0.1,
               .vol = 0.7,
               .attack = 0.001,
               .decay = 18.0});
  // The rattle is quieter, shorter and filtered lower than any other layer here, at 1200, which
  // keeps the hit dull.
  add_tone(b, {.wave = Wave::Noise,
               .dur = 0.1,
               .f0 = 3000,
               .vol = 0.25,
               .attack = 0.001,
               .decay = 35.0,
               .lowpass = 1200,
               .seed = 61});
  return b;
}

// A speech bubble popping up: a quick upward blip.
Buf bubble() {
  Buf b;
  add_tone(b, {.wave = Wave::Sine,
               .dur = 0.1,
               .f0 = 500,
               .f1 = 1400,
               .slide = 0.06,
               .vol = 0.5,
               .attack = 0.002,
               .decay = 20.0});
  // Comes in halfway through the sweep, slightly above its final 1400 Hz, as the tip of the blip.
  add_tone(
      b,
      {.wave = Wave::Triangle, .start = 0.05, .dur = 0.08, .f0 = 1600, .vol = 0.2, .decay = 30.0});
  return b;
}

// One row of the sound table: the full resource name, the recipe and the peak passed to finish().
// The last part of each name must be unique, since make_sound() compares only that part and takes
// the first match.
struct SoundDef {
  const char* name;
  Buf (*make)();
  double peak;
};

// Peaks sit well under full scale so that eight at once plus music stay clean.
const SoundDef kSounds[] = {
    {"Items/EnergyDrinkSound", energy_drink, 0.45},
    {"Items/TurboSound", turbo, 0.45},
    {"Items/WheelShieldSound", wheel_shield, 0.4},
    {"Music & Sounds/Sounds/EasterEggPickupSound", egg_chime, 0.45},
    {"Music & Sounds/Sounds/ScreamSound", scream, 0.45},
    {"Music & Sounds/Sounds/SlipstreamSound", slipstream, 0.45},
    {"Music & Sounds/Sounds/beforeSlipstream", before_slipstream, 0.3},
    {"Music & Sounds/Sounds/voice3", countdown_beep, 0.4},
    {"Music & Sounds/Sounds/voice2", countdown_beep, 0.4},
    {"Music & Sounds/Sounds/voice1", countdown_beep, 0.4},
    {"Music & Sounds/Sounds/GO", go_beep, 0.45},
    {"Music & Sounds/Sounds/confetti_explode", confetti_pop, 0.4},
    {"Music & Sounds/Sounds/NewRecord", new_record, 0.45},
    {"Music & Sounds/Sounds/MenuTick", menu_tick, 0.3},
    {"Music & Sounds/Sounds/Bump", bump, 0.45},
    {"Music & Sounds/Sounds/Bubble", bubble, 0.35},
};

}  // namespace

// Returns a view into the caller's characters, so they must outlive the result. "Music &
// Sounds/Sounds/GO.wav" becomes "GO", and a bare "GO" comes back unchanged.
std::string_view sound_key(std::string_view name) {
  if (auto slash = name.find_last_of('/'); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  for (std::string_view ext : {".wav", ".ogg", ".WAV", ".OGG"}) {
    // The strict comparison keeps a name that is nothing but an extension, so ".wav" does not
    // become empty. Case matters: ".Wav" is not cut.
    if (name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext) {
      name.remove_suffix(ext.size());
      // At most one extension goes: "a.ogg.wav" becomes "a.ogg".
      break;
    }
  }
  return name;
}

// Synthesizes the sound anew on each call and keeps nothing, so a caller that plays it often does
// better to hold on to the sample. An unknown name gives nullopt.
std::optional<eng::Sample> make_sound(std::string_view resource_name) {
  const std::string_view key = sound_key(resource_name);
  for (const SoundDef& d : kSounds) {
    // The table's names go through the same cut as the request, so a name with another folder or
    // with an extension still matches.
    if (sound_key(d.name) != key) continue;
    Buf b = d.make();
    // Runs after the recipe is complete, because the peak concerns the sum of all layers and not a
    // single one.
    snd::finish(b, d.peak);
    return eng::Sample::from_mono(b);
  }
  return std::nullopt;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The order is that of the table.
const std::vector<std::string>& sound_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const SoundDef& d : kSounds)
      v.emplace_back(d.name);
    return v;
  }();
  return names;
}

eng::AudioSourcePtr make_audio(std::string_view resource_name) {
  // A key known to both music and effects plays as music.
  if (auto m = make_music(resource_name)) return m;
  // Moves the sample out of the optional into shared ownership, which spares a copy of its data.
  if (auto s = make_sound(resource_name)) return std::make_shared<eng::Sample>(std::move(*s));
  return nullptr;
}

}  // namespace art
