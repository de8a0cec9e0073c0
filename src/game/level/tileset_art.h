#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/tiled/tiled_map.h"

namespace game {

// A picture file a tileset references, and what the game's art makes for it. The files are
// kept in data/tiles/ only so the editor shows the map as the game draws it; the game itself
// draws from the resource names.
struct TilesetPicture {
  std::string file;      // path on disk
  std::string resource;  // the picture the game draws
  int frame_width = 0;   // one frame only, when the picture is a strip
  int frame = 0;         // which one
  std::optional<eng::Image> expected;
};

// Every picture of the tileset: its one tileset picture, or one per tile of a collection
// (named by the tile's `picture` property, cut to its `frame` of `frame_width` when it has one).
std::vector<TilesetPicture> tileset_pictures(const eng::tiled::Tileset& ts);

// The pixels of frame `frame` of a strip of frames `frame_width` wide (the whole picture for 0).
eng::Image strip_frame(const eng::Image& strip, int frame_width, int frame = 0);

}  // namespace game
