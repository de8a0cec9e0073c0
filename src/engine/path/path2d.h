#pragma once

#include <vector>

#include "engine/core/node2d.h"
#include "engine/path/curve2d.h"
#include "engine/path/path_follow_state.h"

namespace eng {

// A curve placed in the level. The curve is in the node's own space, so moving, turning or
// scaling the node moves the path; the *_global helpers convert for callers that think in level
// positions (racers, waypoints).
class Path2D : public Node2D {
 public:
  using Node2D::Node2D;

  Curve2D curve;
  // Draws the baked polyline (for looking at a level's lines while building it).
  bool debug_draw = false;
  Color debug_color{1, 0.3f, 0.3f, 0.8f};

  double closest_offset_global(Vec2 global) const {
    return curve.get_closest_offset(to_local(global));
  }
  Vec2 closest_point_global(Vec2 global) const {
    return to_global(curve.get_closest_point(to_local(global)));
  }
  Vec2 position_at_offset_global(double offset) const {
    return to_global(curve.interpolate_baked(offset));
  }
  // The baked points in level space, in order (an opponent's waypoints).
  std::vector<Vec2> baked_points_global() const;

  void _draw(Canvas& canvas) override;
};

// A node that rides its parent Path2D: its position is the point of the parent's baked polyline
// at its offset, the same polyline the parent's closest-offset query measures on.
class PathFollow2D : public Node2D {
 public:
  using Node2D::Node2D;

  double unit_offset() const { return state_.unit_offset(); }
  // Past 1 wraps to the start on a loop; exactly 1 stands on the end point.
  void set_unit_offset(double u);
  double offset() const { return state_.offset(path_length()); }
  void set_offset(double px);

  bool loop() const { return state_.loop; }
  void set_loop(bool on);
  // Turns the node along the path's direction.
  bool rotates = false;
  // Rounds the polyline off between baked points (off keeps the node exactly on the polyline).
  bool cubic_interp = false;

  Path2D* path() const { return dynamic_cast<Path2D*>(parent()); }
  // Places the node again after the parent's curve changed.
  void update_position();

  void _enter_tree() override { update_position(); }

 private:
  double path_length() const;
  PathFollowState state_;
};

}  // namespace eng
