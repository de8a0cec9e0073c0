#include "art/catalog.h"
#include "art/draw.h"
#include "art/ui/ui_art.h"

// The Halloween ghost that haunts the racers, and the face it scares them with.
namespace art {
namespace {

using eng::Image;

// Eight frames: two of the waving hem for each way it floats, down, left, right and up. Drawn
// white, so that the tint the ghost picks colours it whole.
Image ghost(int frame) {
  const int facing = frame / 2, wave = frame % 2;
  Image g(16, 16);
  ellipse(g, 2, 1, 12, 12, P::White);
  rect(g, 2, 7, 12, 6, P::White);
  for (int x = 2; x < 14; x += 3)
    px(g, x + wave, 13, P::White), px(g, x + 1 + wave, 13, P::White);
  // The face looks the way the ghost floats; going up it shows the back of its head.
  static constexpr int kLook[4] = {0, -2, 2, 0};
  if (facing != 3) {
    const int dx = kLook[facing];
    rect(g, 5 + dx, 5, 2, 3, P::Night);
    rect(g, 9 + dx, 5, 2, 3, P::Night);
    if (facing == 0) ellipse(g, 7, 9, 2, 2, P::Night);
  }
  outline(g, 2);
  return g;
}

// The ghost beside the ghost count of the trick-or-treat screens.
Image ghost_icon() {
  Image g(12, 12);
  ellipse(g, 1, 0, 10, 9, P::White);
  rect(g, 1, 5, 10, 5, P::White);
  for (int x = 1; x < 11; x += 3)
    px(g, x, 10, P::White), px(g, x + 1, 10, P::White);
  rect(g, 3, 3, 2, 2, P::Night);
  rect(g, 7, 3, 2, 2, P::Night);
  outline(g, 2);
  return g;
}

Image ghost_face() {
  Image g(64, 64);
  ellipse(g, 4, 2, 56, 60, P::White);
  ellipse(g, 14, 16, 12, 18, P::Black);
  ellipse(g, 38, 16, 12, 18, P::Black);
  ellipse(g, 22, 38, 20, 22, P::Black);
  ellipse(g, 28, 44, 8, 10, P::DarkRed);
  outline(g, 2);
  return g;
}

}  // namespace

namespace detail {

void add_creatures(Catalog& c) {
  c.add("Enemies/Halloween/Ghost.png", [] { return strip(16, 16, 8, ghost); });
  c.add("Enemies/Halloween/ghost_face.png", ghost_face);
  c.add("UI/Ghost_UI.png", ghost_icon);
}

}  // namespace detail
}  // namespace art
