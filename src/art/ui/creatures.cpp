#include "art/catalog.h"
#include "art/draw.h"
#include "art/ui/ui_art.h"

// The Halloween ghost that haunts the racers, and the face it scares them with.
namespace art {
namespace {

using eng::Image;

Image ghost(int frame) {
  Image g(16, 16);
  ellipse(g, 2, 1, 12, 12, P::White);
  rect(g, 2, 7, 12, 6, P::White);
  for (int x = 2; x < 14; x += 3)
    px(g, x + frame, 13, P::White), px(g, x + 1 + frame, 13, P::White);
  rect(g, 5, 5, 2, 3, P::Night);
  rect(g, 9, 5, 2, 3, P::Night);
  ellipse(g, 7, 9, 2, 2, P::Night);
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
  c.add("Enemies/Halloween/Ghost.png", [] { return strip(16, 16, 2, ghost); });
  c.add("Enemies/Halloween/ghost_face.png", ghost_face);
}

}  // namespace detail
}  // namespace art
