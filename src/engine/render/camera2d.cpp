/*
 * Maps the world into a view: the transform puts the rounded top-left corner of the visible area
 * at the view's origin and scales by the zoom.
 */
#include "engine/render/camera2d.h"

#include <algorithm>
#include <cmath>

namespace eng {

Transform2 Camera2D::view_transform(Vec2 view_size) const {
  const Vec2 z{zoom.x > 0 ? zoom.x : 1, zoom.y > 0 ? zoom.y : 1};
  const Vec2 half = Vec2{view_size.x / z.x, view_size.y / z.y} * 0.5;
  Vec2 centre = global_position() + offset;
  if (limit.size.x > 0 && limit.size.y > 0) {
    const double lo_x = limit.position.x + half.x, hi_x = limit.end().x - half.x;
    const double lo_y = limit.position.y + half.y, hi_y = limit.end().y - half.y;
    // std::clamp needs lo <= hi, so an axis on which the limit is narrower than the view centres
    // on the limit instead.
    centre.x = lo_x <= hi_x ? std::clamp(centre.x, lo_x, hi_x) : limit.center().x;
    centre.y = lo_y <= hi_y ? std::clamp(centre.y, lo_y, hi_y) : limit.center().y;
  }
  // Whole-pixel camera so pixel art never shimmers.
  const Vec2 top_left{std::round(centre.x - half.x), std::round(centre.y - half.y)};
  Transform2 t;
  t.x = {z.x, 0};
  t.y = {0, z.y};
  t.origin = Vec2{-top_left.x * z.x, -top_left.y * z.y};
  return t;
}

}  // namespace eng
