#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/transform2.h"
#include "engine/physics/shape.h"
#include "engine/tiled/tiled_map.h"

namespace eng::tiled {

// A collision or area shape made from a map object, and where it stands: `xform` maps the
// shape's own space to map space (rectangles and ellipses are centred in their own space).
struct PlacedShape {
  Shape shape;
  Transform2 xform;
};

// The object's placement in map space: its position and clockwise rotation.
Transform2 object_transform(const Object& o);

// Rectangle, ellipse (a circle when round, else a 16-sided polygon) or convex polygon. Refuses,
// with `error`, shapes the physics cannot build: a point, a polyline, an empty rectangle or
// ellipse, a polygon that is not convex or has no area.
std::optional<PlacedShape> object_shape(const Object& o, std::string& error);

// The points of a polygon or polyline in map space (rotation applied); a closed polygon repeats
// its first point at the end when `close` is set.
std::vector<Vec2> object_points(const Object& o, bool close);

}  // namespace eng::tiled
