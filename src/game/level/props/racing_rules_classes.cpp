/*
 * Builds floor hazards and pickups from map objects. Each factory reads its settings from the
 * object's properties, with defaults for those left out, and refuses the object through
 * refuse_object when a time is not above 0. Hazards then go through place_area, which centres the
 * node on the object's shape and sets the rectangle its look is drawn in; pickups need just a
 * point from item_point.
 */
#include "game/level/props/racing_rules_classes.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/core.h>

#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/tiled/tiled_shapes.h"
#include "game/items/collectible.h"
#include "game/level/props/floor_hazards.h"

namespace game {

namespace {

namespace tiled = eng::tiled;

// The shape's bounds in map space, for a look that lies flat on the floor under it.
eng::Rect2 placed_bounds(const tiled::PlacedShape& s) {
  // All four corners are transformed because a turned shape can have its extremes at any of them:
  // a 40 x 20 rectangle turned by 90 degrees has bounds of 20 x 40. The huge starting values make
  // the first corner set both limits.
  const eng::Rect2 b = shape_bounds(s.shape);
  eng::Vec2 lo{1e18, 1e18}, hi{-1e18, -1e18};
  for (eng::Vec2 c : {b.position, b.position + eng::Vec2{b.size.x, 0},
                      b.position + eng::Vec2{0, b.size.y}, b.position + b.size}) {
    const eng::Vec2 p = s.xform.xform(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi - lo};
}

// A hazard stands at the centre of its shape's bounds, with the shape placed around it, so that
// its look and its area meet wherever the map puts it.
template <class Area>
std::unique_ptr<eng::Node> place_area(std::unique_ptr<Area> area, const tiled::Object& o,
                                      LevelBuildContext& ctx, eng::Rect2& look) {
  std::string why;
  const auto shape = tiled::object_shape(o, why);
  // On refusal the area is destroyed on return, and `look`, which lies inside it, is left
  // unwritten.
  if (!shape) return refuse_object(ctx, o, "its shape is " + why);
  const eng::Rect2 bounds = placed_bounds(*shape);
  // Shape and look are both given relative to this centre. Bounds from (100, 50) of size 40 x 20
  // put the node at (120, 60) and start the look at (-20, -10).
  const eng::Vec2 centre = bounds.position + bounds.size / 2.0;
  area->position = centre;
  auto* cs = area->template add<eng::CollisionShape2D>("CollisionShape2D", shape->shape);
  cs->position = shape->xform.origin - centre;
  cs->rotation = shape->xform.get_rotation();
  look = {bounds.position - centre, bounds.size};
  return area;
}

eng::Vec2 item_point(const tiled::Object& o) {
  if (o.shape == tiled::ShapeKind::Point) return o.position;
  // A 32 x 16 tile has its middle at (16, -8) before the transform, as it extends upwards from its
  // origin; a rectangle of that size has it at (16, 8).
  if (o.shape == tiled::ShapeKind::Tile)
    return tiled::object_transform(o).xform({o.size.x / 2, -o.size.y / 2});
  return tiled::object_transform(o).xform(o.size * 0.5);
}

std::unique_ptr<eng::Node> carpet(const tiled::Object& o, LevelBuildContext& ctx) {
  auto c = std::make_unique<Carpet>(name_or(o, "Carpet"));
  c->picture = o.properties.get_string("picture", "Level/Props/Carpet.png");
  // The pointer is taken before the move, since `c` may already be empty when the other arguments
  // are evaluated. The carpet itself stays at the same address, so the reference to its rectangle
  // remains good inside place_area.
  Carpet* raw = c.get();
  return place_area(std::move(c), o, ctx, raw->picture_rect);
}

std::unique_ptr<eng::Node> puddle(const tiled::Object& o, LevelBuildContext& ctx) {
  auto w = std::make_unique<water_puddle>(name_or(o, "water_puddle"));
  w->picture = o.properties.get_string("picture", "Level/Props/water_puddle.png");
  // Without the property the puddle's picture is read as two frames side by side; a carpet does
  // not read it and keeps its single frame.
  w->frames = int(o.properties.get_int("frames", 2));
  water_puddle* raw = w.get();
  return place_area(std::move(w), o, ctx, raw->picture_rect);
}

std::unique_ptr<eng::Node> leeching_area(const tiled::Object& o, LevelBuildContext& ctx) {
  const double rearm = o.properties.get_float("rearmTime", LeechingArea::kRearmTime);
  // Written as a negated comparison so that NaN is refused along with zero and negative times.
  if (!(rearm > 0))
    return refuse_object(ctx, o, fmt::format("rearmTime must be above 0, not {}", rearm));
  auto a = std::make_unique<LeechingArea>(name_or(o, "LeechingArea"));
  a->add<eng::Timer>("EnergyAbsorberTimer1", rearm, true);
  a->add<eng::Timer>("EnergyAbsorberTimer2", rearm, true);
  LeechingArea* raw = a.get();
  return place_area(std::move(a), o, ctx, raw->look_rect);
}

std::unique_ptr<eng::Node> collectible(const tiled::Object& o, LevelBuildContext& ctx) {
  const int kind = int(o.properties.get_int("id", 1));
  auto c = make_collectible(kind, name_or(o, "Collectible"));
  c->energy = double(o.properties.get_int("energy", 40));
  c->respawnTime = o.properties.get_float("respawnTime", 30.0);
  c->turboTime = o.properties.get_float("turboTime", 3.0);
  // The check comes after the pickup is built, so a refused one is simply destroyed when the
  // function returns.
  if (!(c->respawnTime > 0) || !(c->turboTime > 0))
    return refuse_object(ctx, o, "respawnTime and turboTime must be above 0");
  c->position = item_point(o);
  return c;
}

std::unique_ptr<eng::Node> collectible2(const tiled::Object& o, LevelBuildContext& ctx) {
  auto c = make_collectible2(name_or(o, "Collectible2"));
  c->energy = double(o.properties.get_int("energy", 40));
  c->respawnTime = o.properties.get_float("respawnTime", 30.0);
  if (!(c->respawnTime > 0)) return refuse_object(ctx, o, "respawnTime must be above 0");
  c->position = item_point(o);
  return c;
}

}  // namespace

// Assigning by key replaces a factory already registered under the same class name.
void add_racing_rules_classes(std::map<std::string, LevelClassFactory, std::less<>>& t) {
  t["Carpet"] = carpet;
  t["water_puddle"] = puddle;
  t["LeechingArea"] = leeching_area;
  t["Collectible"] = collectible;
  t["Collectible2"] = collectible2;
}

}  // namespace game
