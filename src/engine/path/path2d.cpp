/*
 * Maps a curve's baked polyline to level space, draws it, and places a follower on it. The
 * follower's setters change the stored fraction first and then call update_position, which turns
 * it into pixels with the parent's current baked length.
 */
#include "engine/path/path2d.h"

#include <algorithm>

namespace eng {

std::vector<Vec2> Path2D::baked_points_global() const {
  const Transform2 t = get_global_transform();
  std::vector<Vec2> out;
  out.reserve(curve.get_baked_points().size());
  for (const Vec2& p : curve.get_baked_points())
    out.push_back(t.xform(p));
  return out;
}

void Path2D::_draw(Canvas& canvas) {
  if (!debug_draw) return;
  const auto& pts = curve.get_baked_points();
  for (size_t i = 1; i < pts.size(); ++i)
    canvas.draw_line(pts[i - 1], pts[i], debug_color);
}

double PathFollow2D::path_length() const {
  const Path2D* p = path();
  return p ? p->curve.get_baked_length() : 0.0;
}

void PathFollow2D::set_unit_offset(double u) {
  state_.set_unit_offset(u);
  update_position();
}

void PathFollow2D::set_offset(double px) {
  // Needs the parent path: without one the length is 0 and the fraction becomes 0 whatever px is.
  // On a 200 px path, 50 is stored as 0.25.
  state_.set_offset(px, path_length());
  update_position();
}

void PathFollow2D::set_loop(bool on) {
  state_.loop = on;
  state_.set_unit_offset(state_.unit_offset());
  update_position();
}

void PathFollow2D::update_position() {
  const Path2D* p = path();
  if (!p) return;
  const Curve2D& c = p->curve;
  const double len = c.get_baked_length();
  const double off = state_.offset(len);
  position = c.interpolate_baked(off, cubic_interp);
  if (rotates && len > 0.0) {
    // Direction over a short stretch around the point; at the ends, the stretch inside the path.
    const double reach = std::min(1.0, len * 0.5);
    const Vec2 ahead = c.interpolate_baked(std::min(len, off + reach), cubic_interp);
    const Vec2 behind = c.interpolate_baked(std::max(0.0, off - reach), cubic_interp);
    // Two equal samples give no direction, so the node keeps its last rotation.
    if (ahead != behind) rotation = (ahead - behind).angle();
  }
}

}  // namespace eng
