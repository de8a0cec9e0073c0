#pragma once

// Walks the players of a hunt from item to item the way a plain player would: on foot, each
// toward the nearest item it can reach, round walls and furniture, so that the e2e runs record
// input scripts that still gather items after a home changes.

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/level/home_level.h"
#include "game/level/hunt_layout.h"

namespace e2e {

class HuntDriver {
 public:
  // The actions to hold this frame for players 1 to `players`, strengths in twentieths.
  std::map<std::string, int> drive(game::Home_Level& level, int players) {
    namespace hl = game::hunt_layout;
    std::map<std::string, int> held;
    if (!grid_) grid_ = hl::WalkGrid::of(level);
    // The items are looked up a few times a second: walking on for a moment toward one just
    // taken changes nothing.
    if (frame_++ % kLookEvery == 0) {
      std::vector<eng::Vec2> items;
      for (const hl::Item& i : hl::items(level))
        items.push_back(i.at);
      if (items != items_) {
        items_ = items;
        if (!items_.empty()) steps_ = grid_->steps_from(items_, hl::kReach);
      }
    }
    if (items_.empty()) return held;
    for (int p = 1; p <= players; ++p) {
      const eng::Node2D* racer = level.racer(p);
      if (!racer) continue;
      const eng::Vec2 at = racer->global_position();
      const eng::Vec2 d = sidestep(p, at, (next_spot(at) - at).normalized());
      const std::string n = std::to_string(p);
      auto axis = [&](double v, const std::string& neg, const std::string& pos) {
        const int s = int(std::lround(std::abs(v) * 20));
        if (s >= 2) held[(v < 0 ? neg : pos) + n] = s;
      };
      axis(d.x, "left_", "right_");
      axis(d.y, "up_", "down_");
    }
    return held;
  }

 private:
  // The walking grid leaves out the desk chairs, which a racer on foot cannot push: one that
  // stands still for a while against one walks a while to one side, then the other, and on.
  eng::Vec2 sidestep(int player, eng::Vec2 at, eng::Vec2 d) {
    Detour& t = detours_[player];
    if (t.frames_left > 0) {
      --t.frames_left;
      return t.side > 0 ? eng::Vec2{-d.y, d.x} : eng::Vec2{d.y, -d.x};
    }
    if ((at - t.last).length() > kStuckDistance) {
      t.last = at;
      t.still = 0;
    } else if (++t.still >= kStuckFrames) {
      t.still = 0;
      t.side = -t.side;
      t.frames_left = kDetourFrames;
    }
    return d;
  }

  // A little way along the shortest walk to the nearest item, or the item itself once close.
  eng::Vec2 next_spot(eng::Vec2 at) const {
    namespace hl = game::hunt_layout;
    int best = -1;
    for (int c : grid_->cells_near(at, 3 * hl::kCell))
      if (steps_[size_t(c)] >= 0 && (best < 0 || steps_[size_t(c)] < steps_[size_t(best)]))
        best = c;
    if (best < 0 || steps_[size_t(best)] == 0) {
      eng::Vec2 nearest = items_.front();
      for (eng::Vec2 i : items_)
        if ((i - at).length() < (nearest - at).length()) nearest = i;
      return nearest;
    }
    return grid_->centre(best);
  }

  struct Detour {
    eng::Vec2 last;
    int still = 0, frames_left = 0, side = 1;
  };
  static constexpr int kLookEvery = 10;
  static constexpr double kStuckDistance = 2.0;
  static constexpr int kStuckFrames = 30, kDetourFrames = 30;
  std::map<int, Detour> detours_;
  int frame_ = 0;
  std::optional<game::hunt_layout::WalkGrid> grid_;
  std::vector<eng::Vec2> items_;
  std::vector<int> steps_;
};

}  // namespace e2e
