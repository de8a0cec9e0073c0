#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/render/image.h"

namespace art {

// The one palette every picture is drawn with: the 32 colours of the open "Endesga 32" set,
// chosen for its warm browns and skin tones (homes, furniture, people) next to clean accents
// (chairs, pickups, UI). Names say what the colour is mostly used for, not where it must go.
enum class P : uint8_t {
  Rust,        // be4a2f
  Terracotta,  // d77643
  Cream,       // ead4aa
  Tan,         // e4a672
  Brown,       // b86f50
  DarkBrown,   // 733e39
  DeepBrown,   // 3e2731
  DarkRed,     // a22633
  Red,         // e43b44
  Orange,      // f77622
  Gold,        // feae34
  Yellow,      // fee761
  Green,       // 63c74d
  MidGreen,    // 3e8948
  DarkGreen,   // 265c42
  DeepTeal,    // 193c3e
  Navy,        // 124e89
  Blue,        // 0099db
  Cyan,        // 2ce8f5
  White,       // ffffff
  LightGrey,   // c0cbdc
  Grey,        // 8b9bb4
  Slate,       // 5a6988
  DarkSlate,   // 3a4466
  Night,       // 262b44
  Black,       // 181425
  HotPink,     // ff0044
  Purple,      // 68386c
  Magenta,     // b55088
  Pink,        // f6757a
  Peach,       // e8b796
  SkinMid,     // c28569
};

inline constexpr int kPaletteSize = 32;

// Opaque colour of a palette entry, or with the given alpha.
eng::Rgba rgba(P p, uint8_t alpha = 255);
// One step up or down the entry's shading ramp (light comes from the top left).
P lighter(P p);
P darker(P p);
P darker(P p, int steps);
// The entry whose colour is exactly `c` (alpha ignored), if any.
std::optional<P> palette_index(eng::Rgba c);
// Rough perceived brightness 0..255, for choosing greys and outlines.
int luminance(P p);

// The six desk chairs' colours in the order of their ids: plain, green, red, yellow, blue,
// violet. Each has a base and a shade entry.
struct ChairColour {
  P base;
  P shade;
};
inline constexpr std::array<ChairColour, 6> kChairColours{{
    {P::Slate, P::DarkSlate},
    {P::Green, P::MidGreen},
    {P::Red, P::DarkRed},
    {P::Gold, P::Orange},
    {P::Blue, P::Navy},
    {P::Magenta, P::Purple},
}};

}  // namespace art
