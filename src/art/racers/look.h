#pragma once

#include <cstdint>

#include "art/palette.h"

// What a racer looks like, as data: colours, hair, headwear, build and the things they wear.
// The cast table fills these in; season looks and costumes rewrite them; the figure drawing
// only ever reads them.
namespace art::racers {

enum class Hair : uint8_t {
  Bald,
  Buzz,
  Short,
  Slick,
  Spiky,
  Long,
  Bob,
  Bun,
  Afro,
  Curly,
  Pigtails,
  Mohawk
};
enum class Hat : uint8_t {
  None,
  CapBack,
  Beanie,
  Santa,
  Bunny,
  Witch,
  Horns,
  Headband,
  Antennae,
  Circlet,
  Headphones,
  CatEars,
  Bolts,
  BoneHair,
  WideHat,
  Pumpkin,
  Sheet,
  Bandage
};
enum class Build : uint8_t { Normal, Slim, Broad, Round, Tall, Short };

// Things worn or carried beside hair and hat, as bits so a costume can add or strip several.
enum Extra : uint32_t {
  kGlasses = 1u << 0,
  kSunglasses = 1u << 1,
  kPartyGlasses = 1u << 2,
  kMonocle = 1u << 3,
  kBeard = 1u << 4,
  kTie = 1u << 6,
  kScarf = 1u << 7,
  kNecklace = 1u << 8,
  kCape = 1u << 9,
  kRobe = 1u << 10,
  kDress = 1u << 11,
  kBones = 1u << 12,
  kShell = 1u << 13,
  kBlush = 1u << 14,
  kBigEyes = 1u << 15,
  kInvisible = 1u << 16,
  kLeaves = 1u << 17,
  kStripes = 1u << 18,
  kBarefoot = 1u << 19,
  kHoodie = 1u << 20,
  kZigzag = 1u << 21,
};

struct Look {
  P skin, hair, top, trim, bottom, shoes, accent;
  Hair hair_style;
  Hat hat;
  Build build;
  uint32_t extras;
  P home;  // backdrop colour of the portrait
};

using Costume = void (*)(Look&);

struct Character {
  int image_number;
  Look look;
  // The Halloween costume, put on over the normal look; null for a character who keeps
  // their everyday look at Halloween.
  Costume halloween;
  // Whether the character has a bathrobe for the secret season; those who don't keep their
  // everyday look then.
  bool bathrobe;
};

// The character drawn for an image number, or null.
const Character* find_character(int image_number);

}  // namespace art::racers
