/*
 * Builds two kinds of creature helper from map objects: a detection zone from the object's shape
 * and a wander controller from its properties. add_creature_classes puts both factories in the
 * table under their class names; a factory that meets a bad value returns what refuse_object gives
 * and builds nothing.
 */
#include "game/enemies/creature_classes.h"

#include <fmt/core.h>

#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/tiled/tiled_shapes.h"
#include "game/enemies/player_detection_zone.h"
#include "game/enemies/wander_controller.h"
#include "game/level/racer_objects.h"

namespace game {

namespace {

namespace tiled = eng::tiled;

std::unique_ptr<eng::Node> detection_zone(const tiled::Object& o, LevelBuildContext& ctx) {
  std::string why;
  const auto shape = tiled::object_shape(o, why);
  if (!shape) return refuse_object(ctx, o, "its shape is " + why);
  auto zone = std::make_unique<PlayerDetectionZone>(name_or(o, "PlayerDetectionZone"));
  zone->position = shape->xform.origin;
  auto* cs = zone->add<eng::CollisionShape2D>("CollisionShape2D", shape->shape);
  // Position goes on the zone and rotation on its child shape, so the zone itself stays unturned.
  cs->rotation = shape->xform.get_rotation();
  return zone;
}

std::unique_ptr<eng::Node> wander_controller(const tiled::Object& o, LevelBuildContext& ctx) {
  const auto& p = o.properties;
  const int64_t range = p.get_int("wander_range", 32);
  const double wait = p.get_float("wait_time", 1.0);
  if (range < 0)
    return refuse_object(ctx, o, fmt::format("wander_range is at least 0, not {}", range));
  // Written as a negation so that a NaN is refused too; with `wait <= 0` it would pass.
  if (!(wait > 0))
    return refuse_object(ctx, o, fmt::format("wait_time must be above 0, not {}", wait));
  auto controller = std::make_unique<WanderController>(name_or(o, "WanderController"));
  controller->wander_range = int(range);
  controller->position = stand_point(o);
  controller->add<eng::Timer>("Timer", wait, p.get_bool("one_shot"), p.get_bool("autostart"));
  return controller;
}

}  // namespace

void add_creature_classes(std::map<std::string, LevelClassFactory, std::less<>>& table) {
  table[kPlayerDetectionZoneClass] = detection_zone;
  table[kWanderControllerClass] = wander_controller;
}

}  // namespace game
