/*
 * Paints the indoor floor tiles, with later strokes covering earlier ones. parquet and
 * carpet_floor seed their flecks from the resource name, and concrete builds on carpet_floor;
 * tiled and lino ignore the name, as their patterns are fixed.
 */
#include "art/draw.h"
#include "art/tiles.h"
#include "art/tiles/materials.h"

// Indoor floors: wood, tiles, carpet, lino and concrete.
namespace art::tiles {

using eng::Image;

Image parquet(std::string_view name, P wood, P seam) {
  Image t(kTileSize, kTileSize);
  Rng r(name);
  // Herring-free plank rows 4 px high, joints staggered per row.
  for (int row = 0; row < 4; ++row) {
    const int y = row * 4;
    rect(t, 0, y, 16, 4, wood);
    hline(t, 0, y + 3, 16, seam);
    hline(t, 0, y, 16, row % 2 ? wood : lighter(wood));
    // Gives x = 3, 10, 1 and 8 for the four rows, so joints never meet across a seam.
    const int joint = (row * 7 + 3) % 16;
    vline(t, joint, y, 3, seam);
    for (int k = 0; k < 2; ++k)
      px(t, r.range(0, 15), y + r.range(1, 2), darker(wood));
  }
  return t;
}

Image tiled(std::string_view, P a, P b, P grout, bool checker) {
  Image t(kTileSize, kTileSize);
  for (int ty = 0; ty < 2; ++ty)
    for (int tx = 0; tx < 2; ++tx) {
      const P c = (checker && (tx + ty) % 2) ? b : a;
      lit_box(t, tx * 8, ty * 8, 8, 8, c);
    }
  // Lines at 7 and 15 close each 8 px tile on its lower and right side, which keeps the grout one
  // pixel wide when the picture repeats.
  hline(t, 0, 7, 16, grout);
  vline(t, 7, 0, 16, grout);
  hline(t, 0, 15, 16, grout);
  vline(t, 15, 0, 16, grout);
  if (!checker) px(t, 2, 2, P::White), px(t, 10, 10, P::White);
  return t;
}

Image carpet_floor(std::string_view name, P base) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 16, base);
  Rng r(name);
  for (int i = 0; i < 22; ++i)
    px(t, r.range(0, 15), r.range(0, 15), i % 3 ? darker(base) : lighter(base));
  return t;
}

Image lino(std::string_view, P base, P pattern) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 16, base);
  for (int y = 0; y < 16; y += 4)
    for (int x = (y / 4 % 2) * 2; x < 16; x += 4)
      px(t, x, y, pattern);
  hline(t, 0, 0, 16, darker(base));
  return t;
}

Image concrete(std::string_view name) {
  // Fills the whole tile, so it has to come before the lines.
  Image t = carpet_floor(name, P::Grey);
  line(t, 2, 15, 9, 9, P::Slate);
  hline(t, 0, 0, 16, P::Slate);
  return t;
}

}  // namespace art::tiles
