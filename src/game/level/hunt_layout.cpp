/*
 * Checks where a level's hunt items lie and words each broken rule as a line of text, without
 * changing the level. problems collects the items, start places and race lines, builds a WalkGrid
 * from the solid shapes, floods it from the start places and tests the items against the result.
 * Positions are global coordinates throughout. A cell is one row-major index into the grid, and -1
 * stands for a point outside it or, among steps, for a cell that was not reached.
 */
#include "game/level/hunt_layout.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include <fmt/core.h>

#include "engine/path/path2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape.h"
#include "engine/physics/static_body_2d.h"
#include "game/items/easter_egg.h"
#include "game/items/halloween_sweets.h"
#include "game/items/xmas_present.h"
#include "game/level/home_level.h"
#include "game/state/layers.h"

namespace game::hunt_layout {

namespace {

using eng::Vec2;

// Side of a coarse square of solids, 8 by 8 walking cells, so that a cell is tested only against
// solids near it.
constexpr double kBucket = 32.0;
// kind_of returns these by index and problems counts items by them, so a new kind needs an entry
// here and a test there.
constexpr const char* kKinds[] = {"Easter_egg", "Halloween_Sweets", "XMas_present"};

// Takes only shapes that hang directly under a static body. Each becomes core points in global
// space plus a radius, the form the distance test in WalkGrid::of works on.
std::vector<eng::WorldShape> solids_below(eng::Node& level) {
  std::vector<eng::WorldShape> out;
  std::vector<Vec2> core;
  eng::for_each_in_tree(&level, [&](eng::Node* n) {
    const auto* cs = dynamic_cast<const eng::CollisionShape2D*>(n);
    const auto* body = cs ? dynamic_cast<const eng::StaticBody2D*>(cs->parent()) : nullptr;
    if (!body || cs->is_disabled() || !body->is_collision_enabled()) return;
    if (!(body->collision_layer & layers::kWalls) || dynamic_cast<const XMas_present*>(body))
      return;
    cs->shape().core(core);
    eng::WorldShape s;
    s.build(core, cs->shape().core_radius(), cs->get_global_transform());
    out.push_back(std::move(s));
  });
  return out;
}

const char* kind_of(const eng::Node* n) {
  if (dynamic_cast<const Easter_egg*>(n)) return kKinds[0];
  if (dynamic_cast<const Halloween_Sweets*>(n)) return kKinds[1];
  if (dynamic_cast<const XMas_present*>(n)) return kKinds[2];
  return nullptr;
}

}  // namespace

std::vector<Vec2> start_places(eng::Node& level) {
  std::vector<Vec2> out;
  // A racer that is missing is left out, so an index into the result is not a racer id.
  for (const char* racer :
       {"Player1", "Player2", "Opponent", "Opponent2", "Opponent3", "Opponent4", "Opponent5"})
    if (auto* r = dynamic_cast<eng::Node2D*>(level.find_child(racer)))
      out.push_back(r->global_position());
  return out;
}

std::vector<Line> race_lines(eng::Node& level) {
  std::vector<Line> out;
  eng::for_each_in_tree(&level, [&](eng::Node* n) {
    if (auto* p = dynamic_cast<eng::Path2D*>(n))
      out.push_back({p->name(), p->baked_points_global()});
  });
  return out;
}

// Projects the point onto each segment and clamps to its ends: for (0,0) to (10,0) and the point
// (13,4), t is 1.3, clamped to 1, and the distance is 5. A segment of zero length counts as its
// start point. An empty line gives infinity, so it is near nothing.
double distance_to_polyline(const std::vector<Vec2>& pts, Vec2 p) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 a = pts[i], ab = pts[i + 1] - pts[i];
    const double len2 = ab.length_squared();
    const double t = len2 > 0 ? std::clamp((p - a).dot(ab) / len2, 0.0, 1.0) : 0.0;
    best = std::min(best, (a + ab * t - p).length());
  }
  if (pts.size() == 1) best = (pts[0] - p).length();
  return best;
}

WalkGrid WalkGrid::of(eng::Node& level) {
  WalkGrid g;
  const std::vector<eng::WorldShape> solids = solids_below(level);
  // The grid then has no cells, cell_at gives -1 for any point, and problems reports the items as
  // out of reach.
  if (solids.empty()) return g;
  // Bounds start inside out so that the first solid sets all four. The grid covers just the box
  // around the solids.
  Vec2 lo{1e18, 1e18}, hi{-1e18, -1e18};
  for (const eng::WorldShape& s : solids) {
    lo = {std::min(lo.x, s.aabb.position.x), std::min(lo.y, s.aabb.position.y)};
    hi = {std::max(hi.x, s.aabb.position.x + s.aabb.size.x),
          std::max(hi.y, s.aabb.position.y + s.aabb.size.y)};
  }
  g.origin_ = lo;
  g.width_ = int(std::ceil((hi.x - lo.x) / kCell));
  g.height_ = int(std::ceil((hi.y - lo.y) / kCell));
  g.free_.assign(size_t(g.width_) * size_t(g.height_), 1);

  // Each solid, grown by the clearance, into the buckets it reaches.
  const int bw = int(std::ceil((hi.x - lo.x) / kBucket)) + 1;
  const int bh = int(std::ceil((hi.y - lo.y) / kBucket)) + 1;
  std::vector<std::vector<size_t>> buckets(size_t(bw) * size_t(bh));
  for (size_t i = 0; i < solids.size(); ++i) {
    const eng::Rect2& b = solids[i].aabb;
    // The clearance is included here because a solid can block a cell whose centre lies in the
    // neighbouring bucket. Without it, a centre 5 px from a wall but across a bucket border would
    // pass as free. The clamps hold the grown box inside the bucket table.
    const int x0 = std::max(0, int((b.position.x - kClearance - lo.x) / kBucket));
    const int y0 = std::max(0, int((b.position.y - kClearance - lo.y) / kBucket));
    const int x1 = std::min(bw - 1, int((b.position.x + b.size.x + kClearance - lo.x) / kBucket));
    const int y1 = std::min(bh - 1, int((b.position.y + b.size.y + kClearance - lo.y) / kBucket));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        buckets[size_t(y) * size_t(bw) + size_t(x)].push_back(i);
  }
  for (int y = 0; y < g.height_; ++y)
    for (int x = 0; x < g.width_; ++x) {
      const int cell = y * g.width_ + x;
      const Vec2 c = g.centre(cell);
      const int bx = int((c.x - lo.x) / kBucket), by = int((c.y - lo.y) / kBucket);
      for (size_t i : buckets[size_t(by) * size_t(bw) + size_t(bx)]) {
        const eng::WorldShape& s = solids[i];
        // The distance is to the core, so the radius is added: a solid with radius 10 blocks
        // centres less than 16 px from its core. One hit settles the cell.
        if (eng::geom::signed_distance(s.pts, c) < s.radius + kClearance) {
          g.free_[size_t(cell)] = 0;
          break;
        }
      }
    }
  return g;
}

bool WalkGrid::free(int x, int y) const {
  // The range tests come first so that callers may ask about neighbours beyond the edge, which
  // count as blocked.
  return x >= 0 && y >= 0 && x < width_ && y < height_ && free_[size_t(y * width_ + x)];
}

int WalkGrid::cell_at(Vec2 p) const {
  // floor rather than a plain cast, which rounds towards zero: a point 1 px left of the origin
  // gives -0.25, and a cast would place it in column 0.
  const int x = int(std::floor((p.x - origin_.x) / kCell));
  const int y = int(std::floor((p.y - origin_.y) / kCell));
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return y * width_ + x;
}

Vec2 WalkGrid::centre(int cell) const {
  // Undoes the row-major index. In a grid 33 wide, cell 35 is column 2, row 1, and its centre lies
  // (10, 6) px from the origin.
  return origin_ + Vec2{(cell % width_ + 0.5) * kCell, (cell / width_ + 0.5) * kCell};
}

std::vector<int> WalkGrid::cells_near(Vec2 p, double reach) const {
  std::vector<int> out;
  // Searches a square of cells first and then cuts it by true distance: a reach of 10 gives r = 4,
  // a 9 by 9 square. A point outside the grid gets no cells, even when free ones lie within reach.
  const int r = int(std::ceil(reach / kCell)) + 1;
  const int c = cell_at(p);
  if (c < 0) return out;
  const int cx = c % width_, cy = c / width_;
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x)
      if (free(x, y) && (centre(y * width_ + x) - p).length() <= reach)
        out.push_back(y * width_ + x);
  return out;
}

std::vector<int> WalkGrid::steps_from(const std::vector<Vec2>& points, double reach) const {
  // Breadth-first flood from all points at once. The queue hands cells out in order of steps, so
  // the first visit to a cell is the shortest and is not revised. A cell near two points is queued
  // once.
  std::vector<int> steps(free_.size(), -1);
  std::deque<int> open;
  for (Vec2 p : points)
    for (int c : cells_near(p, reach))
      if (steps[size_t(c)] < 0) {
        steps[size_t(c)] = 0;
        open.push_back(c);
      }
  while (!open.empty()) {
    const int c = open.front();
    open.pop_front();
    const int x = c % width_, y = c / width_;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || !free(x + dx, y + dy)) continue;
        // A diagonal step needs both of its sides free, so no corner is cut through a wall.
        if (dx != 0 && dy != 0 && (!free(x + dx, y) || !free(x, y + dy))) continue;
        // Computed only after free has passed the column, as x + dx beyond a row's end would
        // otherwise index into the next row.
        const int n = (y + dy) * width_ + x + dx;
        if (steps[size_t(n)] >= 0) continue;
        steps[size_t(n)] = steps[size_t(c)] + 1;
        open.push_back(n);
      }
  }
  return steps;
}

std::vector<Item> items(eng::Node& level) {
  std::vector<Item> out;
  eng::for_each_in_tree(&level, [&](eng::Node* n) {
    // An item already queued for deletion is still found in the tree but no longer counts.
    if (const char* kind = kind_of(n); kind && !n->is_queued_for_deletion())
      out.push_back({n->name(), kind, static_cast<eng::Node2D*>(n)->global_position()});
  });
  return out;
}

int items_needed(double hunt_length) {
  // Rounds up: 120 s needs 24 of a kind, 121 s needs 25.
  return int(std::ceil(hunt_length / kSecondsPerItem));
}

// The rules are tested independently, so one item can yield several lines, such as one for each
// race line it lies too close to.
std::vector<std::string> problems(eng::Node& level, double hunt_length) {
  std::vector<std::string> out;
  const std::vector<Item> all = items(level);
  for (const char* kind : kKinds) {
    const auto n =
        std::count_if(all.begin(), all.end(), [&](const Item& i) { return i.kind == kind; });
    if (n < items_needed(hunt_length))
      out.push_back(fmt::format("{} {} for a hunt of {:g} s; it needs at least {}", n, kind,
                                hunt_length, items_needed(hunt_length)));
  }
  const std::vector<Vec2> starts = start_places(level);
  const std::vector<Line> lines = race_lines(level);
  const WalkGrid grid = WalkGrid::of(level);
  const std::vector<int> steps = grid.steps_from(starts, kReach);
  for (const Item& item : all) {
    const std::vector<int> near = grid.cells_near(item.at, kReach);
    // The item's own cell need not be free; one reached cell within kReach is enough. With no free
    // cell nearby the list is empty and the item counts as unreachable.
    const bool reached =
        std::any_of(near.begin(), near.end(), [&](int c) { return steps[size_t(c)] >= 0; });
    const std::string where =
        fmt::format("{} '{}' at ({:.0f}, {:.0f})", item.kind, item.name, item.at.x, item.at.y);
    if (!reached) out.push_back(where + ": no racer can reach it from the start grid");
    for (const Line& l : lines)
      if (const double d = distance_to_polyline(l.points, item.at); d < kOffLine)
        out.push_back(fmt::format("{}: {:.0f} px from the line {}", where, d, l.name));
    for (Vec2 s : starts)
      if ((s - item.at).length() < kClearOfGrid)
        out.push_back(fmt::format("{}: at the start place ({:.0f}, {:.0f})", where, s.x, s.y));
  }
  return out;
}

}  // namespace game::hunt_layout
