#pragma once

#include <functional>

#include "engine/render/image.h"
#include "engine/tiled/tiled_map.h"

namespace eng::tiled {

// The picture of a tileset (or of one tile of a picture collection), or nullptr when there is
// none; supplied by the caller, which knows where pictures come from.
using TilesetPictures = std::function<const Image*(const Tileset& ts, const Tile* tile)>;

// Draws a whole tile layer into one picture of the map's size, flips and layer opacity applied,
// so the game draws a floor with one texture instead of thousands of tiles a frame.
Image bake_tile_layer(const Map& map, const Layer& layer, const TilesetPictures& pictures);

// Copies one tile (tw × th pixels of `src` from sx, sy) into `dst` at dx, dy with Tiled's flips:
// the anti-diagonal first, then horizontal, then vertical.
void blit_tile(const Image& src, int sx, int sy, int tw, int th, Image& dst, int dx, int dy,
               bool flip_h, bool flip_v, bool flip_d, double opacity = 1.0);

}  // namespace eng::tiled
