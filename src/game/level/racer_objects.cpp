/*
 * Works out where a map object's racer stands, and queues a callback that looks up path nodes by
 * object id and writes them through the caller's slots.
 */
#include "game/level/racer_objects.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "engine/path/path2d.h"
#include "engine/tiled/tiled_shapes.h"
#include "game/level/level_builder.h"

namespace game {

namespace tiled = eng::tiled;

eng::Vec2 stand_point(const tiled::Object& o) {
  switch (o.shape) {
    case tiled::ShapeKind::Point:
      return o.position;
    case tiled::ShapeKind::Tile:
      // Halfway along the tile's width at local y 0: a tile 64 wide gives (32, 0) before the
      // transform.
      return tiled::object_transform(o).xform({o.size.x / 2, 0});
    default:
      return tiled::object_transform(o).xform(o.size * 0.5);
  }
}

void link_race_lines_later(const tiled::Object& o, LevelBuildContext& ctx, RaceLineSlots slots,
                           RaceLinesNeeded needed) {
  // The object is copied into the callback, but the slots are raw pointers, so the fields they
  // point to must still exist when it runs.
  ctx.links.push_back([slots, obj = o, needed](LevelBuildContext& c) {
    const std::array<std::pair<const char*, eng::Path2D**>, 3> lines{{
        {"raceLineEasy", slots.easy},
        {"raceLineNormal", slots.normal},
        {"raceLineHard", slots.hard},
    }};
    for (const auto& [prop, slot] : lines) {
      const int object_id = int(obj.properties.get_object(prop));
      // Only an unset line (id 0) is skipped; a normal or hard line that is set but names no path
      // still refuses the object.
      const bool optional = needed == RaceLinesNeeded::EasyOnly && slot != slots.easy;
      if (optional && object_id == 0) continue;
      auto* path = dynamic_cast<eng::Path2D*>(c.node_of(object_id));
      if (!path) {
        refuse_object(c, obj, fmt::format("property '{}' names no path", prop));
        return false;
      }
      *slot = path;
    }
    return true;
  });
}

}  // namespace game
