#pragma once

#include "engine/path/curve2d.h"

namespace eng {

// Where a follower stands on a curve, as a fraction of the baked length in double precision (a
// race tracker adds 0.0001 at a time, which a float would swallow on a long track).
//
// Looping: a unit offset past 1 wraps to the start (1.0001 becomes 0.0001) and a negative one
// wraps back from the end; exactly 1 stays 1 and stands on the end point, so progress read as
// "laps + unit offset" reaches the next whole number before the lap is counted. Not looping: the
// offset is clamped to [0, 1].
class PathFollowState {
 public:
  bool loop = true;

  double unit_offset() const { return unit_; }
  void set_unit_offset(double u);

  // The same position in pixels along a curve of the given baked length.
  double offset(double length) const { return unit_ * length; }
  void set_offset(double px, double length);

  Vec2 position_on(const Curve2D& curve, bool cubic = false) const {
    return curve.interpolate_baked(unit_ * curve.get_baked_length(), cubic);
  }

 private:
  double unit_ = 0.0;
};

}  // namespace eng
