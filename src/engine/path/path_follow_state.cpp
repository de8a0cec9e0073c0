#include "engine/path/path_follow_state.h"

#include <algorithm>
#include <cmath>

namespace eng {

void PathFollowState::set_unit_offset(double u) {
  if (!std::isfinite(u)) return;  // a broken offset would poison every later step
  if (!loop) {
    unit_ = std::clamp(u, 0.0, 1.0);
  } else if (u > 1.0 || u < 0.0) {
    unit_ = u - std::floor(u);
  } else {
    unit_ = u;
  }
}

void PathFollowState::set_offset(double px, double length) {
  if (!(length > 0.0)) {
    unit_ = 0.0;
    return;
  }
  set_unit_offset(px / length);
}

}  // namespace eng
