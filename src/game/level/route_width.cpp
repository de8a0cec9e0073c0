/*
 * Samples a closed path at fixed steps and casts a ray to either side of each point against static
 * shapes gathered once from the level tree. The two ray lengths add up to a width that is judged
 * against two limits, and failing samples are grouped into stretches. The report methods turn the
 * result into a share and a text. The tree is read as it stands, so free_season_groups must run
 * before measure if those groups are not to count.
 */
#include "game/level/route_width.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/path/path2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape.h"
#include "engine/physics/static_body_2d.h"
#include "game/level/props/edge.h"
#include "game/state/layers.h"

namespace game::route_width {

namespace {

using eng::Vec2;

// The body pointer refers into the level's tree, so a list of these must not outlive the nodes;
// measure copies the names into its report.
struct Solid {
  eng::WorldShape shape;
  const eng::Node* body;
  bool soft;
};

// Every enabled shape of a static body that racers collide with.
std::vector<Solid> solids_below(eng::Node& level) {
  std::vector<Solid> out;
  std::vector<Vec2> core;
  eng::for_each_in_tree(&level, [&](eng::Node* n) {
    const auto* cs = dynamic_cast<const eng::CollisionShape2D*>(n);
    const auto* body = cs ? dynamic_cast<const eng::StaticBody2D*>(cs->parent()) : nullptr;
    if (!body || cs->is_disabled() || !body->is_collision_enabled()) return;
    if (!(body->collision_layer & layers::kWalls)) return;
    cs->shape().core(core);
    Solid s{{}, body, dynamic_cast<const edge*>(body) != nullptr};
    // Built with the global transform because the path's sample points are global too.
    s.shape.build(core, cs->shape().core_radius(), cs->get_global_transform());
    out.push_back(std::move(s));
  });
  return out;
}

bool near_box(const eng::Rect2& box, Vec2 from, Vec2 to) {
  const Vec2 lo{std::min(from.x, to.x), std::min(from.y, to.y)};
  const Vec2 hi{std::max(from.x, to.x), std::max(from.y, to.y)};
  return !(hi.x < box.position.x || lo.x > box.position.x + box.size.x || hi.y < box.position.y ||
           lo.y > box.position.y + box.size.y);
}

// Keeps the nearest hit. dir must have unit length, since t is a fraction of the reach: 0.25 means
// 80 px of 320. On a tie the earlier solid stays, and a hit exactly at the cap counts as open.
Side cast(const std::vector<Solid>& solids, Vec2 from, Vec2 dir) {
  Side side;
  const Vec2 reach = dir * kRayCap;
  for (const Solid& s : solids) {
    if (!near_box(s.shape.aabb, from, from + reach)) continue;
    double t = 0;
    Vec2 normal;
    if (!eng::geom::ray_enter(s.shape.pts, s.shape.radius, from, reach, &t, &normal)) continue;
    if (t * kRayCap >= side.length) continue;
    side.length = t * kRayCap;
    side.hit = s.body->name();
    side.soft = s.soft;
  }
  return side;
}

// The radius widens the core outline: a point 5 px outside a core of radius 8 is inside the solid.
// The first match is returned, not the deepest.
const Solid* containing(const std::vector<Solid>& solids, Vec2 p) {
  for (const Solid& s : solids)
    if (s.shape.aabb.has_point(p) && eng::geom::signed_distance(s.shape.pts, p) < s.shape.radius)
      return &s;
  return nullptr;
}

std::string side_text(const Side& s) {
  return s.hit.empty() ? fmt::format("{:.0f} open", s.length)
                       : fmt::format("{:.0f} to {}", s.length, s.hit);
}

}  // namespace

double Report::pass_share() const {
  // Without samples the share is 0, so a path that could not be measured does not count as
  // passing.
  if (samples.empty()) return 0.0;
  const auto passing =
      std::count_if(samples.begin(), samples.end(), [](const Sample& s) { return s.passes; });
  return double(passing) / double(samples.size());
}

std::string Report::describe() const {
  std::string out;
  for (const Stretch& st : failing) {
    const Sample& a = samples[st.first];
    // Indices wrap: with 100 samples, first 98 and count 4 end at sample 1.
    const Sample& b = samples[(st.first + st.count - 1) % samples.size()];
    // A sample inside a body keeps both sides at the cap, 640 px in total, so it is picked here
    // unless an earlier one in the stretch is open on both sides.
    const Sample* widest = &a;
    for (size_t k = 0; k < st.count; ++k) {
      const Sample& s = samples[(st.first + k) % samples.size()];
      if (s.width() > widest->width()) widest = &s;
    }
    out += fmt::format("  {:.0f}-{:.0f} px along the path, ({:.0f},{:.0f}) to ({:.0f},{:.0f}): ",
                       a.offset, b.offset, a.at.x, a.at.y, b.at.x, b.at.y);
    if (!widest->inside.empty())
      out += fmt::format("runs through {}\n", widest->inside);
    else
      out += fmt::format("{:.0f} px wide at ({:.0f},{:.0f}), {} and {}\n", widest->width(),
                         widest->at.x, widest->at.y, side_text(widest->left),
                         side_text(widest->right));
  }
  return out;
}

Report measure(eng::Node& level, const eng::Path2D& path) {
  Report r;
  r.length = path.curve.get_baked_length();
  if (r.length <= 0) return r;
  const std::vector<Solid> solids = solids_below(level);
  auto at = [&](double off) {
    // Adding the length first keeps small negative offsets on the loop: on a 100 px path, -2
    // becomes 98.
    return path.position_at_offset_global(std::fmod(off + r.length, r.length));
  };
  for (double off = 0; off < r.length; off += kSampleStep) {
    Sample s;
    s.offset = off;
    s.at = at(off);
    const Vec2 tangent = (at(off + 2) - at(off - 2)).normalized();
    s.normal = tangent.orthogonal();
    if (const Solid* in = containing(solids, s.at)) {
      s.inside = in->body->name();
    } else {
      s.left = cast(solids, s.at, s.normal);
      s.right = cast(solids, s.at, -s.normal);
      const double w = s.width();
      // A width of 150 px passes only between two soft borders. A side that met nothing counts 320
      // px and fails the sample by itself.
      s.passes = w <= kNarrow || (w <= kSoftNarrow && s.left.soft && s.right.soft);
    }
    r.samples.push_back(std::move(s));
  }
  // Failing runs; a run that crosses the path's start is one stretch.
  const size_t n = r.samples.size();
  // Starting the walk at a passing sample keeps a run that crosses index 0 from being split in
  // two.
  size_t start = 0;
  while (start < n && !r.samples[start].passes)
    ++start;
  if (start == n) {
    r.failing.push_back({0, n});
    return r;
  }
  // With 10 samples, start 1 and failures at 8, 9 and 0, the walk opens {8, 1} and extends it to
  // {8, 3}, because (8 + 2) % 10 is 0.
  for (size_t k = 1; k <= n; ++k) {
    const size_t i = (start + k) % n;
    if (r.samples[i].passes) continue;
    if (!r.failing.empty()) {
      Stretch& last = r.failing.back();
      if ((last.first + last.count) % n == i) {
        ++last.count;
        continue;
      }
    }
    r.failing.push_back({i, 1});
  }
  return r;
}

// Searches again after each removal, so several groups of the same name all go.
void free_season_groups(eng::Node& level) {
  for (const char* group : {"halloween", "Xmas", "Easter"})
    while (eng::Node* g = level.find_child(group))
      g->parent()->remove_child(g);
}

}  // namespace game::route_width
