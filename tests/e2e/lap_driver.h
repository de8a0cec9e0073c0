#pragma once

// Steers player 1 through a one-lap race the way a plain player would, so that the e2e runs can
// record input scripts that still finish after the level changes.

#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include <fmt/format.h>

#include "engine/path/path2d.h"
#include "game/level/home_level.h"
#include "game/state/stats_signals.h"

namespace e2e {

// Where the closest desk chair still standing in the level is (far away when none is).
inline eng::Vec2 nearest_chair(const game::Home_Level& level, eng::Vec2 at) {
  eng::Vec2 best{1e9, 1e9};
  for (const char* name :
       {"Desk_chair", "Desk_chair1", "Desk_chair2", "Desk_chair3", "Desk_chair4", "Desk_chair5"}) {
    auto* c = dynamic_cast<eng::Node2D*>(level.find_child(name));
    if (c && c->visible && (c->global_position() - at).length() < (best - at).length())
      best = c->global_position();
  }
  return best;
}

// The actions to hold this frame, with their strengths in twentieths: on foot to the nearest
// desk chair (using it once close), then along the racing line a little ahead of the rider.
inline std::map<std::string, int> drive_lap(const game::Home_Level& level, int64_t frame) {
  std::map<std::string, int> held;
  const eng::Node2D* p1 = level.racer(1);
  if (!p1 || !level.racingPath) return held;
  const eng::Vec2 at = p1->global_position();
  eng::Vec2 target;
  if (game::stats()->sit[0] == game::kOnFoot) {
    target = nearest_chair(level, at);
    if ((target - at).length() < 14 && frame % 8 == 0) held["use_1"] = 20;
  } else {
    const eng::Path2D& path = *level.racingPath;
    const double length = path.curve.get_baked_length();
    const double ahead = std::fmod(path.closest_offset_global(at) + 40.0, length);
    target = path.position_at_offset_global(ahead);
  }
  const eng::Vec2 d = (target - at).normalized();
  auto axis = [&](double v, const char* neg, const char* pos) {
    const int s = int(std::lround(std::abs(v) * 20));
    if (s >= 2) held[v < 0 ? neg : pos] = s;
  };
  axis(d.x, "left_1", "right_1");
  axis(d.y, "up_1", "down_1");
  return held;
}

// A strength in twentieths as the input script writes it.
inline std::string strength_text(int twentieths) {
  return fmt::format("{:.2f}", twentieths / 20.0);
}

// Writes frame `frame`'s script lines that take the held actions from `held` to `want`:
// releases first, then presses of new or changed strengths. `held` becomes `want`.
inline void write_changes(std::ostream& lines, int64_t frame, std::map<std::string, int>& held,
                          const std::map<std::string, int>& want) {
  for (const auto& [action, s] : held)
    if (!want.count(action)) lines << frame << " release " << action << "\n";
  for (const auto& [action, s] : want)
    if (!held.count(action) || held.at(action) != s)
      lines << frame << " press " << action << " " << strength_text(s) << "\n";
  held = want;
}

}  // namespace e2e
