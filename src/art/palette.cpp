/*
 * Turns palette entries into colours by table lookup. Each table is indexed by the numeric value
 * of P, so its rows must keep the enum's order, and a new entry needs a row in all three. The
 * other functions build on rgba() and the one-step darker().
 */
#include "art/palette.h"

namespace art {
namespace {

constexpr std::array<uint32_t, kPaletteSize> kHex{
    0xbe4a2f, 0xd77643, 0xead4aa, 0xe4a672, 0xb86f50, 0x733e39, 0x3e2731, 0xa22633,
    0xe43b44, 0xf77622, 0xfeae34, 0xfee761, 0x63c74d, 0x3e8948, 0x265c42, 0x193c3e,
    0x124e89, 0x0099db, 0x2ce8f5, 0xffffff, 0xc0cbdc, 0x8b9bb4, 0x5a6988, 0x3a4466,
    0x262b44, 0x181425, 0xff0044, 0x68386c, 0xb55088, 0xf6757a, 0xe8b796, 0xc28569,
};

// Hand-made ramps: each step keeps the hue family so shading never turns muddy.
constexpr std::array<P, kPaletteSize> kLighter{
    P::Terracotta, P::Tan,       P::White, P::Peach,     P::SkinMid, P::Brown,  P::DarkBrown,
    P::Red,        P::Pink,      P::Gold,  P::Yellow,    P::Cream,   P::Yellow, P::Green,
    P::MidGreen,   P::DarkGreen, P::Blue,  P::Cyan,      P::White,   P::White,  P::White,
    P::LightGrey,  P::Grey,      P::Slate, P::DarkSlate, P::Night,   P::Pink,   P::Magenta,
    P::Pink,       P::Peach,     P::Cream, P::Tan,
};
// Not the reverse of kLighter: lighter(Green) is Yellow, but darker(Yellow) is Gold. Black maps to
// itself, so ramps end there.
constexpr std::array<P, kPaletteSize> kDarker{
    P::DarkBrown, P::Rust,      P::Tan,   P::SkinMid, P::DarkBrown, P::DeepBrown, P::Black,
    P::DeepBrown, P::DarkRed,   P::Rust,  P::Orange,  P::Gold,      P::MidGreen,  P::DarkGreen,
    P::DeepTeal,  P::Black,     P::Night, P::Navy,    P::Blue,      P::LightGrey, P::Grey,
    P::Slate,     P::DarkSlate, P::Night, P::Black,   P::Black,     P::DarkRed,   P::Night,
    P::Purple,    P::Magenta,   P::Tan,   P::Brown,
};

}  // namespace

eng::Rgba rgba(P p, uint8_t alpha) {
  const uint32_t h = kHex[size_t(p)];
  return {uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h), alpha};
}

P lighter(P p) {
  return kLighter[size_t(p)];
}
P darker(P p) {
  return kDarker[size_t(p)];
}
// Red with 2 steps goes through DarkRed to DeepBrown; 0 or fewer steps return p unchanged.
P darker(P p, int steps) {
  for (int i = 0; i < steps; ++i)
    p = darker(p);
  return p;
}

std::optional<P> palette_index(eng::Rgba c) {
  for (int i = 0; i < kPaletteSize; ++i) {
    const eng::Rgba e = rgba(P(i));
    if (e.r == c.r && e.g == c.g && e.b == c.b) return P(i);
  }
  return std::nullopt;
}

// The weights add up to 1000, so White gives 255; Red gives 110557 / 1000 = 110.
int luminance(P p) {
  const eng::Rgba c = rgba(p);
  return (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
}

}  // namespace art
