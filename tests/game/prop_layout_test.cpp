// The placement rules of the rest and service props and the scares, on every home and on a
// small map that breaks them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/tiled/tiled_loader.h"
#include "game/level/home_level.h"
#include "game/level/level_builder.h"
#include "level_fixture.h"
#include "prop_layout.h"

namespace level_test {
namespace {

const std::string kFixtures = std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/fixtures/levels/";

// Keeps the map beside the level because the rules need both. Either member stays empty when its
// step failed.
struct Built {
  std::optional<eng::tiled::Map> map;
  std::unique_ptr<game::Home_Level> level;
};

// Uses expectations because the fatal assertions cannot be used in a function that returns a
// value. A map that fails to load leaves the level null, so callers assert on the level before
// using either.
Built build(const std::string& path) {
  std::string error;
  Built b;
  b.map = eng::tiled::load_map(path, game::level_project(error), error);
  EXPECT_TRUE(b.map) << error;
  if (b.map) b.level = game::build_level(*b.map, error);
  EXPECT_TRUE(b.level) << error;
  return b;
}

class PropLayout : public LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(PropLayout, RestPropsAndScaresStandWhereTheyWork) {
  const std::string file = std::string(SWIVEL_TEST_DATA_DIR) + "/levels/Home_Level" +
                           std::to_string(GetParam()) + ".tmj";
  Built b = build(file);
  ASSERT_TRUE(b.level);
  // Adds one failure per line, so a single run names each broken rule of the home.
  for (const std::string& p : prop_layout::problems(*b.level, *b.map, GetParam()))
    ADD_FAILURE() << "Home_Level" << GetParam() << ": " << p;
}

// The end of the range is left out: homes 0 to 4. Home 1 is the one where a couch is refused.
INSTANTIATE_TEST_SUITE_P(Homes, PropLayout, ::testing::Range(0, 5));

TEST_F(LevelTest, ThePropLayoutCheckPassesGoodYardsAndNamesWhatAPoorOneBreaks) {
  // Both yards must come out with no line at all. They are checked as -1, no home, so the couch
  // rule for Eddy's home stays out of it.
  for (const char* yard : {"props_yard.tmj", "props_scares.tmj"}) {
    Built good = build(kFixtures + yard);
    ASSERT_TRUE(good.level);
    EXPECT_TRUE(prop_layout::problems(*good.level, *good.map, -1).empty()) << yard;
  }
  Built poor = build(kFixtures + "props_misplaced.tmj");
  ASSERT_TRUE(poor.level);
  // Compares the whole list, so the wording and the order of the checks count as well. These six
  // lines become seven once the track is Eddy's home.
  EXPECT_EQ(prop_layout::problems(*poor.level, *poor.map, -1),
            (std::vector<std::string>{
                "2 Smokers, at most one",
                "2 trap_spiders, at most one",
                "valentine_couch: a solid covers the spot at 208,18",
                "ZeRUZU: no clear floor 32 px below it, at 300,302",
                "trap_spider: no run brings its spider back",
                "trap_spider2: no run brings its spider back",
            }));
  // The same couch in Eddy's home is one more broken rule.
  EXPECT_EQ(prop_layout::problems(*poor.level, *poor.map, prop_layout::kEddysHome).size(), 7u);
}

}  // namespace
}  // namespace level_test
