/*
 * Bakes a tile layer into one image by resolving each cell's gid, asking the caller for the
 * picture and blending it pixel by pixel. bake_tile_layer picks the source rectangle and the
 * target corner, and blit_tile handles flips and opacity.
 */
#include "engine/tiled/tile_layer_image.h"

#include <algorithm>

namespace eng::tiled {

void blit_tile(const Image& src, int sx, int sy, int tw, int th, Image& dst, int dx, int dy,
               bool flip_h, bool flip_v, bool flip_d, double opacity) {
  // With the anti-diagonal flip the drawn tile is th wide and tw high.
  const int ow = flip_d ? th : tw;
  const int oh = flip_d ? tw : th;
  for (int y = 0; y < oh; ++y)
    for (int x = 0; x < ow; ++x) {
      // Each drawn pixel is mapped back to its source, so the flips are undone in reverse, the
      // diagonal swap last. On a 16 × 16 tile with flip_h and flip_d, drawn (0, 3) becomes (15, 3)
      // and then source (3, 15).
      int u = flip_h ? ow - 1 - x : x;
      int v = flip_v ? oh - 1 - y : y;
      if (flip_d) std::swap(u, v);
      Rgba c = src.get(sx + u, sy + v);
      if (c.a == 0) continue;
      // Adding 0.5 rounds to nearest: 255 at half opacity gives 128.
      if (opacity < 1.0) c.a = uint8_t(std::clamp(c.a * opacity, 0.0, 255.0) + 0.5);
      dst.blend(dx + x, dy + y, c);
    }
}

Image bake_tile_layer(const Map& map, const Layer& layer, const TilesetPictures& pictures) {
  Image out(map.width * map.tilewidth, map.height * map.tileheight);
  if (layer.kind != Layer::Kind::Tiles) return out;
  for (int ty = 0; ty < layer.height; ++ty)
    for (int tx = 0; tx < layer.width; ++tx) {
      const uint32_t gid = layer.data[size_t(ty) * size_t(layer.width) + size_t(tx)];
      const auto ref = map.resolve(gid);
      if (!ref) continue;
      const Tileset& ts = *ref->tileset;
      const Tile* tile = ts.tile(ref->local_id);
      const Image* pic = pictures(ts, tile);
      if (!pic) continue;
      int sx = 0, sy = 0, tw = ts.tilewidth, th = ts.tileheight;
      if (ts.image.empty()) {
        tw = pic->width();
        th = pic->height();
      } else {
        ts.tile_rect(ref->local_id, sx, sy);
      }
      // Tiles larger than the grid hang from the bottom-left of their cell, as in the editor.
      const int dx = tx * map.tilewidth + int(layer.offset.x);
      // The drawn height is tw after a diagonal flip. On a 16 px grid a tile 32 px high in row 2
      // starts at 48 - 32 = 16.
      const int dy = (ty + 1) * map.tileheight - (ref->flip_d ? tw : th) + int(layer.offset.y);
      blit_tile(*pic, sx, sy, tw, th, out, dx, dy, ref->flip_h, ref->flip_v, ref->flip_d,
                layer.opacity);
    }
  return out;
}

}  // namespace eng::tiled
