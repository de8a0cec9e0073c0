#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec2.h"

namespace eng {
class Node;
}

namespace game::hunt_layout {

// Where the hunts' items may lie: every one reachable from the start grid on foot and on a
// chair (the racer's body is the same 4 px circle either way), off the racing path and the
// opponents' race lines so that a hunt leads through the rooms, clear of the start grid, and
// enough of each kind for the home's hunt.
inline constexpr double kCell = 4.0;          // px: the walking grid's cells
inline constexpr double kClearance = 6.0;     // px from any solid: a racer's body and some room
inline constexpr double kReach = 10.0;        // px from a walkable cell to an item it can take
inline constexpr double kOffLine = 16.0;      // px from every race line: a racer on it passes by
inline constexpr double kClearOfGrid = 24.0;  // px from every start place
inline constexpr double kSecondsPerItem = 5.0;

// The cells a racer's body fits in, against every enabled shape of a static body on the walls
// layer below the level (walls, furniture, props, borders; the presents themselves, which the
// present hunt drives through, and the desk chairs, which move, do not count).
class WalkGrid {
 public:
  static WalkGrid of(eng::Node& level);

  int width() const { return width_; }
  int height() const { return height_; }
  bool free(int x, int y) const;
  // The cell holding a point, or -1 outside the grid.
  int cell_at(eng::Vec2 p) const;
  eng::Vec2 centre(int cell) const;
  // Steps (8 neighbours, diagonals count 1) from the free cells within `reach` px of any of the
  // points to every cell; -1 where none leads.
  std::vector<int> steps_from(const std::vector<eng::Vec2>& points, double reach) const;
  // The free cells within `reach` px of a point.
  std::vector<int> cells_near(eng::Vec2 p, double reach) const;

 private:
  eng::Vec2 origin_;
  int width_ = 0, height_ = 0;
  std::vector<char> free_;
};

// One item of a hunt lying in the level.
struct Item {
  std::string name;
  std::string kind;  // the class: Easter_egg, Halloween_Sweets, XMas_present
  eng::Vec2 at;
};

// Every egg, sweet and present below the level, in tree order.
std::vector<Item> items(eng::Node& level);
// How many of a kind a hunt of that length needs.
int items_needed(double hunt_length);

// Where the racers below the level stand at the start.
std::vector<eng::Vec2> start_places(eng::Node& level);

// One race line below the level: the racing paths and the opponents' lines, by their points.
struct Line {
  std::string name;
  std::vector<eng::Vec2> points;
};
std::vector<Line> race_lines(eng::Node& level);
// How far a point lies from a line through `points` (from the one point, for a line of one).
double distance_to_polyline(const std::vector<eng::Vec2>& points, eng::Vec2 p);

// One line per broken rule, empty when all hold: a kind with too few items for the hunt, an item
// that no racer can reach from the start grid, one on a race line or at a start place.
std::vector<std::string> problems(eng::Node& level, double hunt_length);

}  // namespace game::hunt_layout
