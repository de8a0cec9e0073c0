// The season of a run from the command line: by name (or by its stored number), for the title's
// date check and for a level started with --scene.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/app/command_line.h"
#include "support/run_choice_printers.h"

namespace game {
namespace {

ParseResult parse(std::vector<const char*> args) {
  args.insert(args.begin(), "swivel");
  return parse_command_line(int(args.size()), args.data());
}

TEST(SeasonOption, TakesTheSeasonsByNameOrNumber) {
  const std::pair<const char*, Season> seasons[] = {
      {"easter", Season::Easter},       {"Halloween", Season::Halloween},
      {"CHRISTMAS", Season::Christmas}, {"none", Season::None},
      {"secret", Season::Secret},       {"2", Season::Christmas},
  };
  for (const auto& [word, season] : seasons) {
    const ParseResult r = parse({"--season", word});
    ASSERT_TRUE(r.options) << word << ": " << r.message;
    EXPECT_EQ(r.options->season, season) << word;
  }
  const ParseResult none = parse({"--scene", "Home_Level2"});
  ASSERT_TRUE(none.options);
  EXPECT_EQ(none.options->season, std::nullopt);
}

TEST(SeasonOption, RefusesAWordThatNamesNoSeason) {
  for (const char* word : {"spring", "5", "", "easter!"}) {
    const ParseResult r = parse({"--season", word});
    EXPECT_FALSE(r.options) << word;
    EXPECT_EQ(r.exit_code, 2) << word;
    EXPECT_NE(r.message.find("season"), std::string::npos) << r.message;
  }
  const ParseResult help = parse({"--help"});
  EXPECT_NE(help.message.find("none|halloween|christmas|easter|secret"), std::string::npos)
      << help.message;
}

}  // namespace
}  // namespace game
