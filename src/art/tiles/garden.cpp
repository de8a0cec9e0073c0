/*
 * Paints the garden's ground: a base colour first, then scattered marks whose places come from a
 * generator seeded with the resource name. stones is the exception, a fixed layout that ignores
 * its name. grass_background works like the small tiles on a larger canvas, but picks its own seed
 * name from the snow flag.
 */
#include "art/draw.h"
#include "art/tiles.h"
#include "art/tiles/materials.h"

// The garden: grass (with its snowy look), paths and soil.
namespace art::tiles {

using eng::Image;

Image grass(std::string_view name, bool snow) {
  Image t(kTileSize, kTileSize);
  Rng r(name);
  rect(t, 0, 0, 16, 16, snow ? P::White : P::MidGreen);
  for (int i = 0; i < 26; ++i) {
    // Row 0 is left out so that the tip at y - 1 stays inside the tile.
    const int x = r.range(0, 15), y = r.range(1, 15);
    if (snow) {
      px(t, x, y, i % 4 ? P::LightGrey : P::MidGreen);
    } else {
      px(t, x, y, P::Green);
      px(t, x, y - 1, i % 3 ? P::Green : P::Yellow);
      px(t, x + 1, y, P::DarkGreen);
    }
  }
  return t;
}

Image gravel(std::string_view name, bool snow) {
  Image t(kTileSize, kTileSize);
  Rng r(name);
  rect(t, 0, 0, 16, 16, snow ? P::LightGrey : P::Tan);
  for (int i = 0; i < 40; ++i) {
    const int x = r.range(0, 15), y = r.range(0, 15);
    px(t, x, y, i % 2 ? P::SkinMid : P::Cream);
    // Eight of the 40 pebbles get a dark pixel on their right, which a later pebble may cover.
    if (i % 5 == 0) px(t, x + 1, y, P::Brown);
  }
  return t;
}

Image stones(std::string_view) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 16, P::DarkSlate);
  lit_box(t, 0, 0, 8, 7, P::Grey);
  lit_box(t, 8, 0, 8, 7, P::LightGrey);
  lit_box(t, 0, 8, 5, 8, P::LightGrey);
  lit_box(t, 5, 8, 11, 8, P::Grey);
  return t;
}

Image soil(std::string_view name) {
  Image t(kTileSize, kTileSize);
  Rng r(name);
  rect(t, 0, 0, 16, 16, P::DarkBrown);
  for (int i = 0; i < 24; ++i)
    px(t, r.range(0, 15), r.range(0, 15), i % 2 ? P::Brown : P::DeepBrown);
  return t;
}

Image grass_background(bool snow) {
  // The lawn under the whole level: large, so its pattern does not repeat visibly.
  Image g(128, 128);
  // Two names mean two seeds, so the snowy lawn is not the green one recoloured: its marks fall
  // elsewhere.
  const std::string name = snow ? "floor_grass_background4_xmas" : "floor_grass_background4";
  Rng r(name);
  rect(g, 0, 0, 128, 128, snow ? P::White : P::MidGreen);
  for (int i = 0; i < 900; ++i) {
    const int x = r.range(0, 127), y = r.range(0, 127);
    if (snow) {
      px(g, x, y, i % 7 ? P::LightGrey : P::MidGreen);
    } else {
      px(g, x, y, i % 2 ? P::Green : P::DarkGreen);
      if (i % 9 == 0) px(g, x, y - 1, P::Green);
    }
  }
  for (int i = 0; i < 18; ++i) {
    const int x = r.range(2, 125), y = r.range(2, 125);
    if (snow) {
      ellipse(g, x - 2, y - 1, 5, 3, P::LightGrey);
    } else {
      // Cycling through three colours gives six flowers of each among the 18.
      const P petal = std::array{P::Yellow, P::White, P::Pink}[size_t(i % 3)];
      px(g, x, y, petal);
      px(g, x + 1, y, petal);
      px(g, x, y + 1, P::Gold);
    }
  }
  return g;
}

}  // namespace art::tiles
