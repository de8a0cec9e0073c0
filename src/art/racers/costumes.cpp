/*
 * Turns an everyday look into a Halloween costume by overwriting its fields in place. The cast
 * table is const and points to these functions, so they have to be given a copy of a character's
 * look. What a costume doesn't set, such as the build, carries over from the character.
 */
#include "art/racers/costumes.h"

namespace art::racers {

void vampire(Look& l) {
  l.top = P::Black;
  l.trim = P::White;
  l.bottom = P::Black;
  l.accent = P::DarkRed;
  l.hair = P::Black;
  l.hair_style = Hair::Slick;
  l.hat = Hat::None;
  l.extras |= kCape;
  // Bits outside this mask survive, so a character's other extras stay on under the cape.
  l.extras &= ~(kTie | kScarf | kHoodie);
}
void witch(Look& l) {
  l.top = P::Purple;
  l.trim = P::Green;
  l.bottom = P::Black;
  l.accent = P::Black;
  l.hat = Hat::Witch;
  l.extras |= kDress;
  l.extras &= ~(kTie | kHoodie);
}
void pumpkin(Look& l) {
  l.top = P::Orange;
  l.trim = P::DarkGreen;
  l.bottom = P::Night;
  l.hat = Hat::Pumpkin;
  l.extras &= ~(kGlasses | kSunglasses | kBeard | kTie | kHoodie);
}
void ghost_sheet(Look& l) {
  l.top = P::White;
  l.trim = P::LightGrey;
  l.bottom = P::White;
  l.hat = Hat::Sheet;
  // Plain assignment drops all earlier extras: Betty's glasses and necklace vanish under the
  // sheet.
  l.extras = kDress;
}
void devil(Look& l) {
  l.top = P::Red;
  l.trim = P::DarkRed;
  l.bottom = P::DarkRed;
  l.hat = Hat::Horns;
  l.accent = P::Red;
  l.extras |= kCape;
  l.extras &= ~(kTie | kHoodie);
}
void monster(Look& l) {
  l.skin = P::Green;
  l.top = P::DarkSlate;
  l.trim = P::Night;
  l.bottom = P::Night;
  l.hair = P::Black;
  l.hair_style = Hair::Buzz;
  l.hat = Hat::Bolts;
  // The beard is not in the mask, so Jerry keeps his as the monster.
  l.extras &= ~(kGlasses | kTie | kHoodie | kBlush);
}
void mummy(Look& l) {
  l.top = P::Cream;
  l.trim = P::Tan;
  l.bottom = P::Cream;
  l.shoes = P::Tan;
  l.hat = Hat::Bandage;
  // The stripes are drawn in the trim colour, giving tan bands on cream wrappings.
  l.extras = kStripes;
}
void cat(Look& l) {
  l.top = P::Black;
  l.trim = P::Night;
  l.bottom = P::Black;
  l.hat = Hat::CatEars;
  l.extras |= kBlush;
  l.extras &= ~(kTie | kHoodie);
}
void skeleton(Look& l) {
  l.skin = P::LightGrey;
  l.top = P::Black;
  l.trim = P::White;
  l.bottom = P::Black;
  l.shoes = P::Black;
  l.hair_style = Hair::Bald;
  l.hat = Hat::None;
  l.extras = kBones | kBigEyes;
}
void zombie(Look& l) {
  l.skin = P::MidGreen;
  l.top = P::Slate;
  l.trim = P::DarkRed;
  l.bottom = P::DeepBrown;
  l.hair_style = Hair::Spiky;
  l.hat = Hat::None;
  l.extras &= ~(kTie | kBlush);
}
void jungle(Look& l) {
  l.top = P::MidGreen;
  l.trim = P::Green;
  l.bottom = P::DarkGreen;
  // Copying the skin colour makes the shoe pixels look like bare feet.
  l.shoes = l.skin;
  l.hat = Hat::BoneHair;
  l.extras = kLeaves | kBarefoot | kNecklace;
}
void invisible(Look& l) {
  l.top = P::Tan;
  l.trim = P::Brown;
  l.bottom = P::DarkBrown;
  l.shoes = P::DeepBrown;
  l.hat = Hat::WideHat;
  l.accent = P::DarkBrown;
  l.extras = kInvisible | kSunglasses | kScarf;
}
void same(Look&) {}

}  // namespace art::racers
