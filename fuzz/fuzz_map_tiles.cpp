// Any bytes as the tile data of a map: the first two bytes give its size in tiles, the rest its
// tile ids (four bytes each, flip bits included), the missing ones empty. The reader refuses data
// that does not fit or names no tile; whatever it takes is drawn into the floor picture as a level
// draws it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "engine/tiled/tile_layer_image.h"
#include "engine/tiled/tiled_loader.h"

namespace {

namespace tiled = eng::tiled;
using nlohmann::json;

void check(bool ok) {
  if (!ok) std::abort();
}

// A picture tileset of 4 tiles of 4 × 4 px and a collection of one 6 × 5 picture.
json tilesets() {
  return json::array(
      {{{"firstgid", 1},
        {"name", "floor"},
        {"tilewidth", 4},
        {"tileheight", 4},
        {"columns", 2},
        {"tilecount", 4},
        {"image", "floor.png"},
        {"imagewidth", 8},
        {"imageheight", 8}},
       {{"firstgid", 5},
        {"name", "things"},
        {"tilewidth", 6},
        {"tileheight", 5},
        {"tiles", {{{"id", 0}, {"image", "chair.png"}, {"imagewidth", 6}, {"imageheight", 5}}}}}});
}

const eng::Image* picture(const tiled::Tileset& ts, const tiled::Tile* tile) {
  static const eng::Image floor(8, 8, {200, 100, 50, 255});
  static const eng::Image chair(6, 5, {20, 40, 220, 255});
  if (!ts.image.empty()) return &floor;
  return tile ? &chair : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int w = data[0] % 16 + 1, h = data[1] % 16 + 1;
  json cells = json::array();
  for (std::size_t i = 2; i + 4 <= size; i += 4) {
    std::uint32_t gid = 0;
    std::memcpy(&gid, data + i, 4);
    cells.push_back(gid);
  }
  // Mostly a layer of the map's size (empty cells after the given ones), so the ids are what
  // gets explored; with the top bit of the second byte the cells stand as given.
  if ((data[1] & 0x80) == 0)
    while (cells.size() < std::size_t(w) * std::size_t(h))
      cells.push_back(0);
  json layer = {{"type", "tilelayer"}, {"name", "Floor"}, {"width", w},
                {"height", h},         {"data", cells},   {"opacity", (data[0] >> 4) / 15.0}};
  const json doc = {{"type", "map"},
                    {"width", w},
                    {"height", h},
                    {"tilewidth", 4},
                    {"tileheight", 4},
                    {"tilesets", tilesets()},
                    {"layers", json::array({layer})}};
  std::string error;
  const auto map = tiled::parse_map(doc, "tiles.tmj", nullptr, error);
  if (!map) {
    check(!error.empty());
    return 0;
  }
  check(cells.size() == std::size_t(w) * std::size_t(h));
  const tiled::Layer& floor = map->layers.at(0);
  for (std::uint32_t gid : floor.data) {
    const auto ref = map->resolve(gid);
    check((gid & tiled::kGidMask) == 0 ? !ref : ref.has_value());
  }
  const eng::Image baked = tiled::bake_tile_layer(*map, floor, picture);
  check(baked.width() == w * 4 && baked.height() == h * 4);
  return 0;
}
