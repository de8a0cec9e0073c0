// Any bytes as a map file: the reader must refuse them with one line or give a map that keeps
// within the limits, without a crash, a hang, deep recursion or a runaway allocation. What it
// gives is then placed as the level builder places it: shapes, points and baked paths.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/path/curve2d.h"
#include "engine/storage/json_file.h"
#include "engine/tiled/tiled_limits.h"
#include "engine/tiled/tiled_loader.h"
#include "engine/tiled/tiled_shapes.h"

namespace {

namespace tiled = eng::tiled;

void check(bool ok) {
  if (!ok) std::abort();
}

const tiled::Project& game_project() {
  static const tiled::Project project = [] {
    tiled::Project p;
    std::string error;
    check(p.load(std::string(SWIVEL_SOURCE_DATA_DIR) + "/swivel.tiled-project", error));
    return p;
  }();
  return project;
}

void place(const tiled::Map& map, const std::vector<tiled::Layer>& layers) {
  const double w = double(map.width) * map.tilewidth, h = double(map.height) * map.tileheight;
  for (const tiled::Layer& l : layers) {
    for (const tiled::Object& o : l.objects) {
      check(std::isfinite(o.position.x) && std::isfinite(o.position.y));
      check(std::abs(o.position.x) <= 2 * w && std::abs(o.position.y) <= 2 * h);
      std::string why;
      (void)tiled::object_shape(o, why);
      if (o.shape != tiled::ShapeKind::Polyline && o.shape != tiled::ShapeKind::Polygon) continue;
      eng::Curve2D curve;
      for (const eng::Vec2& p : tiled::object_points(o, o.shape == tiled::ShapeKind::Polygon))
        curve.add_point(p);
      check(curve.get_baked_points().size() <= eng::Curve2D::kMaxBakedPoints + 1);
      check(curve.get_baked_length() > 0.0);
      (void)curve.get_closest_offset({w / 2, h / 2});
    }
    place(map, l.layers);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto doc = eng::parse_json_text(text, tiled::limits::kJsonDepth, why);
  if (!doc) {
    check(!why.empty());
    return 0;
  }
  for (const tiled::Project* project :
       {static_cast<const tiled::Project*>(nullptr), &game_project()}) {
    std::string error;
    const auto map = tiled::parse_map(*doc, "fuzz.tmj", project, error);
    if (!map) {
      check(!error.empty() && error.find('\n') == std::string::npos);
      continue;
    }
    check(int64_t(map->width) * map->tilewidth <= tiled::limits::kMapPixels);
    check(int64_t(map->height) * map->tileheight <= tiled::limits::kMapPixels);
    place(*map, map->layers);
  }
  return 0;
}
