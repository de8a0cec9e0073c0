// How wide the route of a home reads along its racing path: narrow enough between walls and
// furniture, a little wider between garden borders, on the level as built without the season
// decoration.

#include <algorithm>
#include <string>

#include "engine/path/path2d.h"
#include "engine/tiled/tiled_loader.h"
#include "game/level/route_width.h"
#include "level_fixture.h"

namespace level_test {
namespace {

namespace rw = game::route_width;
using eng::Vec2;

// A loop corridor 80 px wide. Its top corridor has a bay that makes it 144 px wide between walls,
// with a carpet and a desk chair in it; its bottom corridor has the same bay lined with kerbs.
class RouteBulge : public LevelTest {
 protected:
  rw::Report measure_fixture() {
    std::string error;
    const auto map = eng::tiled::load_map(
        std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/fixtures/levels/route_bulge.tmj",
        game::level_project(error), error);
    EXPECT_TRUE(map) << error;
    if (!map) return {};
    lvl = game::build_level(*map, error);
    EXPECT_TRUE(lvl) << error;
    if (!lvl) return {};
    const auto* path = dynamic_cast<const eng::Path2D*>(lvl->find_child("RacingPathHard"));
    EXPECT_NE(path, nullptr);
    return path ? rw::measure(*lvl, *path) : rw::Report{};
  }
  std::unique_ptr<game::Home_Level> lvl;
};

TEST_F(RouteBulge, CatchesTheBayBetweenWallsAndNothingElse) {
  const rw::Report r = measure_fixture();
  ASSERT_FALSE(r.samples.empty());
  ASSERT_EQ(r.failing.size(), 1u) << r.describe();
  const rw::Stretch& bay = r.failing.front();
  // The bay spans x 256..384 of the top corridor: 16 samples, give or take its edges.
  EXPECT_GE(bay.count, 14u);
  EXPECT_LE(bay.count, 18u);
  for (size_t k = 0; k < bay.count; ++k) {
    const rw::Sample& s = r.samples[(bay.first + k) % r.samples.size()];
    EXPECT_NEAR(s.at.y, 120.0, 0.5);
    EXPECT_GE(s.at.x, 248.0);
    EXPECT_LE(s.at.x, 392.0);
  }
  // In the middle of the bay the rays go through the carpet and the chair to the walls.
  const rw::Sample& mid = r.samples[(bay.first + bay.count / 2) % r.samples.size()];
  EXPECT_NEAR(mid.width(), 144.0, 0.5);
  EXPECT_FALSE(mid.left.soft || mid.right.soft);
  EXPECT_LT(r.pass_share(), 1.0);
  EXPECT_GT(r.pass_share(), 0.9);
  // The failing stretch is told with where it lies and what the rays met.
  const std::string text = r.describe();
  EXPECT_NE(text.find("144 px wide"), std::string::npos) << text;
  EXPECT_NE(text.find("Outer_top"), std::string::npos) << text;
}

TEST_F(RouteBulge, ABayLinedWithKerbsPassesUpToTheSoftWidth) {
  const rw::Report r = measure_fixture();
  ASSERT_FALSE(r.samples.empty());
  int kerbed = 0;
  for (const rw::Sample& s : r.samples) {
    if (s.at.y < 300 || s.at.x < 272 || s.at.x > 368) continue;
    ++kerbed;
    EXPECT_TRUE(s.passes) << s.at.x;
    EXPECT_TRUE(s.left.soft && s.right.soft) << s.at.x;
    EXPECT_GT(s.width(), rw::kNarrow);
    EXPECT_LE(s.width(), rw::kSoftNarrow);
  }
  EXPECT_GE(kerbed, 10);
}

// Every home: at least nine samples in ten within the rule, on the level as the driver leaves it
// in a season without decoration.
class HomeRouteWidth : public LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(HomeRouteWidth, TheRouteReadsNarrowAlongTheRacingPath) {
  const std::string name = "Home_Level" + std::to_string(GetParam());
  std::string error;
  auto home = game::load_level(name, error);
  ASSERT_TRUE(home) << error;
  rw::free_season_groups(*home);
  ASSERT_EQ(home->find_child("Xmas"), nullptr);
  const auto* path = dynamic_cast<const eng::Path2D*>(home->find_child("RacingPathHard"));
  ASSERT_NE(path, nullptr);
  const rw::Report r = rw::measure(*home, *path);
  RecordProperty("pass_percent", int(100 * r.pass_share()));
  EXPECT_GE(r.pass_share(), rw::kPassShare) << name << ": " << 100 * r.pass_share() << " % of "
                                            << r.samples.size() << " samples pass; too wide:\n"
                                            << r.describe();
}

INSTANTIATE_TEST_SUITE_P(Homes, HomeRouteWidth, ::testing::Range(0, 5));

}  // namespace
}  // namespace level_test
