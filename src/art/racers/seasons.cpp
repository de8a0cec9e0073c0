#include "art/racers/seasons.h"

#include <array>

namespace art::racers {
namespace {

// What each season keeps of the everyday look: the things that make the character who they
// are (glasses, a beard, a shell), never the clothes the season replaces.
constexpr uint32_t kChristmasKeeps =
    kGlasses | kSunglasses | kBeard | kShell | kBarefoot | kBigEyes | kBlush | kMonocle | kDress;
constexpr uint32_t kEasterKeeps =
    kGlasses | kSunglasses | kBeard | kShell | kBarefoot | kBigEyes | kDress | kNecklace;
constexpr uint32_t kSecretKeeps = kBeard | kShell | kBigEyes;

// A festive jumper and the hat and scarf that go with it; odd and even image numbers take
// opposite colours so a grid of racers alternates.
void christmas(Look& l, int image_number) {
  const bool odd = image_number % 2;
  l.top = odd ? P::Red : P::MidGreen;
  l.trim = P::White;
  l.accent = odd ? P::MidGreen : P::Red;
  l.extras = (l.extras & kChristmasKeeps) | kScarf | kZigzag;
  // Antennae and a headband are part of who wears them; a hat would hide them.
  if (l.hat != Hat::Antennae && l.hat != Hat::Headband) l.hat = Hat::Santa;
}

void easter(Look& l, int image_number) {
  l.top = std::array{P::Pink, P::Yellow, P::Green, P::Peach}[image_number % 4];
  l.trim = P::White;
  l.hat = Hat::Bunny;
  l.extras = (l.extras & kEasterKeeps) | kBlush;
}

// A fluffy bathrobe, slippers and party glasses.
void bathrobe(Look& l, int image_number) {
  const bool odd = image_number % 2;
  l.top = odd ? P::White : P::Pink;
  l.trim = odd ? P::Pink : P::White;
  l.bottom = l.top;
  l.shoes = P::Pink;
  l.hat = (l.hat == Hat::Headphones || l.hat == Hat::Antennae) ? l.hat : Hat::None;
  l.extras = (l.extras & kSecretKeeps) | kRobe | kPartyGlasses;
}

}  // namespace

Look season_look(const Character& c, SeasonLook season) {
  Look l = c.look;
  if (!has_season_look(c.image_number, season)) return l;
  switch (season) {
    case SeasonLook::Normal:
      break;
    case SeasonLook::Halloween:
      c.halloween(l);
      break;
    case SeasonLook::Christmas:
      christmas(l, c.image_number);
      break;
    case SeasonLook::Easter:
      easter(l, c.image_number);
      break;
    case SeasonLook::Secret:
      bathrobe(l, c.image_number);
      break;
  }
  return l;
}

}  // namespace art::racers
