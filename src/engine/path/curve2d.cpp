/*
 * Turns a chain of cubic Bezier segments into a polyline of roughly even spacing and answers
 * distance and nearest-point queries on it. Edits call dirty(), and the next baked query runs
 * bake(), which rebuilds the points, their cumulative distances and a tree of bounding boxes
 * together. baked_[i] and dist_[i] belong to the same point, and baked segment i joins points i
 * and i + 1. closest() searches the tree, while interpolate_baked() finds its segment by binary
 * search over the distances. sample() evaluates the curve directly and needs no bake.
 */
#include "engine/path/curve2d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <fmt/core.h>

namespace eng {

namespace {

constexpr int kLeafSegments = 8;
// Dense samples per bake interval when measuring a segment's arc length.
constexpr double kSamplesPerInterval = 16.0;
constexpr int kMaxSamplesPerSegment = 1 << 17;

Vec2 bezier(Vec2 p0, Vec2 c0, Vec2 c1, Vec2 p1, double t) {
  const double u = 1.0 - t;
  return p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + p1 * (t * t * t);
}

// Zero inside the box; outside, each axis adds just its overshoot. The result is a lower bound on
// the distance to anything in the box, which closest() prunes by.
double box_distance_squared(const Rect2& r, Vec2 p) {
  const double dx = std::max({r.position.x - p.x, 0.0, p.x - r.end().x});
  const double dy = std::max({r.position.y - p.y, 0.0, p.y - r.end().y});
  return dx * dx + dy * dy;
}

Rect2 bounds(Vec2 a, Vec2 b) {
  const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
  const Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  return {lo, hi - lo};
}

Vec2 catmull_rom(Vec2 pre, Vec2 a, Vec2 b, Vec2 post, double t) {
  const double t2 = t * t, t3 = t2 * t;
  return (a * 2.0 + (b - pre) * t + (pre * 2.0 - a * 5.0 + b * 4.0 - post) * t2 +
          (-pre + a * 3.0 - b * 3.0 + post) * t3) *
         0.5;
}

}  // namespace

void Curve2D::add_point(Vec2 position, Vec2 in, Vec2 out, int index) {
  const Point p{position, in, out};
  if (index < 0 || size_t(index) >= points_.size())
    points_.push_back(p);
  else
    points_.insert(points_.begin() + index, p);
  dirty();
}

void Curve2D::close_loop() {
  if (points_.size() < 2) return;
  // The copy takes the first point's in handle, which shapes the closing segment; its out handle
  // is zero as no segment leaves it.
  points_.push_back({points_.front().position, points_.front().in, {}});
  dirty();
}

void Curve2D::set_point_position(size_t i, Vec2 p) {
  if (i >= points_.size()) return;
  points_[i].position = p;
  dirty();
}

void Curve2D::set_point_in(size_t i, Vec2 in) {
  if (i >= points_.size()) return;
  points_[i].in = in;
  dirty();
}

void Curve2D::set_point_out(size_t i, Vec2 out) {
  if (i >= points_.size()) return;
  points_[i].out = out;
  dirty();
}

void Curve2D::remove_point(size_t i) {
  if (i >= points_.size()) return;
  points_.erase(points_.begin() + long(i));
  dirty();
}

void Curve2D::clear_points() {
  points_.clear();
  dirty();
}

bool Curve2D::is_closed() const {
  return points_.size() > 2 &&
         points_.front().position.distance_squared_to(points_.back().position) <= 1e-4;
}

Vec2 Curve2D::sample(size_t seg, double t) const {
  if (points_.empty()) return {};
  if (seg + 1 >= points_.size()) return points_.back().position;
  const Point& a = points_[seg];
  const Point& b = points_[seg + 1];
  return bezier(a.position, a.position + a.out, b.position + b.in, b.position,
                std::clamp(t, 0.0, 1.0));
}

bool Curve2D::set_bake_interval(double px) {
  if (!std::isfinite(px) || px < kMinBakeInterval) {
    fmt::print(stderr, "path: bake interval {} refused (must be at least {} px), keeping {}\n", px,
               kMinBakeInterval, bake_interval_);
    return false;
  }
  if (px != bake_interval_) {
    bake_interval_ = px;
    dirty();
  }
  return true;
}

const std::vector<Vec2>& Curve2D::get_baked_points() const {
  bake();
  return baked_;
}

const std::vector<double>& Curve2D::get_baked_distances() const {
  bake();
  return dist_;
}

double Curve2D::get_baked_length() const {
  bake();
  return dist_.empty() ? 0.0 : dist_.back();
}

// The control polygon is never shorter than its curve, so this is a cheap upper bound on arc
// length.
double Curve2D::hull_length(size_t seg) const {
  const Point& a = points_[seg];
  const Point& b = points_[seg + 1];
  const Vec2 c0 = a.position + a.out, c1 = b.position + b.in;
  return a.position.distance_to(c0) + c0.distance_to(c1) + c1.distance_to(b.position);
}

void Curve2D::bake() const {
  if (!baked_dirty_) return;
  baked_dirty_ = false;
  baked_.clear();
  dist_.clear();
  tree_.clear();
  if (points_.empty()) return;

  // However long the curve, it bakes into at most kMaxBakedPoints: a longer one is baked at a
  // wider spacing than asked for (the points stay even along it).
  double total = 0.0;
  for (size_t s = 0; s + 1 < points_.size(); ++s)
    if (const double h = hull_length(s); std::isfinite(h)) total += h;
  // An infinite interval switches off the walk below, leaving just the start and end points.
  const double interval = std::isfinite(total)
                              ? std::max(bake_interval_, total / double(kMaxBakedPoints))
                              : std::numeric_limits<double>::infinity();

  // Walk every segment in small steps, measuring arc length, and drop a point each time another
  // interval has been covered. The count carries over segment joints, so spacing stays even
  // through the whole curve, not just inside each segment.
  baked_.push_back(points_.front().position);
  double next = interval;  // arc length at which the next point goes
  double arc = 0.0;
  for (size_t s = 0; s + 1 < points_.size() && std::isfinite(interval); ++s) {
    const Point& a = points_[s];
    const Point& b = points_[s + 1];
    const Vec2 c0 = a.position + a.out, c1 = b.position + b.in;
    const double hull = hull_length(s);
    if (!std::isfinite(hull)) continue;
    // A hull of 100 at interval 5 gives 100 / 5 * 16 = 320 steps. Clamping happens on the double
    // because converting an oversized one to int is undefined.
    const int n = int(std::clamp(std::ceil(hull / interval * kSamplesPerInterval), 1.0,
                                 double(kMaxSamplesPerSegment)));
    Vec2 prev = a.position;
    for (int k = 1; k <= n; ++k) {
      // The last step lands on the exact end point, so rounding can't open a gap at the joint.
      const Vec2 cur = k == n ? b.position : bezier(a.position, c0, c1, b.position, double(k) / n);
      const double step = prev.distance_to(cur);
      // A loop, since one step may span several intervals once the sample cap is reached. With arc
      // 98, step 4 and next 100 the point goes halfway along the step; step > 0 guards the
      // division.
      while (step > 0.0 && arc + step >= next) {
        baked_.push_back(prev + (cur - prev) * ((next - arc) / step));
        next += interval;
      }
      arc += step;
      prev = cur;
    }
  }
  // The end point is always a baked point, exactly, so a follower at the full length sits on it
  // (and a loop closes on its own start).
  const Vec2 end = points_.back().position;
  // Replaces a point within 1e-6 px of the end rather than adding a near-zero segment. A lone
  // control point stays a single baked point.
  if (baked_.size() > 1 && baked_.back().distance_squared_to(end) < 1e-12)
    baked_.back() = end;
  else if (baked_.size() > 1 || baked_.front() != end)
    baked_.push_back(end);

  // Measured along the baked chords, not taken from arc, so offsets match the polyline that
  // queries walk.
  dist_.resize(baked_.size());
  dist_[0] = 0.0;
  for (size_t i = 1; i < baked_.size(); ++i)
    dist_[i] = dist_[i - 1] + baked_[i - 1].distance_to(baked_[i]);
  build_tree();
}

void Curve2D::build_tree() const {
  const int segments = int(baked_.size()) - 1;
  if (segments < 1) return;
  tree_.reserve(size_t(2 * (segments / kLeafSegments + 1)));
  build_node(0, segments);
}

int Curve2D::build_node(int first, int count) const {
  // Claims its slot before recursing, which puts the root at index 0, where closest() starts.
  // Nodes are addressed by index because the vector may reallocate as children are added.
  const int idx = int(tree_.size());
  tree_.emplace_back();
  if (count <= kLeafSegments) {
    Rect2 box = bounds(baked_[size_t(first)], baked_[size_t(first + 1)]);
    for (int s = first + 1; s < first + count; ++s)
      box = box.expand_to(baked_[size_t(s + 1)]);
    tree_[size_t(idx)] = Node{box, first, count, 0};
    return idx;
  }
  const int half = count / 2;
  const int left = build_node(first, half);
  const int right = build_node(first + half, count - half);
  // An inner node has count 0 and reuses first for its left child's index.
  tree_[size_t(idx)] =
      Node{tree_[size_t(left)].box.merge(tree_[size_t(right)].box), left, 0, right};
  return idx;
}

Curve2D::Hit Curve2D::closest(Vec2 p) const {
  bake();
  if (baked_.empty()) return {};
  if (baked_.size() == 1) return {0.0, baked_[0]};

  Hit best;
  double best_d2 = std::numeric_limits<double>::infinity();
  auto consider = [&](int s) {
    const Vec2 a = baked_[size_t(s)], b = baked_[size_t(s + 1)];
    const Vec2 ab = b - a;
    const double len2 = ab.length_squared();
    const double t = len2 > 0.0 ? std::clamp((p - a).dot(ab) / len2, 0.0, 1.0) : 0.0;
    const Vec2 q = a + ab * t;
    const double d2 = q.distance_squared_to(p);
    const double off = dist_[size_t(s)] + (dist_[size_t(s + 1)] - dist_[size_t(s)]) * t;
    // Ties go to the smaller offset, so the answer doesn't depend on the visiting order.
    if (d2 < best_d2 || (d2 == best_d2 && off < best.offset)) {
      best_d2 = d2;
      best = {off, q};
    }
  };

  // Depth-first, nearer box first; a box no nearer than the best hit so far cannot hold a better
  // one (an equally near one could only win a tie, which the <= below keeps).
  int stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& n = tree_[size_t(stack[--top])];
    if (box_distance_squared(n.box, p) > best_d2) continue;
    if (n.count > 0) {
      for (int s = n.first; s < n.first + n.count; ++s)
        consider(s);
      continue;
    }
    const double dl = box_distance_squared(tree_[size_t(n.first)].box, p);
    const double dr = box_distance_squared(tree_[size_t(n.right)].box, p);
    // Push the farther child first so the nearer one is searched first.
    if (dl <= dr) {
      stack[top++] = n.right;
      stack[top++] = n.first;
    } else {
      stack[top++] = n.first;
      stack[top++] = n.right;
    }
  }
  return best;
}

double Curve2D::get_closest_offset(Vec2 local_point) const {
  return closest(local_point).offset;
}

Vec2 Curve2D::get_closest_point(Vec2 local_point) const {
  return closest(local_point).point;
}

Vec2 Curve2D::interpolate_baked(double offset, bool cubic) const {
  bake();
  if (baked_.empty()) return {};
  const double len = dist_.back();
  // Written as a negation so that NaN also returns the start.
  if (baked_.size() == 1 || !(offset > 0.0)) return baked_.front();
  if (offset >= len) return baked_.back();

  // Picks the last distance not above offset: with 0, 5, 10 and offset 7, i is 1 and t is 0.4. The
  // next distance is strictly greater, so the divisor is positive even where baked points
  // coincide.
  const size_t i = size_t(std::upper_bound(dist_.begin(), dist_.end(), offset) - dist_.begin()) - 1;
  const double t = (offset - dist_[i]) / (dist_[i + 1] - dist_[i]);
  const Vec2 a = baked_[i], b = baked_[i + 1];
  if (!cubic) return a + (b - a) * t;

  const size_t n = baked_.size();
  const bool loop = is_closed() && n > 2;
  // On a loop the first and last baked points coincide, so the neighbours across the joint are n -
  // 2 and 1. An open curve repeats its end point instead.
  const Vec2 pre = i > 0 ? baked_[i - 1] : (loop ? baked_[n - 2] : a);
  const Vec2 post = i + 2 < n ? baked_[i + 2] : (loop ? baked_[1] : b);
  return catmull_rom(pre, a, b, post, t);
}

}  // namespace eng
