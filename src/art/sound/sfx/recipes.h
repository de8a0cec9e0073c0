#pragma once

#include <vector>

#include "art/sound/synth.h"

// The one-shot sounds as data: each is a list of tones mixed in order, then scaled to its peak.
namespace art::snd {

struct Recipe {
  const char* name;  // full resource name
  double peak;       // loudest sample after scaling
  std::vector<Tone> tones;
};

// Every one-shot sound the game makes, in a fixed order.
const std::vector<Recipe>& recipes();
// The props' own sounds, which recipes() ends with.
std::vector<Recipe> prop_recipes();

}  // namespace art::snd
