#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/math/vec2.h"

namespace eng {

// A chain of cubic Bézier segments through points with in/out handles (handles are relative to
// their point). The curve is baked into a polyline with points every `bake_interval` px along it;
// every offset query (closest offset, position at an offset) works on that one polyline, so a
// racer's tracker placed at the closest offset lies exactly on the line it was measured against.
//
// A loop is a curve whose last point repeats its first (the closing point). Offsets on a loop run
// from 0 at the first point to the baked length back at the same spot.
class Curve2D {
 public:
  struct Point {
    Vec2 position;
    Vec2 in;   // handle toward the previous point
    Vec2 out;  // handle toward the next point
  };

  static constexpr double kDefaultBakeInterval = 5.0;
  // Finer than this would only blow up the point count (and memory) for no visible gain.
  static constexpr double kMinBakeInterval = 0.01;
  // A curve longer than this many intervals bakes at a wider spacing, so no curve, however far
  // its points lie apart, takes more memory than this.
  static constexpr size_t kMaxBakedPoints = size_t(1) << 18;

  // --- points ---------------------------------------------------------------------------------
  // Inserts before `index`, or appends when index is out of range.
  void add_point(Vec2 position, Vec2 in = {}, Vec2 out = {}, int index = -1);
  // Appends a copy of the first point without handles, closing the loop.
  void close_loop();
  void set_point_position(size_t i, Vec2 p);
  void set_point_in(size_t i, Vec2 in);
  void set_point_out(size_t i, Vec2 out);
  void remove_point(size_t i);
  void clear_points();
  size_t point_count() const { return points_.size(); }
  const Point& point(size_t i) const { return points_.at(i); }
  const std::vector<Point>& points() const { return points_; }
  // Whether the last point sits on the first (within a hundredth of a pixel).
  bool is_closed() const;

  // Position on segment `seg` (from point seg to point seg+1) at parameter t in [0, 1].
  Vec2 sample(size_t seg, double t) const;

  // --- baking ---------------------------------------------------------------------------------
  double bake_interval() const { return bake_interval_; }
  // Refuses (with a message) intervals below kMinBakeInterval or not finite.
  bool set_bake_interval(double px);

  const std::vector<Vec2>& get_baked_points() const;
  // Distance along the polyline from its start to each baked point.
  const std::vector<double>& get_baked_distances() const;
  double get_baked_length() const;

  // The offset along the baked polyline of the polyline point closest to `local_point`. Ties go
  // to the smallest offset, so the start of a loop reads 0, never the full length.
  double get_closest_offset(Vec2 local_point) const;
  Vec2 get_closest_point(Vec2 local_point) const;
  // The point at `offset` px along the baked polyline (clamped to the ends). Linear follows the
  // polyline exactly; cubic rounds it off between baked points.
  Vec2 interpolate_baked(double offset, bool cubic = false) const;

 private:
  struct Node {
    Rect2 box;
    int first = 0;  // first segment (leaf) or left child (inner)
    int count = 0;  // segments in a leaf, 0 for an inner node
    int right = 0;  // right child of an inner node
  };
  struct Hit {
    double offset = 0.0;
    Vec2 point;
  };

  void dirty() { baked_dirty_ = true; }
  // Length of the control polygon of segment `seg`: at least the segment's arc length.
  double hull_length(size_t seg) const;
  void bake() const;
  void build_tree() const;
  int build_node(int first, int count) const;
  Hit closest(Vec2 p) const;

  std::vector<Point> points_;
  double bake_interval_ = kDefaultBakeInterval;

  mutable bool baked_dirty_ = true;
  mutable std::vector<Vec2> baked_;
  mutable std::vector<double> dist_;
  // Bounding boxes over runs of consecutive segments; consecutive segments lie close together,
  // so the boxes stay tight and a query opens only a few of them.
  mutable std::vector<Node> tree_;
};

}  // namespace eng
