// Where the floor hazards and pickups of every home lie: clear of the start grid, on the floor
// and within reach of the racing line.

#include <string>
#include <vector>

#include "engine/path/path2d.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/tiled/tiled_loader.h"
#include "game/items/collectible.h"
#include "game/level/props/floor_hazards.h"
#include "game/player/racer_body.h"
#include "level_fixture.h"

namespace level_test {
namespace {

using eng::Vec2;

// A pickup's area, and how far from the racing line a racer may have to steer for it.
constexpr double kPickupReach = 7.0 + 4.0;
constexpr double kFarthestFromLine = 48.0;

// An axis-aligned box in global coordinates with its edges included. A positive margin widens it
// on every side: x from 100 to 140 with margin 4 accepts 96 to 144.
struct Bounds {
  Vec2 lo, hi;
  bool contains(Vec2 p, double margin = 0) const {
    return p.x >= lo.x - margin && p.x <= hi.x + margin && p.y >= lo.y - margin &&
           p.y <= hi.y + margin;
  }
};

// Needs a child named CollisionShape2D. Only that child's global position is added to the shape's
// own bounds, so the result fits areas that are neither rotated nor scaled.
Bounds area_bounds(const eng::Area2D& a) {
  const auto* cs = a.get<eng::CollisionShape2D>("CollisionShape2D");
  const eng::Rect2 r = game::shape_bounds(cs->shape());
  const Vec2 c = cs->global_position();
  return {c + r.position, c + r.position + r.size};
}

// Turns a point into a tile cell and looks it up row by row, where 0 means no tile. With 16 px
// tiles on a map 40 cells wide, (70, 35) is cell (4, 2), index 2 * 40 + 4 = 84. The first tile
// layer named Floor decides, and without one there is no floor.
bool floor_at(const eng::tiled::Map& map, Vec2 p) {
  const int x = int(p.x) / map.tilewidth, y = int(p.y) / map.tileheight;
  if (x < 0 || y < 0 || x >= map.width || y >= map.height) return false;
  for (const auto& l : map.layers)
    if (l.kind == eng::tiled::Layer::Kind::Tiles && l.name == "Floor")
      return l.data[size_t(y * map.width + x)] != 0;
  return false;
}

// Same lookup as floor_at, on the Walls layer; a map without that layer has no walls.
bool wall_at(const eng::tiled::Map& map, Vec2 p) {
  const int x = int(p.x) / map.tilewidth, y = int(p.y) / map.tileheight;
  for (const auto& l : map.layers)
    if (l.kind == eng::tiled::Layer::Kind::Tiles && l.name == "Walls")
      return l.data[size_t(y * map.width + x)] != 0;
  return false;
}

class Placements : public LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(Placements, HazardsAndPickupsKeepTheLayoutRules) {
  const std::string name = "Home_Level" + std::to_string(GetParam());
  const std::string file = std::string(SWIVEL_TEST_DATA_DIR) + "/levels/" + name + ".tmj";
  std::string error;
  // The home is read twice: the built level gives the nodes and their positions, the raw map below
  // gives the tile data that floor_at and wall_at need.
  auto lvl = game::load_level(name, error);
  ASSERT_TRUE(lvl) << error;
  const auto map = eng::tiled::load_map(file, game::level_project(error), error);
  ASSERT_TRUE(map) << error;
  auto* path = dynamic_cast<eng::Path2D*>(lvl->find_child("RacingPathHard"));
  ASSERT_NE(path, nullptr);

  std::vector<Bounds> patches;
  std::vector<eng::Node2D*> pickups, racers;
  int leeches = 0;
  // One walk sorts the nodes for the checks below. A leeching area is both counted and kept as a
  // patch, so it must obey the same placement rules as the other hazards.
  eng::for_each_in_tree(lvl.get(), [&](eng::Node* n) {
    if (auto* a = dynamic_cast<eng::Area2D*>(n);
        a && (dynamic_cast<game::FloorPatch*>(n) || dynamic_cast<game::LeechingArea*>(n)))
      patches.push_back(area_bounds(*a));
    leeches += dynamic_cast<game::LeechingArea*>(n) != nullptr;
    if (dynamic_cast<game::RespawningPickup*>(n)) pickups.push_back(static_cast<eng::Node2D*>(n));
    if (dynamic_cast<game::RacerBody*>(n)) racers.push_back(static_cast<eng::Node2D*>(n));
  });
  EXPECT_LE(leeches, 1);
  // Fatal on purpose: with no racers found, the start grid loop would pass without checking
  // anything.
  ASSERT_EQ(racers.size(), 7u);
  for (auto* r : racers) {
    const Vec2 slot = r->global_position();
    // The margin of 4 px also rejects a near miss, such as a slot 3 px outside a patch.
    for (const Bounds& b : patches)
      EXPECT_FALSE(b.contains(slot, 4.0)) << r->name() << " starts on a hazard";
    for (auto* p : pickups)
      EXPECT_GT((p->global_position() - slot).length(), kPickupReach)
          << r->name() << " starts on " << p->name();
  }
  for (auto* p : pickups) {
    const Vec2 at = p->global_position();
    EXPECT_TRUE(floor_at(*map, at)) << p->name() << " floats over no floor";
    EXPECT_FALSE(wall_at(*map, at)) << p->name() << " is inside a wall";
    // Finds the offset along the path nearest to the pickup, then the point at that offset. Beside
    // a straight stretch, a pickup 40 px away passes and one 50 px away fails.
    const Vec2 on_line = path->position_at_offset_global(path->closest_offset_global(at));
    EXPECT_LE((on_line - at).length(), kFarthestFromLine) << p->name() << " is out of reach";
  }
  for (const Bounds& b : patches) {
    // Only the middle of a patch is looked up, so its edges may reach past the floor or under a
    // wall.
    const Vec2 c = (b.lo + b.hi) / 2.0;
    EXPECT_TRUE(floor_at(*map, c));
    EXPECT_FALSE(wall_at(*map, c));
  }
}

// The end of Range is excluded, so this runs Home_Level0 to Home_Level4.
INSTANTIATE_TEST_SUITE_P(Homes, Placements, ::testing::Range(0, 5));

TEST_F(LevelTest, MarvinsHomeHasEveryKindOfHazardAndPickup) {
  std::string error;
  auto lvl = game::load_level("Home_Level0", error);
  ASSERT_TRUE(lvl) << error;
  int carpets = 0, puddles = 0, leeches = 0, collectible2 = 0;
  std::vector<int> kinds;
  eng::for_each_in_tree(lvl.get(), [&](eng::Node* n) {
    carpets += dynamic_cast<game::Carpet*>(n) != nullptr;
    puddles += dynamic_cast<game::water_puddle*>(n) != nullptr;
    leeches += dynamic_cast<game::LeechingArea*>(n) != nullptr;
    collectible2 += dynamic_cast<game::Collectible2*>(n) != nullptr;
    if (auto* c = dynamic_cast<game::Collectible*>(n)) kinds.push_back(c->id);
  });
  EXPECT_GE(carpets, 1);
  EXPECT_GE(puddles, 1);
  // Exactly one here, while the layout rules above also accept a home with none.
  EXPECT_EQ(leeches, 1);
  EXPECT_GE(collectible2, 1);
  for (int kind : {1, 2, 3})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << "kind " << kind;
}

}  // namespace
}  // namespace level_test
