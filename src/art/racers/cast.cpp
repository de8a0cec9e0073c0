#include <array>
#include <span>

#include "art/racer.h"
#include "art/racers/costumes.h"
#include "art/racers/look.h"

namespace art::racers {
namespace {

// --- The cast, by image number --------------------------------------------------------------
// Each has one silhouette cue (hair, hat or body) and two clothing colours of their own.
const std::array<Character, 18> kCast{{
    // 1 Marvin: office worker, neat brown hair, blue shirt and red tie.
    {1,
     {P::Peach, P::DarkBrown, P::Blue, P::White, P::Slate, P::Black, P::Red, Hair::Short, Hat::None,
      Build::Normal, kTie, P::Tan},
     vampire,
     true},
    // 2 Eddy: backwards cap, green hoodie.
    {2,
     {P::Tan, P::Gold, P::MidGreen, P::Green, P::Navy, P::White, P::Red, Hair::Short, Hat::CapBack,
      Build::Normal, kHoodie, P::Green},
     pumpkin,
     true},
    // 3 Lizzy: long red hair, yellow top and violet skirt.
    {3,
     {P::Peach, P::Rust, P::Gold, P::Yellow, P::Purple, P::DarkRed, P::Pink, Hair::Long, Hat::None,
      Build::Slim, kDress | kBlush, P::Pink},
     witch,
     true},
    // 4 Betty: grey bun, glasses, pink cardigan.
    {4,
     {P::Peach, P::LightGrey, P::Pink, P::White, P::Magenta, P::DarkBrown, P::White, Hair::Bun,
      Hat::None, Build::Round, kGlasses | kNecklace, P::Cream},
     ghost_sheet,
     true},
    // 5 Rozezer: the streamer, headset and dark violet hoodie.
    {5,
     {P::Cream, P::Black, P::Purple, P::Magenta, P::Night, P::White, P::Cyan, Hair::Spiky,
      Hat::Headphones, Build::Slim, kHoodie, P::DarkSlate},
     devil,
     true},
    // 7 Jerry: bald and bearded, big white shirt.
    {7,
     {P::SkinMid, P::DarkBrown, P::White, P::LightGrey, P::DarkBrown, P::Black, P::Navy, Hair::Bald,
      Hat::None, Build::Round, kBeard, P::Grey},
     monster,
     true},
    // 8 Sarah: long black hair, red dress.
    {8,
     {P::SkinMid, P::Black, P::Red, P::Pink, P::DarkRed, P::Black, P::Gold, Hair::Long, Hat::None,
      Build::Slim, kDress | kNecklace, P::Red},
     witch,
     true},
    // 10 Doreen: curly blonde, green blouse, pearls.
    {10,
     {P::Peach, P::Yellow, P::Green, P::Cream, P::DarkGreen, P::Brown, P::White, Hair::Curly,
      Hat::None, Build::Round, kNecklace | kBlush, P::Yellow},
     mummy,
     true},
    // 11 (character 12) Angie: pigtails, magenta top, orange trousers.
    {11,
     {P::Tan, P::Brown, P::Magenta, P::Pink, P::Orange, P::DeepBrown, P::Yellow, Hair::Pigtails,
      Hat::None, Build::Short, kBlush, P::Magenta},
     cat,
     true},
    // 12 (character 11) Craig: ginger buzz cut, navy suit, sunglasses.
    {12,
     {P::Peach, P::Orange, P::Navy, P::White, P::Night, P::Black, P::Gold, Hair::Buzz, Hat::None,
      Build::Broad, kSunglasses | kTie, P::Navy},
     vampire,
     true},
    // 13 Dorian Quibnar: pale, slicked hair, violet suit and monocle.
    {13,
     {P::Cream, P::Night, P::Purple, P::Gold, P::Black, P::Black, P::Gold, Hair::Slick, Hat::None,
      Build::Tall, kMonocle | kCape, P::Purple},
     skeleton,
     true},
    // 14 (character 6) Andi: afro, orange shirt.
    {14,
     {P::DarkBrown, P::Black, P::Orange, P::Gold, P::Navy, P::White, P::Cyan, Hair::Afro, Hat::None,
      Build::Normal, 0, P::Orange},
     pumpkin,
     true},
    // 15 (character 9) Nathan: tall, beanie, teal sweater.
    {15,
     {P::Tan, P::DarkBrown, P::DeepTeal, P::Cyan, P::Slate, P::Brown, P::Gold, Hair::Short,
      Hat::Beanie, Build::Tall, kStripes, P::Cyan},
     zombie,
     true},
    // 16 (character 14) Vorlunk: not from here. Green, big eyes, antennae, silver suit.
    {16,
     {P::Green, P::Green, P::LightGrey, P::Cyan, P::Grey, P::Slate, P::Yellow, Hair::Bald,
      Hat::Antennae, Build::Slim, kBigEyes, P::DeepTeal},
     nullptr,
     false},
    // 17 (character 15) Marisol: sorceress, long dark hair with a circlet, violet robe.
    {17,
     {P::SkinMid, P::DeepBrown, P::Magenta, P::Gold, P::Purple, P::DeepBrown, P::Gold, Hair::Long,
      Hat::Circlet, Build::Normal, kDress, P::Magenta},
     jungle,
     true},
    // 18 (character 16) the kung fu tortoise: shell, red headband.
    {18,
     {P::MidGreen, P::MidGreen, P::Tan, P::Cream, P::MidGreen, P::MidGreen, P::Red, Hair::Bald,
      Hat::Headband, Build::Round, kShell | kBarefoot, P::DarkGreen},
     nullptr,
     false},
    // 19 (character 17) Alex: blue bob, yellow jacket.
    {19,
     {P::Peach, P::Blue, P::Gold, P::White, P::Night, P::Red, P::Red, Hair::Bob, Hat::None,
      Build::Normal, 0, P::Blue},
     devil,
     true},
    // 20 (character 18) Flux Dabes: tall white hair, sunglasses, silver jacket.
    {20,
     {P::Tan, P::White, P::LightGrey, P::HotPink, P::Night, P::HotPink, P::HotPink, Hair::Mohawk,
      Hat::None, Build::Tall, kSunglasses, P::HotPink},
     invisible,
     false},
}};

}  // namespace

const Character* find_character(int image_number) {
  for (const Character& c : kCast)
    if (c.image_number == image_number) return &c;
  return nullptr;
}

}  // namespace art::racers

namespace art {

std::span<const int> racer_image_numbers() {
  static constexpr std::array<int, 18> kImageNumbers{1,  2,  3,  4,  5,  7,  8,  10, 11,
                                                     12, 13, 14, 15, 16, 17, 18, 19, 20};
  return kImageNumbers;
}

bool is_racer_image_number(int n) {
  return racers::find_character(n) != nullptr;
}

bool has_season_look(int n, SeasonLook look) {
  const racers::Character* c = racers::find_character(n);
  if (!c) return false;
  switch (look) {
    case SeasonLook::Halloween:
      return c->halloween != nullptr;
    case SeasonLook::Secret:
      return c->bathrobe;
    default:
      return true;
  }
}

}  // namespace art
