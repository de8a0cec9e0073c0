#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/image.h"

// Internal: how the picture families add their names to the catalogue.
namespace art::detail {

using Maker = std::function<eng::Image()>;

struct Catalog {
  std::vector<std::pair<std::string, Maker>> entries;
  void add(std::string name, Maker make) { entries.emplace_back(std::move(name), std::move(make)); }
};

void add_racers(Catalog& c);
void add_tiles(Catalog& c);
void add_props(Catalog& c);
void add_items(Catalog& c);
void add_effects(Catalog& c);
void add_ui(Catalog& c);

}  // namespace art::detail
