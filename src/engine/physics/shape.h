#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/math/transform2.h"
#include "engine/math/vec2.h"

namespace eng {

enum class ShapeType : uint8_t { Circle, Rectangle, ConvexPolygon, Capsule, Segment };

// A collision shape in its own space. Every kind is a convex outline (its "core": one point,
// a segment or a polygon) grown by a radius, so one set of routines serves all pairs.
struct Shape {
  ShapeType type = ShapeType::Circle;
  double radius = 0.0;         // circle, capsule
  Vec2 half_extents{};         // rectangle, centred on the origin
  double height = 0.0;         // capsule: full height along local y, caps included
  Vec2 a{}, b{};               // segment end points
  std::vector<Vec2> points{};  // convex polygon (any order; the hull is used)

  static Shape circle(double radius);
  static Shape rectangle(Vec2 half_extents);
  static Shape capsule(double radius, double height);
  static Shape segment(Vec2 a, Vec2 b);
  static Shape polygon(std::vector<Vec2> points);

  // The core outline in shape space (counter-clockwise in a y-up reading: each turn has a
  // positive cross product) and the radius that grows it.
  void core(std::vector<Vec2>& out) const;
  double core_radius() const;
};

// A shape placed in the world: its core transformed into world space and its radius.
// Non-uniform scale turns a circle into an ellipse; we keep a circle with the mean radius.
struct WorldShape {
  std::vector<Vec2> pts;
  double radius = 0.0;
  Rect2 aabb{};

  // From a shape's core (Shape::core) and radius under the shape's world transform.
  void build(const std::vector<Vec2>& local_core, double local_radius, const Transform2& t);
  void translate(Vec2 d);
};

namespace geom {

// Convex hull with positive turns, collinear points dropped (monotone chain).
void convex_hull(std::vector<Vec2>& pts);

// The Minkowski difference of cores: { b - a }. Both inputs must have positive turns.
void minkowski_difference(const std::vector<Vec2>& a, const std::vector<Vec2>& b,
                          std::vector<Vec2>& out);

// Distance from p to a convex core. Negative inside a polygon (the depth to its nearest edge).
// `normal` points from the core toward p (outward through the nearest edge when inside).
double signed_distance(const std::vector<Vec2>& core, Vec2 p, Vec2* normal = nullptr);

// First t in [0, 1] where o + t*d enters the core grown by r; false when it never does or o
// starts inside. `normal` is the outward normal at the entry point.
bool ray_enter(const std::vector<Vec2>& core, double r, Vec2 o, Vec2 d, double* t, Vec2* normal);

}  // namespace geom

}  // namespace eng
