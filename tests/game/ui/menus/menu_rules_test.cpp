// The menus' small rules, each as a table: mode rings, volume steps, season and language arrows,
// the season of a date, the first-start language, cursor steps, chair arrows and level names,
// track and lap arrows and the record time text.

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/ui/menus/chair_select.h"
#include "game/ui/menus/char_select.h"
#include "game/ui/menus/mode_menu_panel.h"
#include "game/ui/menus/options_menu_panel.h"
#include "game/ui/menus/title.h"
#include "game/ui/menus/track_select.h"
#include "support/run_choice_printers.h"

namespace game {
namespace {

using enum RaceMode;

// Presses of one arrow from a start value, in order.
std::vector<RaceMode> ring(Season season, bool two, RaceMode start, bool right, int presses) {
  // Each press starts from the result of the one before. The start value is kept too, so the list
  // has one entry more than there were presses.
  std::vector<RaceMode> out{start};
  for (int i = 0; i < presses; ++i)
    out.push_back(mode_arrow(season, two, out.back(), right));
  return out;
}

// Presses from `start` in one direction, and the values seen on the way, the start first.
struct RingCase {
  // The number of presses is not stored but follows from expected: four values mean three presses.
  Season season;
  bool two;
  RaceMode start;
  bool right;
  std::vector<RaceMode> expected;
};

// Most rows go on until the start value comes round again, which shows both the order of the ring
// and that it closes.
TEST(ModeRing, EachSeasonOffersItsOwnCollectModeOnly) {
  const RingCase cases[] = {
      {Season::Easter, true, TimeAttack2P, true, {TimeAttack2P, Race2P, EggHunt2P, TimeAttack2P}},
      {Season::Easter, true, TimeAttack2P, false, {TimeAttack2P, EggHunt2P, Race2P, TimeAttack2P}},
      {Season::Easter, false, TimeAttack, true, {TimeAttack, Race, EggHunt, TimeAttack}},
      {Season::Halloween, false, TimeAttack, false, {TimeAttack, TrickOrTreat, Race, TimeAttack}},
      {Season::Christmas, true, Race2P, true, {Race2P, PresentHunt2P, TimeAttack2P}},
      {Season::None, false, TimeAttack, true, {TimeAttack, Race, TimeAttack}},
      {Season::Secret, true, TimeAttack2P, false, {TimeAttack2P, Race2P, TimeAttack2P}},
      // Without a hunt of its own the right arrow takes any larger number to time attack.
      {Season::None, false, EggHunt, true, {EggHunt, TimeAttack}},
      // A collect value that the season's ring does not name stays where it is.
      {Season::Christmas, false, TrickOrTreat, true, {TrickOrTreat, TrickOrTreat}},
      {Season::Christmas, true, TrickOrTreat2P, false, {TrickOrTreat2P, TrickOrTreat2P}},
  };
  for (const RingCase& c : cases)
    EXPECT_EQ(ring(c.season, c.two, c.start, c.right, int(c.expected.size()) - 1), c.expected)
        << "season " << to_int(c.season) << (c.two ? " two" : " one") << " from " << to_int(c.start)
        << (c.right ? " right" : " left");
}

// The rings above follow a path, where one wrong step changes all later ones. Here each arrow is
// tried once from each value by itself, so a failure names the exact step.
TEST(ModeRing, EveryArrowLeadsWhereTheSeasonsRowSays) {
  // Each ring value of each season with both arrows: where the left and the right arrow lead.
  struct Step {
    Season season;
    bool two;
    RaceMode from, left, right;
  };
  std::vector<Step> steps;
  // Without a hunt the ring has two values, so both arrows lead to the other one.
  for (Season s : {Season::None, Season::Secret}) {
    steps.push_back({s, false, TimeAttack, Race, Race});
    steps.push_back({s, false, Race, TimeAttack, TimeAttack});
    steps.push_back({s, true, TimeAttack2P, Race2P, Race2P});
    steps.push_back({s, true, Race2P, TimeAttack2P, TimeAttack2P});
  }
  // The three seasons with a hunt share one ring to the right: time attack, race, hunt, and back
  // to time attack. Only the hunt differs, so the rows are built from this table.
  const std::pair<Season, RaceMode> hunts[] = {{Season::Halloween, TrickOrTreat},
                                               {Season::Christmas, PresentHunt},
                                               {Season::Easter, EggHunt}};
  for (const auto& [s, hunt] : hunts) {
    // The two-player rows come from the one-player hunt, so this also relies on two_player_form
    // being right.
    const RaceMode hunt2 = two_player_form(hunt);
    steps.push_back({s, false, TimeAttack, hunt, Race});
    steps.push_back({s, false, Race, TimeAttack, hunt});
    steps.push_back({s, false, hunt, Race, TimeAttack});
    steps.push_back({s, true, TimeAttack2P, hunt2, Race2P});
    steps.push_back({s, true, Race2P, TimeAttack2P, hunt2});
    steps.push_back({s, true, hunt2, Race2P, TimeAttack2P});
  }
  for (const Step& c : steps) {
    const std::string what = "season " + std::to_string(to_int(c.season)) +
                             (c.two ? " two" : " one") + " from " + std::to_string(to_int(c.from));
    EXPECT_EQ(mode_arrow(c.season, c.two, c.from, false), c.left) << what << " left";
    EXPECT_EQ(mode_arrow(c.season, c.two, c.from, true), c.right) << what << " right";
  }
}

TEST(ModeRing, ModeTexts) {
  // EXPECT_STREQ compares the characters; the checks for nullptr below compare the pointer, as a
  // number without a text gives no string at all.
  EXPECT_STREQ(mode_text_key(EggHunt2P), "EGGHUNT_2P");
  EXPECT_EQ(mode_text_key(RaceMode(7)), nullptr);
  EXPECT_STREQ(difficulty_key(0), "CASUAL");
  EXPECT_EQ(difficulty_key(4), nullptr);
}

TEST(MusicVolume, StepsOnWholeTenthsAndSilencesAtZero) {
  struct Case {
    double ui, db;
    bool right;
    VolumeStep expected;
  };
  const Case cases[] = {
      {0.5, -10, true, {0.6, -8, -8, true}},
      {0.8, -4, true, {0.9, -2, -2, true}},
      {0.9, -2, true, {1.0, 0, 0, true}},
      {1.0, 0, true, {1.0, 0, 0, false}},
      {0.1, -18, false, {0.0, -20, eng::kSilenceDb, true}},
      {0.0, -20, false, {0.0, -20, eng::kSilenceDb, false}},
      {0.0, -20, true, {0.1, -18, -18, true}},
      {1.0, 0, false, {0.9, -2, -2, true}},
      // A stored value a hair off a tenth is read as the nearest tenth.
      {0.30000001, -16, false, {0.2, -18, -18, true}},
  };
  for (const Case& c : cases) {
    const VolumeStep v = volume_step(c.ui, c.db, c.right);
    EXPECT_DOUBLE_EQ(v.ui, c.expected.ui) << c.ui << (c.right ? " right" : " left");
    EXPECT_DOUBLE_EQ(v.db, c.expected.db) << c.ui;
    EXPECT_EQ(v.changed, c.expected.changed) << c.ui;
    // When nothing changed bus_db is not compared, so its value in those rows has no meaning for
    // the test.
    if (v.changed) {
      EXPECT_DOUBLE_EQ(v.bus_db, c.expected.bus_db) << c.ui;
    }
  }
  // Ten steps up from silence land exactly on the top.
  double ui = 0.0, db = -20;
  // Each result is fed back in, so rounding errors would add up. Adding 0.1 ten times in doubles
  // gives slightly less than 1.0, and the exact comparison below passes only if each step lands on
  // the nearest tenth.
  for (int i = 0; i < 10; ++i) {
    const VolumeStep v = volume_step(ui, db, true);
    ui = v.ui;
    db = v.db;
  }
  EXPECT_EQ(ui, 1.0);
  EXPECT_EQ(db, 0.0);
  // The text is the value in percent with a leading blank.
  EXPECT_EQ(volume_text(1.0), " 100");
  EXPECT_EQ(volume_text(0.0), " 0");
  EXPECT_EQ(volume_text(0.1), " 10");
}

TEST(OptionRows, SeasonAndLanguageRingsWrap) {
  // The second argument tells whether the secret season is offered and the third whether the arrow
  // is the right one. From None to the left the ring wraps to Easter without the secret season and
  // to Secret with it.
  EXPECT_EQ(season_arrow(Season::None, false, false), Season::Easter);
  EXPECT_EQ(season_arrow(Season::None, true, false), Season::Secret);
  EXPECT_EQ(season_arrow(Season::Easter, false, true), Season::None);
  EXPECT_EQ(season_arrow(Season::Easter, true, true), Season::Secret);
  EXPECT_EQ(season_arrow(Season::Secret, true, true), Season::None);
  EXPECT_EQ(language_arrow(Locale::English, false), Locale::Russian);
  EXPECT_EQ(language_arrow(Locale::Russian, true), Locale::English);
  EXPECT_EQ(language_arrow(Locale::French, true), Locale::Japanese);
  // The first title size is smaller in Russian than in German, 18 against 26.
  EXPECT_EQ(title_font_sizes(Locale::Russian)[0], 18);
  EXPECT_EQ(title_font_sizes(Locale::German)[0], 26);
  EXPECT_STREQ(locale_code(Locale::Japanese), "ja");
  // The locales are numbered 0 to 4, so 5 is the first number without a code.
  EXPECT_EQ(locale_code(Locale(5)), nullptr);
  EXPECT_STREQ(on_off_key(0), "OFF_");
  // A negative number reads as off, just like zero.
  EXPECT_STREQ(on_off_key(-1), "OFF_");
  EXPECT_STREQ(on_off_key(1), "ON_");
}

// The dates stand on both sides of the edges: Easter runs from March 15 to April 30, Halloween
// through October and Christmas through December, with the first and last days included. The year
// plays no part in the table.
TEST(TitleStartUp, SeasonOfTheDate) {
  struct Case {
    int month, day;
    Season season;
  };
  const Case cases[] = {{3, 14, Season::None},      {3, 15, Season::Easter},
                        {4, 30, Season::Easter},    {5, 1, Season::None},
                        {10, 1, Season::Halloween}, {10, 31, Season::Halloween},
                        {12, 1, Season::Christmas}, {12, 31, Season::Christmas},
                        {11, 30, Season::None},     {1, 1, Season::None}};
  for (const Case& c : cases)
    EXPECT_EQ(season_from_date({2026, c.month, c.day}), c.season) << c.month << "/" << c.day;
}

// The whole code has to match, in lower or upper case. "deu" begins like "de" but still falls back
// to English, as do an empty code and a language the game does not have.
TEST(TitleStartUp, FirstStartLanguage) {
  struct Case {
    const char* code;
    Locale locale;
  };
  const Case cases[] = {
      {"de", Locale::German},  {"DE", Locale::German},   {"fr", Locale::French},
      {"FR", Locale::French},  {"ja", Locale::Japanese}, {"JA", Locale::Japanese},
      {"ru", Locale::Russian}, {"RU", Locale::Russian},  {"en", Locale::English},
      {"es", Locale::English}, {"", Locale::English},    {"deu", Locale::English}};
  for (const Case& c : cases)
    EXPECT_EQ(locale_from_language(c.code), c.locale) << c.code;
}

// Each pair is a first and a last picture, both included. Together the five ranges cover 0 to 50
// without a gap or an overlap, so moving one edge means moving its neighbour too.
TEST(TitleStartUp, SeasonLookRanges) {
  EXPECT_EQ(background_range(Season::None), std::make_pair(25, 25));
  EXPECT_EQ(background_range(Season::Halloween), std::make_pair(0, 24));
  EXPECT_EQ(background_range(Season::Christmas), std::make_pair(32, 43));
  EXPECT_EQ(background_range(Season::Easter), std::make_pair(44, 50));
  EXPECT_EQ(background_range(Season::Secret), std::make_pair(26, 31));
}

TEST(TitleStartUp, ASeasonDropsEveryHuntButItsOwn) {
  // Goes through kRaceModes in order, so the expected lists below depend on that order as well as
  // on the rule.
  const auto dropped = [](Season season) {
    std::vector<RaceMode> out;
    for (RaceMode mode : kRaceModes)
      if (mode_dropped_in_season(season, mode)) out.push_back(mode);
    return out;
  };
  EXPECT_EQ(dropped(Season::Christmas),
            (std::vector<RaceMode>{EggHunt, TrickOrTreat, EggHunt2P, TrickOrTreat2P}));
  EXPECT_EQ(dropped(Season::Halloween),
            (std::vector<RaceMode>{EggHunt, PresentHunt, EggHunt2P, PresentHunt2P}));
  // Six is all three hunts, each in its one-player and two-player form, since neither season has a
  // hunt of its own.
  EXPECT_EQ(dropped(Season::None).size(), 6u);
  EXPECT_EQ(dropped(Season::Secret).size(), 6u);
  // An unlisted season number drops nothing.
  EXPECT_TRUE(dropped(Season(9)).empty());
}

// A step that leaves 1 to 18 lands on the opposite end and not in the same column: 3 - 6 is below
// 1 and gives 18, 15 + 6 is above 18 and gives 1. Steps of 6 move by a row.
TEST(CharacterGrid, CursorStepsWrapOverTheWholeRoster) {
  struct Case {
    int id, step, expected;
  };
  const Case cases[] = {{1, -1, 18}, {18, 1, 1}, {3, -6, 18}, {6, -6, 18}, {15, 6, 1},
                        {13, 6, 1},  {9, 6, 15}, {7, 6, 13},  {12, 6, 18}, {5, 1, 6}};
  for (const Case& c : cases)
    EXPECT_EQ(cursor_step(c.id, c.step), c.expected) << c.id << " by " << c.step;
  EXPECT_EQ(cell_of(1), (eng::Vec2{8, 72}));
  EXPECT_EQ(cell_of(12), (eng::Vec2{248, 112}));
  // A page holds 12 characters, so number 13 is the first on the second page and takes the same
  // cell as number 1.
  EXPECT_EQ(cell_of(13), (eng::Vec2{8, 72}));
  // The arguments are the button and the page: button 1 on page 2 is 1 + 12 = 13. Button 7 there
  // would be 19, beyond the roster of 18, and gives 0 for no character.
  EXPECT_EQ(grid_button_character(1, 2), 13);
  EXPECT_EQ(grid_button_character(7, 2), 0);
  EXPECT_EQ(grid_button_character(7, 1), 7);
  EXPECT_FALSE(is_secret_character(17));
  EXPECT_STREQ(secret_flag(18)->name(), "SecretChar5");
  // A character that is not secret has no flag, so the result has to be tested before its name is
  // read.
  EXPECT_FALSE(secret_flag(17));
}

// Chairs 0 to 4 form the ring and 5 joins it once unlocked. Two rows start on 5 while it is
// locked: the right arrow then gives 0 and the left one 4, so the cursor does not stay on a chair
// that is not offered.
TEST(ChairSelect, ArrowsOfferTheSecretChairOnlyOnceUnlocked) {
  struct Case {
    int type;
    bool secret, right;
    int expected;
  };
  const Case cases[] = {{4, false, true, 0},  {0, false, false, 4}, {5, false, true, 0},
                        {5, false, false, 4}, {4, true, true, 5},   {5, true, true, 0},
                        {0, true, false, 5},  {2, false, true, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(chair_arrow(c.type, c.secret, c.right), c.expected)
        << c.type << (c.secret ? " secret" : "") << (c.right ? " right" : " left");
}

TEST(ChairSelect, GoOpensTheSplitLevelInTheTwoPlayerModesOnly) {
  EXPECT_EQ(level_scene_name(2, EggHunt2P), "Level/Home_Level2_split");
  EXPECT_EQ(level_scene_name(0, Race), "Level/Home_Level0");
  // Goes through all listed modes, so a new two-player mode has to be known to is_two_players and
  // get the split level as well.
  for (RaceMode mode : kRaceModes)
    EXPECT_EQ(level_scene_name(4, mode),
              is_two_players(mode) ? "Level/Home_Level4_split" : "Level/Home_Level4")
        << to_int(mode);
  // An unlisted number has no split level, however large.
  EXPECT_EQ(level_scene_name(3, RaceMode(150)), "Level/Home_Level3");
  EXPECT_STREQ(stat_bar_animation(5), "Desk_chair");
  EXPECT_STREQ(stat_bar_animation(3), "Boss");
}

TEST(TrackSelect, ArrowsWrapAndTimesReadAsRecords) {
  // Tracks run from 0 to 4 and laps from 1 to 10, so the two rings wrap to different lowest
  // values.
  EXPECT_EQ(track_arrow(4, true), 0);
  EXPECT_EQ(track_arrow(0, false), 4);
  EXPECT_EQ(laps_arrow(10, true), 1);
  EXPECT_EQ(laps_arrow(1, false), 10);
  // 9999 seconds are 166 * 60 + 39. The minutes are not limited to two digits and no hours are
  // split off.
  EXPECT_EQ(record_time_text(9999.0), "166:39.00");
  EXPECT_EQ(record_time_text(999.0), "16:39.00");
  // Below one minute the minutes and their colon are left out; from 60.0 on they appear, padded to
  // two digits.
  EXPECT_EQ(record_time_text(12.34), "12.34");
  EXPECT_EQ(record_time_text(60.0), "01:00.00");
  // The hundredths are cut off, not rounded. Rounding would show 60.00 for a time that is still
  // under a minute.
  EXPECT_EQ(record_time_text(59.999), "59.99");
  EXPECT_EQ(record_time_text(5.5), "05.50");
  EXPECT_STREQ(track_owner_text(4), "Rozezer's ");
}

}  // namespace
}  // namespace game
