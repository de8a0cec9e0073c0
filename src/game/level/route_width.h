#pragma once

#include <string>
#include <vector>

#include "engine/math/vec2.h"

namespace eng {
class Node;
class Path2D;
}  // namespace eng

namespace game {

// How wide the route is along the racing path, measured the way a player judges it on screen:
// from the path straight out to either side until something solid stops the eye. Walls,
// furniture and every other static body on the wall layer end a ray; floor covers, areas, desk
// chairs and racers do not. Kerbs, fences and hedges are soft borders: a garden stretch may be
// wider when both sides end on one.
namespace route_width {

inline constexpr double kSampleStep = 8.0;    // px of path between two samples
inline constexpr double kRayCap = 320.0;      // px: a ray that meets nothing counts this far
inline constexpr double kNarrow = 112.0;      // px: the widest route between any two sides
inline constexpr double kSoftNarrow = 192.0;  // px: between two soft borders
inline constexpr double kPassShare = 0.9;     // of the samples of a home

// Where one side's ray stopped.
struct Side {
  double length = kRayCap;
  std::string hit;  // the name of the body, empty when the ray met nothing
  bool soft = false;
};

struct Sample {
  double offset = 0;  // px along the path
  eng::Vec2 at, normal;
  Side left, right;    // along +normal and -normal
  std::string inside;  // the body the path runs through, if any
  bool passes = false;

  double width() const { return left.length + right.length; }
};

// A run of neighbouring samples that fail.
struct Stretch {
  size_t first = 0, count = 0;  // sample indices, wrapping round the loop
};

struct Report {
  double length = 0;
  std::vector<Sample> samples;
  std::vector<Stretch> failing;

  double pass_share() const;
  // One line per failing stretch: where it lies, how wide it gets and what the rays met.
  std::string describe() const;
};

// Measures the route of `path` against the solid bodies in the tree below `level`.
Report measure(eng::Node& level, const eng::Path2D& path);

// Takes the season groups (halloween, Xmas, Easter) out of a level that is not running, as the
// level driver does in a season without decoration: the route must read without them.
void free_season_groups(eng::Node& level);

}  // namespace route_width
}  // namespace game
