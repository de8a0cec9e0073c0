#pragma once

#include <array>
#include <string_view>

#include "art/sound/music/instruments.h"

// How a piece is written: tempo, key, harmony and the band that plays it. The composer turns
// a style into notes; pieces.cpp holds one style per piece.
namespace art::snd {

enum class Drums { Pop, Race, Spooky, Lounge, Light, Jingle };
enum class BassStyle { Eighths, RootFifth, Octaves, Walking };
enum class Comp { Stabs, Pad, Arp, Charleston };

// Semitones of the seven degrees of a scale.
using Mode = std::array<int, 7>;
inline constexpr Mode kMajor{0, 2, 4, 5, 7, 9, 11};
inline constexpr Mode kMinor{0, 2, 3, 5, 7, 8, 10};
inline constexpr Mode kDorian{0, 2, 3, 5, 7, 9, 10};
inline constexpr Mode kMixo{0, 2, 4, 5, 7, 9, 10};
inline constexpr Mode kHarmonic{0, 2, 3, 5, 7, 8, 11};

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

}  // namespace art::snd
