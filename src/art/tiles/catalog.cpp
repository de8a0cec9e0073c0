/*
 * Maps material names to the drawing functions of art::tiles with their colours, and registers the
 * resulting pictures. A request for a tile goes from the closure made in add_tiles() to
 * make_material(), which searches the table and calls the entry's function with the resource path.
 * The home strips take the same route once per tile, in the order home_tile_names() gives. A new
 * material needs an entry in materials(); tile_names() and the standalone pictures then follow
 * from it.
 */
#include <array>
#include <functional>
#include <string>

#include "art/catalog.h"
#include "art/tiles.h"
#include "art/tiles/materials.h"

namespace art {
namespace {

using eng::Image;
using namespace tiles;

// One table row: the name to look up and a function that fixes the colours and takes just the
// path.
struct Material {
  std::string name;
  std::function<Image(std::string_view)> make;
};

// The static is filled once, on first use, and later calls return the same vector. Entries added
// here are picked up by tile_names() in this order.
const std::vector<Material>& materials() {
  static const std::vector<Material> m = [] {
    std::vector<Material> v;
    auto add = [&](std::string n, std::function<Image(std::string_view)> f) {
      v.push_back({std::move(n), std::move(f)});
    };
    add("floor_parquet_oak", [](auto n) { return parquet(n, P::Tan, P::Brown); });
    add("floor_parquet_dark", [](auto n) { return parquet(n, P::Brown, P::DarkBrown); });
    add("floor_parquet_light", [](auto n) { return parquet(n, P::Cream, P::Tan); });
    add("floor_tiles_kitchen", [](auto n) { return tiled(n, P::White, P::Slate, P::Grey, true); });
    add("floor_tiles_white",
        [](auto n) { return tiled(n, P::LightGrey, P::LightGrey, P::Grey, false); });
    add("floor_tiles_dark",
        [](auto n) { return tiled(n, P::DarkSlate, P::Night, P::Black, true); });
    add("floor_tiles_terracotta",
        [](auto n) { return tiled(n, P::Terracotta, P::Rust, P::DarkBrown, false); });
    add("floor_carpet_beige", [](auto n) { return carpet_floor(n, P::Peach); });
    add("floor_carpet_blue", [](auto n) { return carpet_floor(n, P::Navy); });
    add("floor_carpet_pink", [](auto n) { return carpet_floor(n, P::Pink); });
    add("floor_carpet_wine", [](auto n) { return carpet_floor(n, P::DarkRed); });
    add("floor_carpet_purple", [](auto n) { return carpet_floor(n, P::Purple); });
    add("floor_lino_green", [](auto n) { return lino(n, P::MidGreen, P::Green); });
    add("floor_lino_yellow", [](auto n) { return lino(n, P::Gold, P::Cream); });
    add("floor_concrete", [](auto n) { return concrete(n); });
    add("floor_grass", [](auto n) { return grass(n, false); });
    add("floor_grass_snow", [](auto n) { return grass(n, true); });
    add("floor_path_gravel", [](auto n) { return gravel(n, false); });
    add("floor_path_stone", [](auto n) { return stones(n); });
    add("floor_soil", [](auto n) { return soil(n); });
    add("wall_cream", [](auto n) { return wall_front(n, P::Tan, P::Brown); });
    add("wall_blue", [](auto n) { return wall_front(n, P::Blue, P::Navy); });
    add("wall_pink", [](auto n) { return wall_front(n, P::Pink, P::Magenta); });
    add("wall_green", [](auto n) { return wall_front(n, P::MidGreen, P::DarkBrown); });
    add("wall_night", [](auto n) { return wall_front(n, P::DarkSlate, P::Night); });
    add("wall_top", [](auto n) { return wall_top(n); });
    add("door_cream", [](auto n) { return door(n, P::Tan); });
    add("door_blue", [](auto n) { return door(n, P::Blue); });
    add("door_pink", [](auto n) { return door(n, P::Pink); });
    add("door_green", [](auto n) { return door(n, P::MidGreen); });
    add("door_night", [](auto n) { return door(n, P::DarkSlate); });
    return v;
  }();
  return m;
}

// A linear search by exact name. The path is rebuilt here, so a tile gets the same seed whether it
// is drawn alone or into a home's strip.
Image make_material(const std::string& name) {
  for (const Material& m : materials())
    if (m.name == name) return m.make("Level/Tiles/" + name + ".png");
  // A name without an entry ends up here as an undrawn tile, with no error raised.
  return Image(kTileSize, kTileSize);
}

// Each home's floors and walls; the garden is shared.
constexpr std::array<std::array<const char*, 6>, kHomeCount> kHomes{{
    {"floor_parquet_oak", "floor_tiles_kitchen", "floor_carpet_beige", "wall_cream", "wall_top",
     "door_cream"},
    {"floor_parquet_dark", "floor_lino_green", "floor_carpet_blue", "wall_blue", "wall_top",
     "door_blue"},
    {"floor_parquet_light", "floor_tiles_white", "floor_carpet_pink", "wall_pink", "wall_top",
     "door_pink"},
    {"floor_lino_yellow", "floor_tiles_terracotta", "floor_carpet_wine", "wall_green", "wall_top",
     "door_green"},
    {"floor_concrete", "floor_tiles_dark", "floor_carpet_purple", "wall_night", "wall_top",
     "door_night"},
}};

}  // namespace

// The result's order fixes the strip's layout, so reordering kHomes or the garden list moves tiles
// within the picture. An index outside 0 to 4 returns an empty list.
std::vector<std::string> home_tile_names(int home) {
  std::vector<std::string> out;
  if (home < 0 || home >= kHomeCount) return out;
  for (const char* n : kHomes[size_t(home)])
    out.emplace_back(n);
  for (const char* n : {"floor_grass", "floor_path_gravel", "floor_path_stone", "floor_soil"})
    out.emplace_back(n);
  return out;
}

// The names are copied out of the table once, so callers can hold on to the reference.
const std::vector<std::string>& tile_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Material& m : materials())
      v.push_back(m.name);
    return v;
  }();
  return names;
}

namespace detail {

void add_tiles(Catalog& c) {
  for (const std::string& n : tile_names())
    c.add("Level/Tiles/" + n + ".png", [n] { return make_material(n); });
  // h is captured by value because the loop variable is gone by the time a stored closure runs.
  for (int h = 0; h < kHomeCount; ++h)
    c.add("tiles/home" + std::to_string(h) + ".png", [h] {
      const auto names = home_tile_names(h);
      // The width follows from the number of names: ten tiles give 160 px, with the garden's four
      // from x = 96 on.
      Image atlas(kTileSize * int(names.size()), kTileSize);
      for (size_t i = 0; i < names.size(); ++i)
        atlas.blit(make_material(names[i]), int(i) * kTileSize, 0);
      return atlas;
    });
  // The lawns take no material name and have no folder in their path, so they bypass the table.
  c.add("floor_grass_background4.png", [] { return grass_background(false); });
  c.add("floor_grass_background4_xmas.png", [] { return grass_background(true); });
}

}  // namespace detail
}  // namespace art
