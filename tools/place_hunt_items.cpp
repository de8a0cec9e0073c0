// Lays out the eggs, sweets and presents of a home's hunts: spots a racer can reach from the
// start grid, off the race lines and clear of the grid, spread over the whole home, written as
// the tile objects of the map's seasonal layers (Easter/Eggs, halloween/Sweets,
// Xmas/PresentMadness/Presents); everything else in the map stays as it is.
//
//   place_hunt_items --level Home_Level0                  one item per 4 s of the home's hunt
//   place_hunt_items --level Home_Level0 --hunt-length 120 --count 30
//
// Run it again after the home's walls or furniture move; the map check names what it then
// finds out of reach.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "art/art.h"
#include "engine/render/picture_library.h"
#include "engine/text/translation_table.h"
#include "engine/tiled/tiled_loader.h"
#include "game/items/collectible.h"
#include "game/level/home_level.h"
#include "game/level/hunt_layout.h"
#include "game/level/level_builder.h"
#include "game/level/props/ze_ruzu.h"

namespace {

namespace fs = std::filesystem;
namespace hl = game::hunt_layout;
using eng::Vec2;
using Json = nlohmann::ordered_json;

constexpr double kSecondsPerItem = 4.0;
// Spots keep a little more room than the map check asks for, so that a small move of the
// furniture does not put an item out of the rules at once.
constexpr double kLineMargin = hl::kOffLine + 4.0;
constexpr double kGridMargin = hl::kClearOfGrid + 16.0;
constexpr double kRoomAround = 8.0;     // px of free floor all round an item
constexpr double kPickupMargin = 16.0;  // px from the drinks, sneakers and shields
constexpr double kPropMargin = 40.0;    // px from the pool, couch, stand and the like
// The rest and service props and the scares, with their seats, counters and serving spots.
constexpr const char* kProps[] = {"Pool_yellow",     "valentine_couch",  "Smoker",
                                  "ZeRUZU",          "Computer_Rozezer", "toilet_tentacles",
                                  "trash_tentacles", "trap_spider"};
constexpr double kChairMargin = 24.0;  // px from the desk chairs where they stand at the start
constexpr const char* kChairs[] = {"Desk_chair",  "Desk_chair1", "Desk_chair2",
                                   "Desk_chair3", "Desk_chair4", "Desk_chair5"};
constexpr int kItemSize = 12;

struct Kind {
  const char* cls;
  const char* layer;
  const char* name;
};
constexpr Kind kKinds[] = {
    {"Easter_egg", "Eggs", "egg"},
    {"Halloween_Sweets", "Sweets", "sweet"},
    {"XMas_present", "Presents", "present"},
};

// The middles of the props of the map and the stand's serving spot; the desk chairs' places.
void collect_props(const std::vector<eng::tiled::Layer>& layers, std::vector<Vec2>& props,
                   std::vector<Vec2>& chairs) {
  const auto named = [](const auto& list, const std::string& cls) {
    return std::find(std::begin(list), std::end(list), cls) != std::end(list);
  };
  for (const eng::tiled::Layer& l : layers) {
    collect_props(l.layers, props, chairs);
    for (const eng::tiled::Object& o : l.objects) {
      const Vec2 at = o.shape == eng::tiled::ShapeKind::Tile
                          ? o.position + l.offset + Vec2{o.size.x / 2, -o.size.y / 2}
                          : o.position + l.offset;
      if (named(kChairs, o.cls)) chairs.push_back(at);
      if (!named(kProps, o.cls)) continue;
      props.push_back(at);
      if (o.cls == "ZeRUZU") props.push_back(at + game::ZeRUZU::kServeSpot);
    }
  }
}

// Every walkable spot that keeps the rules with room to spare, in grid order.
std::vector<Vec2> candidate_spots(eng::Node& level, const eng::tiled::Map& map) {
  std::vector<Vec2> pickups, props, chairs;
  collect_props(map.layers, props, chairs);
  eng::for_each_in_tree(&level, [&](eng::Node* n) {
    if (auto* c = dynamic_cast<game::PickupBase*>(n)) pickups.push_back(c->global_position());
  });
  const std::vector<Vec2> starts = hl::start_places(level);
  const std::vector<hl::Line> lines = hl::race_lines(level);
  const hl::WalkGrid grid = hl::WalkGrid::of(level);
  const std::vector<int> steps = grid.steps_from(starts, hl::kReach);
  const int room = int(std::ceil(kRoomAround / hl::kCell));
  std::vector<Vec2> out;
  for (int cell = 0; cell < grid.width() * grid.height(); ++cell) {
    if (steps[size_t(cell)] < 0) continue;
    const int x = cell % grid.width(), y = cell / grid.width();
    bool roomy = true;
    for (int dy = -room; dy <= room && roomy; ++dy)
      for (int dx = -room; dx <= room && roomy; ++dx)
        roomy = grid.free(x + dx, y + dy);
    if (!roomy) continue;
    const Vec2 c = grid.centre(cell);
    const Vec2 at{std::round(c.x), std::round(c.y)};
    const auto far_from = [&](const std::vector<Vec2>& pts, double d) {
      return std::all_of(pts.begin(), pts.end(), [&](Vec2 p) { return (p - at).length() >= d; });
    };
    if (!far_from(starts, kGridMargin) || !far_from(pickups, kPickupMargin) ||
        !far_from(props, kPropMargin) || !far_from(chairs, kChairMargin))
      continue;
    if (std::any_of(lines.begin(), lines.end(), [&](const hl::Line& l) {
          return hl::distance_to_polyline(l.points, at) < kLineMargin;
        }))
      continue;
    out.push_back(at);
  }
  return out;
}

// `count` spots spread out over the home: each next one the farthest from those taken among a
// few drawn at random (far enough apart without crowding the walls the way the farthest of all
// would). `seed` makes each kind lie out differently, the same every run.
std::vector<Vec2> spread(const std::vector<Vec2>& spots, int count, uint32_t seed) {
  constexpr int kDraws = 12;
  std::vector<Vec2> taken;
  if (spots.empty()) return taken;
  std::mt19937 gen(seed);
  std::uniform_int_distribution<size_t> pick(0, spots.size() - 1);
  for (int i = 0; i < count; ++i) {
    Vec2 best = spots[pick(gen)];
    double best_d = -1;
    for (int d = 0; d < kDraws && !taken.empty(); ++d) {
      const Vec2 c = spots[pick(gen)];
      double nearest = std::numeric_limits<double>::infinity();
      for (Vec2 t : taken)
        nearest = std::min(nearest, (t - c).length());
      if (nearest > best_d) best = c, best_d = nearest;
    }
    if (best_d == 0) break;
    taken.push_back(best);
  }
  return taken;
}

Json* find_layer(Json& layers, const std::string& name) {
  for (Json& l : layers) {
    if (l.value("name", "") == name) return &l;
    if (l.contains("layers"))
      if (Json* inner = find_layer(l["layers"], name)) return inner;
  }
  return nullptr;
}

// The gid of the tile whose class is `cls`, from the map's tilesets.
std::optional<int> tile_gid(const eng::tiled::Map& map, const std::string& cls) {
  for (const eng::tiled::Tileset& ts : map.tilesets)
    for (const eng::tiled::Tile& t : ts.tiles)
      if (t.cls == cls) return ts.firstgid + t.id;
  return std::nullopt;
}

void set_map_property(Json& doc, const std::string& name, double value) {
  Json& props = doc["properties"];
  for (Json& p : props)
    if (p.value("name", "") == name) {
      p["value"] = value;
      return;
    }
  Json p;
  p["name"] = name;
  p["type"] = "float";
  p["value"] = value;
  const auto at = std::find_if(props.begin(), props.end(),
                               [&](const Json& q) { return q.value("name", "") > name; });
  props.insert(at, p);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Lays out the eggs, sweets and presents of a home's hunts"};
  std::string data_dir = SWIVEL_SOURCE_DATA_DIR, level;
  double hunt_length = 0;
  int count = 0;
  app.add_option("--data", data_dir, "the data folder");
  app.add_option("--level", level, "the level, e.g. Home_Level0")->required();
  app.add_option("--hunt-length", hunt_length, "seconds of the home's hunt (written to the map)");
  app.add_option("--count", count, "items of each kind (default: one per 4 s of the hunt)");
  CLI11_PARSE(app, argc, argv);

  eng::pictures().set_data_dir(data_dir);
  eng::pictures().set_generator([](std::string_view name) { return art::make_picture(name); });
  eng::translations().load_file(fs::path(data_dir) / "translations.csv");
  const fs::path file = fs::path(data_dir) / "levels" / (level + ".tmj");
  std::string error;
  const eng::tiled::Project* project = game::level_project(error);
  const auto map = project ? eng::tiled::load_map(file.string(), project, error) : std::nullopt;
  auto built = map ? game::build_level(*map, error) : nullptr;
  if (!built) {
    fmt::print(stderr, "place_hunt_items: {}\n", error);
    return 1;
  }
  if (hunt_length <= 0) hunt_length = built->hunt_length;
  if (count <= 0) count = int(std::ceil(hunt_length / kSecondsPerItem));

  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  Json doc = Json::parse(text.str());
  set_map_property(doc, "hunt_length", hunt_length);
  const std::vector<Vec2> spots = candidate_spots(*built, *map);
  int next_id = doc.value("nextobjectid", 1);
  for (size_t k = 0; k < std::size(kKinds); ++k) {
    const Kind& kind = kKinds[k];
    Json* layer = find_layer(doc["layers"], kind.layer);
    const auto gid = tile_gid(*map, kind.cls);
    if (!layer || !gid) {
      fmt::print(stderr, "place_hunt_items: {} has no layer {} or no {} tile\n", level, kind.layer,
                 kind.cls);
      return 1;
    }
    const std::vector<Vec2> at = spread(spots, count, uint32_t(k + 1));
    Json objects = Json::array();
    for (size_t i = 0; i < at.size(); ++i) {
      Json o;
      o["name"] = fmt::format("{}{}", kind.name, i);
      o["gid"] = *gid;
      o["x"] = int(at[i].x) - kItemSize / 2;
      o["y"] = int(at[i].y) + kItemSize / 2;
      o["width"] = kItemSize;
      o["height"] = kItemSize;
      o["id"] = next_id++;
      o["rotation"] = 0;
      o["visible"] = true;
      o["type"] = "";
      objects.push_back(o);
    }
    (*layer)["objects"] = objects;
    fmt::print("{}: {} {} of {} spots\n", level, at.size(), kind.cls, spots.size());
  }
  doc["nextobjectid"] = next_id;
  std::ofstream(file) << doc.dump(1) << "\n";
  return 0;
}
