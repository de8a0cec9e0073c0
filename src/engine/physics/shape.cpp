/*
 * Turns collision shapes into convex outlines with a radius and answers the geometric questions a
 * collision test asks of them. A shape yields its core in local space, WorldShape::build places
 * that core in the world, and the geom routines work on plain point lists. Subtracting one core
 * from another with minkowski_difference reduces a pair of shapes to a point against a single
 * outline: signed_distance then measures gap or depth, and ray_enter finds when a motion first
 * touches. These routines rely on positive turns, which convex_hull sets up and build restores
 * after a mirror.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
// Compared with a squared length in closest_on_segment, where it amounts to 1e-6 units, and with
// plain lengths elsewhere.
constexpr double kEdgeEps = 1e-12;
constexpr double kTimeEps = 1e-9;

double finite_or_zero(double v) {
  return std::isfinite(v) ? v : 0.0;
}
}  // namespace

Shape Shape::circle(double radius) {
  Shape s;
  s.type = ShapeType::Circle;
  s.radius = std::max(0.0, finite_or_zero(radius));
  return s;
}

Shape Shape::rectangle(Vec2 half_extents) {
  Shape s;
  s.type = ShapeType::Rectangle;
  s.half_extents = {std::abs(finite_or_zero(half_extents.x)),
                    std::abs(finite_or_zero(half_extents.y))};
  return s;
}

Shape Shape::capsule(double radius, double height) {
  Shape s;
  s.type = ShapeType::Capsule;
  s.radius = std::max(0.0, finite_or_zero(radius));
  s.height = std::max(0.0, finite_or_zero(height));
  return s;
}

Shape Shape::segment(Vec2 a, Vec2 b) {
  Shape s;
  s.type = ShapeType::Segment;
  s.a = a;
  s.b = b;
  return s;
}

Shape Shape::polygon(std::vector<Vec2> points) {
  Shape s;
  s.type = ShapeType::ConvexPolygon;
  // Must run before the hull: NaN has no place in an ordering, and the hull's sort needs a valid
  // one.
  std::erase_if(points, [](Vec2 p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
  geom::convex_hull(points);
  s.points = std::move(points);
  return s;
}

void Shape::core(std::vector<Vec2>& out) const {
  out.clear();
  switch (type) {
    case ShapeType::Circle:
      out.push_back({0, 0});
      break;
    case ShapeType::Rectangle: {
      const Vec2 h = half_extents;
      out.insert(out.end(), {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
      break;
    }
    case ShapeType::Capsule: {
      // Height 40 with radius 10 leaves core points at y = -10 and 10. A height of at most twice
      // the radius gives two equal points, which the hull merges, so the capsule acts as a circle.
      const double half = std::max(0.0, height * 0.5 - radius);
      out.insert(out.end(), {{0, -half}, {0, half}});
      break;
    }
    case ShapeType::Segment:
      out.insert(out.end(), {a, b});
      break;
    case ShapeType::ConvexPolygon:
      out = points;
      break;
  }
  // Also reduces degenerate shapes: a rectangle of zero width becomes a two-point segment.
  geom::convex_hull(out);
  // WorldShape::build reads its first point unchecked, so the core must hold at least one, even
  // for a polygon without points.
  if (out.empty()) out.push_back({0, 0});
}

double Shape::core_radius() const {
  return (type == ShapeType::Circle || type == ShapeType::Capsule) ? radius : 0.0;
}

void WorldShape::build(const std::vector<Vec2>& local_core, double local_radius,
                       const Transform2& t) {
  pts.resize(local_core.size());
  for (size_t i = 0; i < local_core.size(); ++i)
    pts[i] = t.xform(local_core[i]);
  const double det = t.determinant();
  if (det < 0) std::reverse(pts.begin(), pts.end());  // a mirror flips the turn direction
  // The determinant is the area scale, so its root is the mean length scale: scaling by 2 and 8
  // gives 16, and the radius grows 4 times.
  radius = local_radius * std::sqrt(std::abs(det));
  Vec2 lo = pts[0], hi = pts[0];
  for (Vec2 p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  aabb = Rect2{lo - Vec2{radius, radius}, hi - lo + Vec2{2 * radius, 2 * radius}};
}

void WorldShape::translate(Vec2 d) {
  for (Vec2& p : pts)
    p += d;
  aabb.position += d;
}

namespace geom {

void convex_hull(std::vector<Vec2>& pts) {
  std::sort(pts.begin(), pts.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  const size_t n = pts.size();
  if (n < 3) return;
  std::vector<Vec2> h(2 * n);
  size_t k = 0;
  auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a - o).cross(b - o); };
  for (size_t i = 0; i < n; ++i) {
    // Popping on zero as well as on negative turns is what drops collinear points.
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0)
      --k;
    h[k++] = pts[i];
  }
  // The walk back starts at n - 2, as the last point already ends the lower chain; `lower` keeps
  // the pops from eating into that chain.
  for (size_t i = n - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(h[k - 2], h[k - 1], pts[i]) <= 0)
      --k;
    h[k++] = pts[i];
  }
  // The walk back ends on the starting point again, so the last entry is a duplicate. Points all
  // on one line shrink to their two ends.
  h.resize(k - 1);
  pts = std::move(h);
}

namespace {
// Index of the lowest point (smallest y, then smallest x): where the edge angles start.
size_t lowest(const std::vector<Vec2>& p, bool negate) {
  size_t best = 0;
  for (size_t i = 1; i < p.size(); ++i) {
    const Vec2 a = negate ? -p[i] : p[i];
    const Vec2 b = negate ? -p[best] : p[best];
    if (a.y < b.y || (a.y == b.y && a.x < b.x)) best = i;
  }
  return best;
}
}  // namespace

void minkowski_difference(const std::vector<Vec2>& a, const std::vector<Vec2>& b,
                          std::vector<Vec2>& out) {
  out.clear();
  const size_t n = b.size(), m = a.size();
  if (n == 0 || m == 0) return;
  // Merge the edges of b and of -a by angle, both starting at their lowest point.
  const size_t sb = lowest(b, false), sa = lowest(a, true);
  // The modulo lets index n name the start again, which supplies the closing edge.
  auto P = [&](size_t i) { return b[(sb + i) % n]; };
  auto Q = [&](size_t j) { return -a[(sa + j) % m]; };
  size_t i = 0, j = 0;
  out.reserve(n + m);
  while (i < n || j < m) {
    out.push_back(P(i) + Q(j));
    // Positive means b's edge comes first by angle, negative means -a's does. Zero advances both,
    // fusing parallel edges: two axis-aligned rectangles give 4 points, not 8. A one-point core
    // has a zero edge and so also lands here.
    const double c = (P(i + 1) - P(i)).cross(Q(j + 1) - Q(j));
    const bool adv_i = c >= 0 && i < n;
    const bool adv_j = c <= 0 && j < m;
    if (adv_i) ++i;
    if (adv_j) ++j;
    if (!adv_i && !adv_j) {  // one side used up; walk the other
      if (i < n) ++i;
      if (j < m) ++j;
    }
  }
}

namespace {
Vec2 closest_on_segment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 e = b - a;
  const double l2 = e.length_squared();
  if (l2 <= kEdgeEps) return a;
  const double u = std::clamp((p - a).dot(e) / l2, 0.0, 1.0);
  return a + e * u;
}
}  // namespace

double signed_distance(const std::vector<Vec2>& core, Vec2 p, Vec2* normal) {
  const size_t n = core.size();
  if (n == 0) return std::numeric_limits<double>::infinity();
  if (n >= 3) {
    double max_s = -std::numeric_limits<double>::infinity();
    Vec2 max_n{0, -1};
    bool inside = true;
    for (size_t i = 0; i < n; ++i) {
      const Vec2 e = core[(i + 1) % n] - core[i];
      const double len = e.length();
      if (len <= kEdgeEps) continue;
      const Vec2 nrm = e.orthogonal() / len;
      // One positive value proves p is outside. Otherwise the largest is the nearest edge: in a
      // square from -10 to 10, the point (7, 0) gets -3 from the right edge and -17 from the left,
      // so the result is -3.
      const double s = (p - core[i]).dot(nrm);
      if (s > 0) {
        inside = false;
        break;
      }
      if (s > max_s) {
        max_s = s;
        max_n = nrm;
      }
    }
    if (inside && std::isfinite(max_s)) {
      if (normal) *normal = max_n;
      return max_s;
    }
  }
  double best = std::numeric_limits<double>::infinity();
  Vec2 best_c = core[0];
  Vec2 seg_dir{1, 0};
  // A single point is treated as an edge from itself to itself; a segment needs measuring from one
  // direction only.
  const size_t edges = n == 1 ? 1 : (n == 2 ? 1 : n);
  for (size_t i = 0; i < edges; ++i) {
    const Vec2 a = core[i], b = core[(i + 1) % n];
    const Vec2 c = closest_on_segment(p, a, b);
    const double d2 = p.distance_squared_to(c);
    if (d2 < best) {
      best = d2;
      best_c = c;
      seg_dir = b - a;
    }
  }
  const double d = std::sqrt(best);
  if (normal) {
    if (d > kEdgeEps) {
      *normal = (p - best_c) / d;
    } else {
      // With p on the outline there is no direction from core to p, so the edge's perpendicular
      // stands in, or a fixed (0, -1) when the core is a single point.
      const Vec2 o = seg_dir.orthogonal().normalized();
      *normal = o == Vec2{} ? Vec2{0, -1} : o;
    }
  }
  return d;
}

bool ray_enter(const std::vector<Vec2>& core, double r, Vec2 o, Vec2 d, double* t_out,
               Vec2* normal_out) {
  const size_t n = core.size();
  if (n == 0 || d.length_squared() <= 0.0) return false;
  double best = std::numeric_limits<double>::infinity();
  Vec2 best_n{};
  // A segment is walked both ways, giving one face per side. A single point has no faces and is
  // met only through its corner circle.
  const size_t edges = n == 1 ? 0 : (n == 2 ? 2 : n);
  for (size_t i = 0; i < edges; ++i) {
    const Vec2 a = core[i], b = core[(i + 1) % n];
    const Vec2 e = b - a;
    const double len = e.length();
    if (len <= kEdgeEps) continue;
    const Vec2 nrm = e.orthogonal() / len;
    const double denom = d.dot(nrm);
    // A motion parallel to the face or along its outward normal cannot enter through it.
    if (denom >= 0) continue;
    // Solves for the distance to the face falling to r: starting 10 away with r = 2 and closing 16
    // over the motion gives (2 - 10) / -16 = 0.5.
    const double t = (r - (o - a).dot(nrm)) / denom;
    if (t < -kTimeEps || t > 1.0 || t >= best) continue;
    const double u = (o + d * t - a).dot(e) / (len * len);
    // Past the edge's ends the grown outline is an arc, which the corner circles below handle.
    if (u < -kTimeEps || u > 1.0 + kTimeEps) continue;
    best = t;
    best_n = nrm;
  }
  if (r > 0) {
    const double qa = d.dot(d);
    for (size_t i = 0; i < n; ++i) {
      const Vec2 f = o - core[i];
      const double qb = 2 * f.dot(d);
      const double qc = f.dot(f) - r * r;
      const double disc = qb * qb - 4 * qa * qc;
      if (disc < 0 || qb >= 0) continue;  // missed, or moving away from this corner
      // The smaller root is where the path enters the circle; the larger one is where it leaves.
      const double t = (-qb - std::sqrt(disc)) / (2 * qa);
      if (t < -kTimeEps || t > 1.0 || t >= best) continue;
      best = t;
      best_n = (o + d * t - core[i]) / r;
    }
  }
  // On failure the outputs stay unwritten. On success a time slightly below zero, let through by
  // the tolerance, is raised to 0.
  if (!std::isfinite(best)) return false;
  *t_out = std::max(0.0, best);
  *normal_out = best_n.normalized();
  return true;
}

}  // namespace geom

}  // namespace eng
