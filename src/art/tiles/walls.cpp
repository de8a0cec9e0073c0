#include "art/draw.h"
#include "art/tiles.h"
#include "art/tiles/materials.h"

// Walls and doors, one tile thick.
namespace art::tiles {

using eng::Image;

// A wall one tile thick seen from above and a little from the front: a lit top face, then
// the painted face with a skirting board.
Image wall_front(std::string_view, P paint, P skirting) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 5, P::Cream);
  hline(t, 0, 0, 16, P::White);
  hline(t, 0, 4, 16, P::Tan);
  rect(t, 0, 5, 16, 9, paint);
  hline(t, 0, 5, 16, darker(paint));
  for (int x = 2; x < 16; x += 4)
    vline(t, x, 7, 6, lighter(paint) == P::White ? darker(paint) : lighter(paint));
  rect(t, 0, 13, 16, 3, skirting);
  hline(t, 0, 13, 16, lighter(skirting));
  return t;
}

Image wall_top(std::string_view) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 16, P::Cream);
  hline(t, 0, 0, 16, P::White);
  vline(t, 0, 0, 16, P::White);
  hline(t, 0, 15, 16, P::Tan);
  vline(t, 15, 0, 16, P::Tan);
  return t;
}

Image door(std::string_view, P paint) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 4, P::Cream);
  hline(t, 0, 0, 16, P::White);
  lit_box(t, 2, 3, 12, 13, P::Brown);
  outline_rect(t, 4, 5, 8, 4, P::DarkBrown);
  outline_rect(t, 4, 10, 8, 5, P::DarkBrown);
  px(t, 12, 10, P::Gold);
  vline(t, 0, 4, 12, paint);
  vline(t, 1, 4, 12, paint);
  vline(t, 14, 4, 12, paint);
  vline(t, 15, 4, 12, paint);
  return t;
}

}  // namespace art::tiles
