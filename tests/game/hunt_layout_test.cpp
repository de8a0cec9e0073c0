// Where the hunts' eggs, sweets and presents lie in every home: enough of each for the home's
// hunt, each one reachable from the start grid, off the race lines and clear of the grid; and the
// check itself on a small room that breaks each rule.

#include <gtest/gtest.h>

#include <string>

#include "engine/tiled/tiled_loader.h"
#include "game/level/home_level.h"
#include "game/level/hunt_layout.h"
#include "game/level/level_builder.h"
#include "level_fixture.h"

namespace level_test {
namespace {

namespace hl = game::hunt_layout;

std::unique_ptr<game::Home_Level> build(const std::string& path) {
  std::string error;
  const auto map = eng::tiled::load_map(path, game::level_project(error), error);
  EXPECT_TRUE(map) << error;
  auto level = map ? game::build_level(*map, error) : nullptr;
  EXPECT_TRUE(level) << error;
  return level;
}

class HuntLayout : public LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(HuntLayout, EveryItemOfEveryHuntCanBeFoundAndTaken) {
  const std::string name = "Home_Level" + std::to_string(GetParam());
  auto home = build(std::string(SWIVEL_TEST_DATA_DIR) + "/levels/" + name + ".tmj");
  ASSERT_TRUE(home);
  // A hunt of a minute or two, by the size of the home; its length is its map's.
  EXPECT_GE(home->hunt_length, 45.0) << name;
  EXPECT_LE(home->hunt_length, 180.0) << name;
  for (const std::string& p : hl::problems(*home, home->hunt_length))
    ADD_FAILURE() << name << ": " << p;
}

INSTANTIATE_TEST_SUITE_P(Homes, HuntLayout, ::testing::Range(0, 5));

TEST_F(LevelTest, TheHuntCheckNamesEachItemOutOfTheRules) {
  auto room = build(std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/fixtures/levels/hunt_room.tmj");
  ASSERT_TRUE(room);
  EXPECT_EQ(room->hunt_length, 30.0);
  // A 15 s hunt needs three of each kind; the room lays out four eggs and one of the others.
  EXPECT_EQ(hl::problems(*room, 15.0),
            (std::vector<std::string>{
                "1 Halloween_Sweets for a hunt of 15 s; it needs at least 3",
                "1 XMas_present for a hunt of 15 s; it needs at least 3",
                "Easter_egg 'egg_in_the_closet' at (432, 48): no racer can reach it from the start "
                "grid",
                "Easter_egg 'egg_on_the_line' at (300, 283): 3 px from the line RacingPathHard",
                "Easter_egg 'egg_at_the_start' at (64, 298): at the start place (70, 280)",
            }));
}

TEST_F(LevelTest, TheWalkingGridGoesRoundWallsAndNotThroughThem) {
  auto room = build(std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/fixtures/levels/hunt_room.tmj");
  ASSERT_TRUE(room);
  const hl::WalkGrid grid = hl::WalkGrid::of(*room);
  const std::vector<int> steps = grid.steps_from({{40, 280}}, hl::kReach);
  // Along the floor, one step per 4 px cell; into the closet, never; a wall's own cells are not
  // free, nor those within a racer's reach of it.
  const int far = steps[size_t(grid.cell_at({440, 280}))];
  EXPECT_GE(far, 95);
  EXPECT_LE(far, 100);
  EXPECT_EQ(steps[size_t(grid.cell_at({432, 48}))], -1);
  EXPECT_EQ(steps[size_t(grid.cell_at({404, 40}))], -1);
  const int wall = grid.cell_at({8, 100});
  EXPECT_FALSE(grid.free(wall % grid.width(), wall / grid.width()));
  const int near_wall = grid.cell_at({18, 100});
  EXPECT_FALSE(grid.free(near_wall % grid.width(), near_wall / grid.width()));
  const int open = grid.cell_at({30, 100});
  EXPECT_TRUE(grid.free(open % grid.width(), open / grid.width()));
}

}  // namespace
}  // namespace level_test
