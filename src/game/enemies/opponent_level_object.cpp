#include "game/enemies/opponent_level_object.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "engine/path/path2d.h"
#include "engine/tiled/tiled_shapes.h"
#include "game/enemies/opponent_blend_space.h"
#include "game/level/level_builder.h"

namespace game {

namespace {

namespace tiled = eng::tiled;

std::nullptr_t refuse(LevelBuildContext& ctx, const tiled::Object& o, const std::string& why) {
  ctx.error = fmt::format("map {}: object '{}' (id {}): {}", ctx.map.path, o.name, o.id, why);
  return nullptr;
}

// A racer stands where its point is; one drawn as a tile stands at its feet.
eng::Vec2 stand_point(const tiled::Object& o) {
  switch (o.shape) {
    case tiled::ShapeKind::Point:
      return o.position;
    case tiled::ShapeKind::Tile:
      return tiled::object_transform(o).xform({o.size.x / 2, 0});
    default:
      return tiled::object_transform(o).xform(o.size * 0.5);
  }
}

std::unique_ptr<eng::Node> make_opponent_object(const tiled::Object& o, LevelBuildContext& ctx) {
  const int id = int(o.properties.get_int("id", OpponentBlendSpace::kFirstOpponentId));
  if (id < OpponentBlendSpace::kFirstOpponentId || id > kRacerCount)
    return refuse(ctx, o, fmt::format("an opponent has id 3 to 7, not {}", id));
  auto opponent = make_opponent(id, o.name.empty() ? opponent_name(id) : o.name);
  opponent->position = stand_point(o);
  OpponentBlendSpace* racer = opponent.get();
  const tiled::Object obj = o;
  // The race lines are other objects of the map: linked once every object is built.
  ctx.links.push_back([racer, obj](LevelBuildContext& c) {
    const std::array<std::pair<const char*, eng::Path2D**>, 3> lines{{
        {"raceLineEasy", &racer->raceLineEasy},
        {"raceLineNormal", &racer->raceLineNormal},
        {"raceLineHard", &racer->raceLineHard},
    }};
    for (const auto& [prop, slot] : lines) {
      auto* path = dynamic_cast<eng::Path2D*>(c.node_of(obj.properties.get_object(prop)));
      if (!path) {
        refuse(c, obj, fmt::format("property '{}' names no path", prop));
        return false;
      }
      *slot = path;
    }
    return true;
  });
  return opponent;
}

}  // namespace

void register_opponent_class() {
  level_classes()["Opponent"] = make_opponent_object;
}

}  // namespace game
