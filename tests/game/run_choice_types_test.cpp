/*
 * Checks how race modes, seasons and locales map to the numbers they are stored as, and how modes
 * are classified. A table gives the expected predicates and the one-player and two-player form of
 * every mode; the other tests send listed values through to_int and back, and expect nullopt for
 * numbers that name nothing. No state is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/state/locale.h"
#include "game/state/race_mode.h"
#include "game/state/season.h"
#include "support/run_choice_printers.h"

namespace {

using game::Locale;
using game::RaceMode;
using game::Season;

// One expected row, filled by position. The four flags are all bool, so swapping two of them here
// changes what the rows mean without a compile error.
struct ModeRow {
  RaceMode mode;
  bool two_players, collect, against_opponents, lap_race;
  RaceMode one_player, two_player;
};

TEST(RaceModeTest, EveryModeKnowsItsKindAndItsOtherForm) {
  const ModeRow rows[] = {
      {RaceMode::TimeAttack, false, false, false, true, RaceMode::TimeAttack,
       RaceMode::TimeAttack2P},
      {RaceMode::Race, false, false, true, true, RaceMode::Race, RaceMode::Race2P},
      {RaceMode::EggHunt, false, true, false, false, RaceMode::EggHunt, RaceMode::EggHunt2P},
      {RaceMode::TrickOrTreat, false, true, false, false, RaceMode::TrickOrTreat,
       RaceMode::TrickOrTreat2P},
      {RaceMode::PresentHunt, false, true, false, false, RaceMode::PresentHunt,
       RaceMode::PresentHunt2P},
      {RaceMode::TimeAttack2P, true, false, false, true, RaceMode::TimeAttack,
       RaceMode::TimeAttack2P},
      {RaceMode::Race2P, true, false, true, true, RaceMode::Race, RaceMode::Race2P},
      {RaceMode::EggHunt2P, true, true, false, false, RaceMode::EggHunt, RaceMode::EggHunt2P},
      {RaceMode::TrickOrTreat2P, true, true, false, false, RaceMode::TrickOrTreat,
       RaceMode::TrickOrTreat2P},
      {RaceMode::PresentHunt2P, true, true, false, false, RaceMode::PresentHunt,
       RaceMode::PresentHunt2P},
  };
  // A mode added to kRaceModes without a row here stops the test at this count.
  ASSERT_EQ(std::size(rows), game::kRaceModes.size());
  for (const ModeRow& r : rows) {
    SCOPED_TRACE(game::to_int(r.mode));
    EXPECT_EQ(game::is_two_players(r.mode), r.two_players);
    EXPECT_EQ(game::is_collect(r.mode), r.collect);
    EXPECT_EQ(game::is_against_opponents(r.mode), r.against_opponents);
    EXPECT_EQ(game::is_lap_race(r.mode), r.lap_race);
    EXPECT_EQ(game::one_player_form(r.mode), r.one_player);
    EXPECT_EQ(game::two_player_form(r.mode), r.two_player);
  }
}

TEST(RaceModeTest, StoredNumbersRoundTripAndUnlistedOnesNameNoMode) {
  for (RaceMode mode : game::kRaceModes)
    EXPECT_EQ(game::race_mode_from_int(game::to_int(mode)), mode);
  for (int unlisted : {-1, 2, 13, 17, 99, 102, 113, 117, 200})
    EXPECT_EQ(game::race_mode_from_int(unlisted), std::nullopt) << unlisted;
}

TEST(RaceModeTest, AnUnlistedNumberKeepsItsFormsAndCountsPlayersByItsSize) {
  // A static_cast does not check that a number has an enumerator, so such values can reach these
  // functions. 7 must come back from two_player_form as 7 and count as one player; 150 counts as
  // two.
  const auto low = static_cast<RaceMode>(7), high = static_cast<RaceMode>(150);
  EXPECT_EQ(game::two_player_form(low), low);
  EXPECT_EQ(game::one_player_form(high), high);
  EXPECT_FALSE(game::is_two_players(low));
  EXPECT_TRUE(game::is_two_players(high));
  EXPECT_FALSE(game::is_collect(high));
}

TEST(SeasonTest, EachSeasonWithAHuntNamesItsOneCollectMode) {
  EXPECT_EQ(game::collect_mode(Season::None), std::nullopt);
  EXPECT_EQ(game::collect_mode(Season::Halloween), RaceMode::TrickOrTreat);
  EXPECT_EQ(game::collect_mode(Season::Christmas), RaceMode::PresentHunt);
  EXPECT_EQ(game::collect_mode(Season::Easter), RaceMode::EggHunt);
  EXPECT_EQ(game::collect_mode(Season::Secret), std::nullopt);
}

TEST(SeasonAndLocaleTest, StoredNumbersRoundTripAndOthersNameNothing) {
  // 0 to 4 is the whole range of both enums, and -1 and 5 are its nearest outsiders. The ASSERT
  // guards the dereference below it, which is undefined on an empty optional.
  for (int n = 0; n <= 4; ++n) {
    ASSERT_TRUE(game::season_from_int(n).has_value()) << n;
    EXPECT_EQ(game::to_int(*game::season_from_int(n)), n);
    ASSERT_TRUE(game::locale_from_int(n).has_value()) << n;
    EXPECT_EQ(game::to_int(*game::locale_from_int(n)), n);
  }
  EXPECT_EQ(game::season_from_int(-1), std::nullopt);
  EXPECT_EQ(game::season_from_int(5), std::nullopt);
  EXPECT_EQ(game::locale_from_int(-1), std::nullopt);
  EXPECT_EQ(game::locale_from_int(5), std::nullopt);
  // Round trips would still pass if two locales swapped numbers in both directions; this ties 4 to
  // one name.
  EXPECT_EQ(game::locale_from_int(4), Locale::Russian);
}

}  // namespace
