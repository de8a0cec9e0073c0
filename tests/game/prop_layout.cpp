/*
 * Checks a built level against the placement rules and returns a line of text for each breach. It
 * counts the props first, then takes one snapshot of the solid shapes and tries circles against it
 * for the couch, the stand and the pool; spider traps are matched with the runs that name them.
 * The snapshot holds level-space shapes, so the level must not change while it is in use. Lines
 * come out in the order of the checks, which callers may compare.
 */
#include "prop_layout.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/core.h>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape.h"
#include "engine/physics/static_body_2d.h"
#include "game/level/props/pool_yellow.h"
#include "game/level/props/smoker.h"
#include "game/level/props/spider_trap.h"
#include "game/level/props/valentine_couch.h"
#include "game/level/props/ze_ruzu.h"
#include "game/state/layers.h"

namespace prop_layout {

namespace {

using eng::Vec2;

// The circles that need room: a racer's body for the couch spots and the swimmer, a portion for
// the serving spot. The fill moves 1 px at a time, far less than the racer's radius, so it cannot
// jump across even a thin wall.
constexpr double kRacerRadius = 4.0;
constexpr double kPortionRadius = 7.0;
constexpr double kFillStep = 1.0;

// A shape placed in level space.
eng::WorldShape placed(const eng::CollisionShape2D& cs) {
  // The core points and the radius around them stay apart here; overlaps takes the radius off the
  // distance later.
  std::vector<Vec2> core;
  cs.shape().core(core);
  eng::WorldShape w;
  w.build(core, cs.shape().core_radius(), cs.get_global_transform());
  return w;
}

bool overlaps(const eng::WorldShape& w, Vec2 centre, double radius) {
  // The distance is negative inside the core. The comparison is strict, so touching is free: a
  // surface exactly 4 px from the centre does not block a radius of 4.
  return eng::geom::signed_distance(w.pts, centre) - w.radius < radius;
}

// Everything a racer bumps into: wall-layer bodies and standing desk chairs.
struct Solids {
  std::vector<eng::WorldShape> shapes;
  explicit Solids(eng::Node& level) {
    eng::for_each_in_tree(&level, [&](eng::Node* n) {
      auto* cs = dynamic_cast<eng::CollisionShape2D*>(n);
      // Only a shape directly under a static body counts, so areas and moving bodies are no
      // obstacles.
      auto* body = cs ? dynamic_cast<eng::StaticBody2D*>(cs->parent()) : nullptr;
      if (!body || cs->is_disabled()) return;
      // A body on either layer is solid; it need not be on both.
      if (body->collision_layer & (game::layers::kWalls | game::layers::kDeskChair))
        shapes.push_back(placed(*cs));
    });
  }
  bool free(Vec2 centre, double radius) const {
    for (const eng::WorldShape& w : shapes)
      if (overlaps(w, centre, radius)) return false;
    return true;
  }
};

// With radius 0 this asks about the point alone. Being inside one of the area's own shapes is
// enough, and an area without shapes holds nothing.
bool inside_area(const eng::Area2D& area, Vec2 p) {
  for (size_t i = 0; i < area.child_count(); ++i)
    if (auto* cs = dynamic_cast<const eng::CollisionShape2D*>(area.child(i)))
      if (overlaps(placed(*cs), p, 0.0)) return true;
  return false;
}

bool floor_at(const eng::tiled::Map& map, Vec2 p) {
  const eng::tiled::Layer* floor = map.find_layer("Floor");
  if (!floor) return true;  // a map without tiles has no floor to miss
  // Rounds down instead of toward zero: half a tile left of the map gives -1 and is refused, where
  // a plain cast would give column 0.
  const int x = int(std::floor(p.x / map.tilewidth)), y = int(std::floor(p.y / map.tileheight));
  if (x < 0 || y < 0 || x >= floor->width || y >= floor->height) return false;
  // Tiles are stored row by row, and 0 is an empty cell.
  return floor->data[size_t(y * floor->width + x)] != 0;
}

// Flood-fills where a swimmer's body can go from the swim spot; false when it can get to a
// point outside the pool's area.
bool swimmer_kept_in(const game::Pool_yellow& pool, const Solids& solids) {
  const auto* area = pool.get<eng::Area2D>("Area2D");
  // A pool without its area cannot hold a swimmer, so it counts as broken.
  if (!area) return false;
  const Vec2 start = pool.global_position() + game::Pool_yellow::kSwimSpot;
  std::set<std::pair<int, int>> seen{{0, 0}};
  std::vector<std::pair<int, int>> open{{0, 0}};
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    const Vec2 p = start + Vec2{x * kFillStep, y * kFillStep};
    // This also bounds the fill: on open ground it soon reaches a point outside the area and stops
    // there.
    if (!inside_area(*area, p)) return false;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const std::pair<int, int> next{x + dx, y + dy};
      if (seen.count(next)) continue;
      // Marked before the solidity test, so blocked cells are remembered too and no cell is tried
      // twice.
      seen.insert(next);
      if (solids.free(start + Vec2{next.first * kFillStep, next.second * kFillStep}, kRacerRadius))
        open.push_back(next);
    }
  }
  return true;
}

template <class T>
std::vector<T*> all_of(eng::Node& level) {
  std::vector<T*> out;
  eng::for_each_in_tree(&level, [&](eng::Node* n) {
    // The cast also accepts types derived from T, so these count toward the limits as well.
    if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
  });
  return out;
}

template <class T>
void at_most_one(eng::Node& level, const char* what, std::vector<std::string>& out) {
  if (const size_t n = all_of<T>(level).size(); n > 1)
    out.push_back(fmt::format("{} {}s, at most one", n, what));
}

}  // namespace

std::vector<std::string> problems(eng::Node& level, const eng::tiled::Map& map, int track) {
  std::vector<std::string> out;
  at_most_one<game::Pool_yellow>(level, "Pool_yellow", out);
  at_most_one<game::valentine_couch>(level, "valentine_couch", out);
  at_most_one<game::Smoker>(level, "Smoker", out);
  at_most_one<game::ZeRUZU>(level, "ZeRUZU", out);
  at_most_one<game::trap_spider>(level, "trap_spider", out);
  const Solids solids(level);
  for (auto* couch : all_of<game::valentine_couch>(level)) {
    if (track == kEddysHome) out.push_back("Eddy's home has a couch");
    const Vec2 seat = couch->global_position() + game::valentine_couch::kSeat;
    // The getting-up spot is measured from the seat, not from the couch's origin. Each covered
    // spot gives its own line.
    for (Vec2 spot : {seat, seat + game::valentine_couch::kGetUp})
      if (!solids.free(spot, kRacerRadius))
        out.push_back(
            fmt::format("{}: a solid covers the spot at {},{}", couch->name(), spot.x, spot.y));
  }
  for (auto* stand : all_of<game::ZeRUZU>(level)) {
    const Vec2 spot = stand->global_position() + game::ZeRUZU::kServeSpot;
    // Blocked room and missing floor share one line, so a spot with both faults is reported once.
    if (!solids.free(spot, kPortionRadius) || !floor_at(map, spot))
      out.push_back(fmt::format("{}: no clear floor 32 px below it, at {},{}", stand->name(),
                                spot.x, spot.y));
  }
  // A sprung spider only goes back and re-arms its trap at the end of its run.
  const auto runs = all_of<game::Spider_anim_track4>(level);
  // Matches by the trap's identity: a run that serves another trap does not help this one.
  for (auto* trap : all_of<game::trap_spider>(level))
    if (std::none_of(runs.begin(), runs.end(), [&](auto* r) { return r->trap() == trap; }))
      out.push_back(fmt::format("{}: no run brings its spider back", trap->name()));
  for (auto* pool : all_of<game::Pool_yellow>(level))
    if (!swimmer_kept_in(*pool, solids))
      out.push_back(fmt::format("{}: a swimmer can leave its area", pool->name()));
  return out;
}

}  // namespace prop_layout
