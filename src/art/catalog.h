#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"

// Internal: how the picture families add their names to the catalogue.
namespace art::detail {

using Maker = std::function<eng::Image()>;

struct Catalog {
  std::vector<std::pair<std::string, Maker>> entries;
  // Pictures that are strips of frames side by side, by the width of one frame.
  std::unordered_map<std::string, int> frame_widths;
  void add(std::string name, Maker make) { entries.emplace_back(std::move(name), std::move(make)); }
  void add_strip(std::string name, int frame_width, Maker make) {
    frame_widths[name] = frame_width;
    add(std::move(name), std::move(make));
  }
};

// One per family, each in its own folder: racers/, tiles/, props/, ui/.
void add_racers(Catalog& c);
void add_tiles(Catalog& c);
void add_props(Catalog& c);
void add_pickups(Catalog& c);
void add_creatures(Catalog& c);
void add_bubbles(Catalog& c);
void add_effects(Catalog& c);
void add_bars(Catalog& c);
void add_controls(Catalog& c);
void add_icons(Catalog& c);
void add_previews(Catalog& c);
void add_backdrops(Catalog& c);

}  // namespace art::detail
