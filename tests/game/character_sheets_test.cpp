/*
 * Checks how a season, a chair type and a character number become the file name of a racer sheet.
 * sheet_name() handles one combination, check_season() gives the names for the whole roster
 * together with light settings, and sheet_for_character() picks one name out of such a set. Names
 * are also handed to art::make_picture, which ties the naming rule to the pictures that can be
 * drawn.
 */
#include "game/player/character_sheets.h"

#include <gtest/gtest.h>

#include <set>

#include "art/art.h"
#include "support/run_choice_printers.h"

namespace {

using game::Season;

struct SheetCase {
  Season season;
  int chair, character;
  const char* name;
};

// The examples that the sheet rule is known by, for players and opponents alike.
TEST(CharacterSheets, NamesFollowTheRule) {
  // The season tag comes before the chair tag, and chair 0 adds none. Character numbers are not
  // image numbers: 6 draws Char14, while 11 and 12 draw Char12 and Char11. A character without a
  // look for the season loses the tag, so Halloween, chair 3 and character 14 give Char16_boss.
  const SheetCase cases[] = {
      {Season::None, 0, 1, "Player/Char1_6c.png"},
      {Season::None, 0, 14, "Player/Char16_6c.png"},
      {Season::None, 0, 6, "Player/Char14_6c.png"},
      {Season::None, 1, 6, "Player/Char14_rogue_6c.png"},
      {Season::Halloween, 3, 14, "Player/Char16_boss_6c.png"},
      {Season::Halloween, 4, 18, "Player/Char20_halloween_mcfly_6c.png"},
      {Season::Christmas, 2, 9, "Player/Char15_Xmas_racer_6c.png"},
      {Season::Christmas, 2, 1, "Player/Char1_Xmas_racer_6c.png"},
      {Season::Easter, 1, 12, "Player/Char11_easter_rogue_6c.png"},
      {Season::Easter, 5, 1, "Player/Char1_easter_toilet_6c.png"},
      {Season::Secret, 0, 13, "Player/Char13_naked_6c.png"},
      {Season::Secret, 5, 18, "Player/Char20_toilet_6c.png"},
      {Season::Secret, 0, 18, "Player/Char20_6c.png"},
      {Season::Secret, 1, 16, "Player/Char18_rogue_6c.png"},
      {Season::Halloween, 2, 14, "Player/Char16_racer_6c.png"},
      {Season::None, 0, 11, "Player/Char12_6c.png"},
      {Season::None, 0, 12, "Player/Char11_6c.png"},
  };
  // The optional is compared with the text directly; an empty one is unequal, so a refused
  // combination fails without being dereferenced.
  for (const SheetCase& c : cases)
    EXPECT_EQ(game::sheet_name(c.season, c.chair, c.character), c.name)
        << "season " << game::to_int(c.season) << " chair " << c.chair << " character "
        << c.character;
}

TEST(CharacterSheets, AllCombinationsNameExistingPictures) {
  // Five seasons, six chairs and 18 characters make 540 combinations; 30 of them repeat a name
  // without a season, which leaves 510 distinct ones.
  std::set<std::string> distinct;
  int without_own_look = 0;
  for (Season season : game::kSeasons)
    for (int chair = 0; chair < game::kChairLooks; ++chair)
      for (int character = 1; character <= game::kRosterSize; ++character) {
        const auto name = game::sheet_name(season, chair, character);
        ASSERT_TRUE(name);
        distinct.insert(*name);
        // Equal names mean that the character has no look for this season. Such a pair counts six
        // times, once per chair.
        if (season != Season::None && *name == *game::sheet_name(Season::None, chair, character))
          ++without_own_look;
        const auto picture = art::make_picture(*name);
        ASSERT_TRUE(picture) << *name;
        EXPECT_EQ(picture->width(), 192);
        EXPECT_EQ(picture->height(), 192);
      }
  EXPECT_EQ(distinct.size(), 510u);
  EXPECT_EQ(without_own_look, 30);
  // The Christmas tag alone is capitalised.
  EXPECT_EQ(*game::sheet_name(Season::Christmas, 0, 3), "Player/Char3_Xmas_6c.png");
  EXPECT_FALSE(art::make_picture("Player/Char3_xmas_6c.png"));
}

TEST(CharacterSheets, OutOfRangeValuesNameNothing) {
  EXPECT_FALSE(game::sheet_name(Season(5), 0, 1));
  EXPECT_FALSE(game::sheet_name(Season(-1), 0, 1));
  EXPECT_FALSE(game::sheet_name(Season::None, 6, 1));
  EXPECT_FALSE(game::sheet_name(Season::None, -1, 1));
  EXPECT_FALSE(game::sheet_name(Season::None, 0, 0));
  EXPECT_FALSE(game::sheet_name(Season::None, 0, 19));
  EXPECT_FALSE(game::character_image_number(0));
  EXPECT_EQ(game::character_image_number(18), 20);
}

TEST(CheckSeason, LightFollowsTheSeason) {
  // An empty energy means that the choice carries no energy value, which is not the same as 0.
  struct Case {
    Season season;
    bool on;
    std::optional<double> energy;
    bool warm_colour;
  };
  const Case cases[] = {
      {Season::None, false, {}, false},      {Season::Halloween, true, {}, false},
      {Season::Christmas, true, 0.5, false}, {Season::Easter, false, {}, false},
      {Season::Secret, true, 0.5, true},
  };
  for (const Case& c : cases) {
    const auto choice = game::check_season(c.season, 0);
    SCOPED_TRACE(game::to_int(c.season));
    // A light entry is present even for seasons that want it off, so off is an explicit setting
    // and not a missing one.
    ASSERT_TRUE(choice.light);
    EXPECT_EQ(choice.light->enabled, c.on);
    EXPECT_EQ(choice.light->energy, c.energy);
    EXPECT_EQ(choice.light->color.has_value(), c.warm_colour);
    if (c.warm_colour) {
      EXPECT_EQ(choice.light->color->to_rgba32(), 0xffd79fffu);
    }
  }
}

TEST(CheckSeason, FillsTheSetForTheSeasonAndChair) {
  const auto choice = game::check_season(Season::Halloween, 4);
  ASSERT_TRUE(choice.sheets);
  // The set counts from 0, so character 18 sits at 17 and character 14 at 13. The latter has no
  // Halloween look and shows only its chair tag.
  EXPECT_EQ((*choice.sheets)[17], "Player/Char20_halloween_mcfly_6c.png");
  EXPECT_EQ((*choice.sheets)[13], "Player/Char16_mcfly_6c.png");
  EXPECT_EQ((*choice.sheets)[0], "Player/Char1_halloween_mcfly_6c.png");
}

TEST(CheckSeason, BadValuesKeepTheSetAndMaybeTheLight) {
  // An unlisted season number changes nothing at all.
  const auto odd_season = game::check_season(Season(7), 2);
  EXPECT_FALSE(odd_season.sheets);
  EXPECT_FALSE(odd_season.light);
  // A chair type outside 0-5 keeps the sheets while the light still follows the season.
  const auto odd_chair = game::check_season(Season::Christmas, 9);
  EXPECT_FALSE(odd_chair.sheets);
  ASSERT_TRUE(odd_chair.light);
  EXPECT_TRUE(odd_chair.light->enabled);
  EXPECT_EQ(odd_chair.light->energy, 0.5);
  // Before any choice each racer holds the normal look on the plain chair.
  const auto set = game::default_sheet_set();
  EXPECT_EQ(set[5], "Player/Char14_6c.png");
  EXPECT_EQ(set[13], "Player/Char16_6c.png");
}

TEST(UpdateChar, OnlyKnownCharactersChangeTheSprite) {
  // auto copies the set out of the temporary choice, so it stays valid after this statement.
  const auto set = *game::check_season(Season::Easter, 5).sheets;
  EXPECT_EQ(game::sheet_for_character(set, 1), "Player/Char1_easter_toilet_6c.png");
  EXPECT_EQ(game::sheet_for_character(set, 11), "Player/Char12_easter_toilet_6c.png");
  EXPECT_FALSE(game::sheet_for_character(set, 0));  // one-player mode: player 2 has none
  EXPECT_FALSE(game::sheet_for_character(set, 19));
  // The last argument is the highest number accepted: with 17, character 18 is refused although it
  // is on the roster.
  EXPECT_FALSE(game::sheet_for_character(set, 18, 17));
  EXPECT_TRUE(game::sheet_for_character(set, 17, 17));
}

TEST(CouchSitter, UsesTheRacerNumbering) {
  // Couch pictures use the same image numbers as the racer sheets but lack the _6c ending.
  // Character 18 has none.
  EXPECT_EQ(game::couch_sitter_sheet(6), "Player/Char14.png");
  EXPECT_EQ(game::couch_sitter_sheet(11), "Player/Char12.png");
  EXPECT_EQ(game::couch_sitter_sheet(17), "Player/Char19.png");
  EXPECT_FALSE(game::couch_sitter_sheet(18));
  EXPECT_FALSE(game::couch_sitter_sheet(0));
  for (int r = 1; r <= 17; ++r)
    EXPECT_TRUE(art::make_picture(*game::couch_sitter_sheet(r))) << r;
}

}  // namespace
