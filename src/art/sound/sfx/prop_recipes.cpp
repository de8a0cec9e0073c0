#include "art/sound/sfx/recipes.h"

// The sounds of the props along the track: getting into the pool, sitting down on the couch,
// the smoker's lid, the stand's bell, the streamer's new follower, and the two scares.
namespace art::snd {
namespace {

using Tones = std::vector<Tone>;

// Into the water: a splash of noise falling in brightness, and a round bloop under it.
Tones pool_splash() {
  return {{.wave = Wave::Noise,
           .dur = 0.45,
           .f0 = 14000,
           .f1 = 2500,
           .slide = 0.35,
           .vol = 0.35,
           .attack = 0.004,
           .decay = 6.0,
           .release = 0.1,
           .lowpass = 4500,
           .seed = 71},
          {.wave = Wave::Sine,
           .start = 0.02,
           .dur = 0.22,
           .f0 = 180,
           .f1 = 520,
           .slide = 0.18,
           .vol = 0.45,
           .attack = 0.005,
           .decay = 9.0},
          {.wave = Wave::Sine,
           .start = 0.16,
           .dur = 0.14,
           .f0 = 300,
           .f1 = 700,
           .slide = 0.1,
           .vol = 0.2,
           .attack = 0.004,
           .decay = 14.0}};
}

// Flopping onto cushions: a soft low thud and a little spring.
Tones couch_flop() {
  return {{.wave = Wave::Sine,
           .dur = 0.25,
           .f0 = 130,
           .f1 = 60,
           .slide = 0.2,
           .vol = 0.6,
           .attack = 0.006,
           .decay = 10.0},
          {.wave = Wave::Noise,
           .dur = 0.2,
           .f0 = 2000,
           .vol = 0.15,
           .attack = 0.01,
           .decay = 14.0,
           .lowpass = 900,
           .seed = 73},
          {.wave = Wave::Triangle,
           .start = 0.08,
           .dur = 0.18,
           .f0 = 700,
           .f1 = 1050,
           .vol = 0.12,
           .attack = 0.01,
           .decay = 8.0,
           .vib_hz = 22,
           .vib_semitones = 0.6}};
}

// The smoker's lid lifting: a dull clank, then the meat sizzling.
Tones smoker_lid() {
  return {
      {.wave = Wave::Square,
       .dur = 0.12,
       .f0 = 420,
       .f1 = 300,
       .vol = 0.22,
       .attack = 0.001,
       .decay = 30.0,
       .duty = 0.3,
       .lowpass = 1800},
      {.wave = Wave::Triangle, .dur = 0.2, .f0 = 1250, .vol = 0.12, .attack = 0.001, .decay = 20.0},
      {.wave = Wave::Noise,
       .start = 0.05,
       .dur = 0.9,
       .f0 = 16000,
       .vol = 0.14,
       .attack = 0.08,
       .decay = 2.0,
       .release = 0.25,
       .lowpass = 7000,
       .seed = 79}};
}

// The counter bell: two bright partials ringing out.
Tones order_bell() {
  return {{.wave = Wave::Sine,
           .dur = 0.8,
           .f0 = midi_hz(93),
           .vol = 0.45,
           .attack = 0.001,
           .decay = 4.5,
           .release = 0.1},
          {.wave = Wave::Sine,
           .dur = 0.5,
           .f0 = midi_hz(93) * 2.76,
           .vol = 0.15,
           .attack = 0.001,
           .decay = 9.0},
          {.wave = Wave::Triangle,
           .dur = 0.04,
           .f0 = 3000,
           .vol = 0.1,
           .attack = 0.001,
           .decay = 60.0}};
}

// A new follower on stream: a happy two-note chime with a sparkle on top.
Tones new_follower() {
  static constexpr double kNotes[] = {88, 95};  // E6 B6
  Tones t;
  for (int i = 0; i < 2; ++i) {
    t.push_back({.wave = Wave::Triangle,
                 .start = 0.1 * i,
                 .dur = 0.35,
                 .f0 = midi_hz(kNotes[i]),
                 .vol = 0.4,
                 .attack = 0.003,
                 .decay = 6.0});
    t.push_back({.wave = Wave::Square,
                 .start = 0.1 * i,
                 .dur = 0.2,
                 .f0 = midi_hz(kNotes[i]),
                 .vol = 0.08,
                 .attack = 0.003,
                 .decay = 10.0,
                 .duty = 0.125,
                 .lowpass = 5000});
  }
  t.push_back({.wave = Wave::Sine,
               .start = 0.2,
               .dur = 0.3,
               .f0 = midi_hz(107),
               .vol = 0.06,
               .attack = 0.01,
               .decay = 8.0,
               .vib_hz = 12,
               .vib_semitones = 0.5});
  return t;
}

// Tentacles coming up: a wobbling, sinking gurgle with bubbles.
Tones tentacle_gurgle() {
  Tones t{{.wave = Wave::Saw,
           .dur = 0.8,
           .f0 = 190,
           .f1 = 85,
           .vol = 0.3,
           .attack = 0.04,
           .decay = 1.5,
           .release = 0.2,
           .vib_hz = 7,
           .vib_semitones = 2.0,
           .lowpass = 700}};
  for (int i = 0; i < 4; ++i)
    t.push_back({.wave = Wave::Sine,
                 .start = 0.1 + 0.15 * i,
                 .dur = 0.08,
                 .f0 = 260.0 + 90.0 * (i % 2),
                 .f1 = 620.0 + 120.0 * i,
                 .vol = 0.18,
                 .attack = 0.003,
                 .decay = 25.0});
  return t;
}

// The big spider showing up: a hiss and a fast clicking of legs.
Tones spider_hiss() {
  Tones t{{.wave = Wave::Noise,
           .dur = 0.7,
           .f0 = 18000,
           .vol = 0.2,
           .attack = 0.03,
           .decay = 3.0,
           .release = 0.15,
           .lowpass = 8000,
           .seed = 83}};
  for (int i = 0; i < 8; ++i)
    t.push_back({.wave = Wave::Square,
                 .start = 0.05 + 0.06 * i,
                 .dur = 0.02,
                 .f0 = 1600.0 + 300.0 * (i % 3),
                 .vol = 0.12,
                 .attack = 0.001,
                 .decay = 80.0,
                 .duty = 0.25,
                 .lowpass = 4000});
  return t;
}

}  // namespace

std::vector<Recipe> prop_recipes() {
  return {
      {"Music & Sounds/Sounds/PoolSplashSound", 0.4, pool_splash()},
      {"Music & Sounds/Sounds/CouchSound", 0.35, couch_flop()},
      {"Music & Sounds/Sounds/SmokerSound", 0.35, smoker_lid()},
      {"Music & Sounds/Sounds/OrderBellSound", 0.35, order_bell()},
      {"Music & Sounds/Sounds/NewFollowerSound", 0.35, new_follower()},
      {"Music & Sounds/Sounds/TentacleSound", 0.4, tentacle_gurgle()},
      {"Music & Sounds/Sounds/SpiderSound", 0.4, spider_hiss()},
  };
}

}  // namespace art::snd
