/*
 * Lists the pictures a tileset refers to and pairs each with the image the art code makes for its
 * resource name, leaving expected empty where none is made.
 */
#include "game/level/tileset_art.h"

#include "art/art.h"
#include "game/level/level_builder.h"

namespace game {

eng::Image strip_frame(const eng::Image& strip, int frame_width, int frame) {
  // A width equal to or above the strip's also returns the whole picture, whatever the frame.
  if (frame_width <= 0 || frame_width >= strip.width()) return strip;
  eng::Image out(frame_width, strip.height());
  out.copy_region(strip, frame * frame_width, 0, frame_width, strip.height(), 0, 0);
  return out;
}

std::vector<TilesetPicture> tileset_pictures(const eng::tiled::Tileset& ts) {
  std::vector<TilesetPicture> out;
  // A tileset-wide image wins: the tiles' own images are then not read.
  if (!ts.image.empty()) {
    TilesetPicture p{ts.image, data_resource_name(ts.image), 0, 0, std::nullopt};
    p.expected = art::make_picture(p.resource);
    out.push_back(std::move(p));
    return out;
  }
  for (const eng::tiled::Tile& t : ts.tiles) {
    if (t.image.empty()) continue;
    TilesetPicture p{t.image, t.properties.get_string("picture"),
                     int(t.properties.get_int("frame_width")), int(t.properties.get_int("frame")),
                     std::nullopt};
    if (auto img = art::make_picture(p.resource))
      p.expected = strip_frame(*img, p.frame_width, p.frame);
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace game
