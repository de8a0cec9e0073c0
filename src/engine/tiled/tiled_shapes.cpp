/*
 * Turns map objects into physics shapes with a transform, and into plain lists of points. Both
 * paths start from object_transform, which places the object in map space. object_shape leaves
 * that placement beside the shape, adding a shift to the centre where the shape needs one, while
 * object_points applies it to the points themselves. A refused object gives an empty optional,
 * with the reason in `error` for the caller to report.
 */
#include "engine/tiled/tiled_shapes.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

namespace eng::tiled {

namespace {

constexpr int kEllipseSides = 16;

// Takes the cross product of the two edges meeting at each corner and requires one turning
// direction throughout, so clockwise and anticlockwise outlines both pass.
bool convex_with_area(const std::vector<Vec2>& pts) {
  const size_t n = pts.size();
  if (n < 3) return false;
  int sign = 0;
  double area = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n], c = pts[(i + 2) % n];
    const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    // The shoelace sum gives twice the signed area: a unit square ends at 2 or -2, depending on
    // its winding.
    area += a.x * b.y - b.x * a.y;
    // A point on a straight edge or a repeated point gives a cross product near zero; it neither
    // sets nor breaks the turning direction.
    if (std::abs(cross) < 1e-9) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign == 0)
      sign = s;
    else if (s != sign)
      return false;
  }
  // The sign is still 0 when all points lie on one line.
  return sign != 0 && std::abs(area) > 1e-6;
}

}  // namespace

Transform2 object_transform(const Object& o) {
  return Transform2::make(o.position, o.rotation * std::numbers::pi / 180.0, {1, 1});
}

std::optional<PlacedShape> object_shape(const Object& o, std::string& error) {
  const Transform2 base = object_transform(o);
  switch (o.shape) {
    case ShapeKind::Rectangle:
    case ShapeKind::Tile: {
      if (o.size.x <= 0 || o.size.y <= 0) {
        error = "a rectangle without area";
        return std::nullopt;
      }
      // A tile object hangs from its bottom-left corner.
      const Vec2 centre =
          o.shape == ShapeKind::Tile ? Vec2{o.size.x / 2, -o.size.y / 2} : o.size * 0.5;
      // The centre shift is multiplied after `base`, so it turns with the object about its
      // position. A 32×16 tile object has its centre at (16, -8), a plain rectangle at (16, 8).
      return PlacedShape{Shape::rectangle(o.size * 0.5),
                         base * Transform2::make(centre, 0, {1, 1})};
    }
    case ShapeKind::Ellipse: {
      if (o.size.x <= 0 || o.size.y <= 0) {
        error = "an ellipse without area";
        return std::nullopt;
      }
      const Transform2 at = base * Transform2::make(o.size * 0.5, 0, {1, 1});
      if (std::abs(o.size.x - o.size.y) < 1e-6) return PlacedShape{Shape::circle(o.size.x / 2), at};
      std::vector<Vec2> pts;
      for (int i = 0; i < kEllipseSides; ++i) {
        // Sixteen sides put the points 22.5 degrees apart, starting on the positive x axis.
        const double a = 2 * std::numbers::pi * i / kEllipseSides;
        pts.push_back({std::cos(a) * o.size.x / 2, std::sin(a) * o.size.y / 2});
      }
      return PlacedShape{Shape::polygon(std::move(pts)), at};
    }
    case ShapeKind::Polygon:
      if (!convex_with_area(o.points)) {
        error = "a polygon that is not convex (split it into convex parts)";
        return std::nullopt;
      }
      // The points are already relative to the object's position, so no centre shift is added.
      return PlacedShape{Shape::polygon(o.points), base};
    case ShapeKind::Point:
      error = "a point, which has no area";
      return std::nullopt;
    case ShapeKind::Polyline:
      error = "a polyline, which has no area";
      return std::nullopt;
  }
  error = "an unknown shape";
  return std::nullopt;
}

std::vector<Vec2> object_points(const Object& o, bool close) {
  const Transform2 t = object_transform(o);
  std::vector<Vec2> out;
  out.reserve(o.points.size() + 1);
  for (const Vec2& p : o.points)
    out.push_back(t.xform(p));
  // Four points become five; an empty list stays empty, as front() needs an element.
  if (close && !out.empty()) out.push_back(out.front());
  return out;
}

}  // namespace eng::tiled
