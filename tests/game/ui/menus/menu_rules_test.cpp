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
#include "game/ui/race/race_screens.h"

namespace game {
namespace {

// Presses of one arrow from a start value, in order.
std::vector<int> ring(int season, bool two, int start, bool right, int presses) {
  std::vector<int> out{start};
  for (int i = 0; i < presses; ++i)
    out.push_back(mode_arrow(season, two, out.back(), right));
  return out;
}

// Presses from `start` in one direction, and the values seen on the way, the start first.
struct RingCase {
  int season;
  bool two;
  int start;
  bool right;
  std::vector<int> expected;
};

TEST(ModeRing, EachSeasonOffersItsOwnCollectModeOnly) {
  const RingCase cases[] = {
      {3, true, 100, true, {100, 101, 114, 100}},
      {3, true, 100, false, {100, 114, 101, 100}},
      {3, false, 0, true, {0, 1, 14, 0}},
      {1, false, 0, false, {0, 15, 1, 0}},
      {2, true, 101, true, {101, 116, 100}},
      {0, false, 0, true, {0, 1, 0}},
      {4, true, 100, false, {100, 101, 100}},
      // A collect value that the season's ring does not name stays where it is.
      {0, false, 14, true, {14, 0}},
      {2, false, 15, true, {15, 15}},
      {2, true, 115, false, {115, 115}},
  };
  for (const RingCase& c : cases)
    EXPECT_EQ(ring(c.season, c.two, c.start, c.right, int(c.expected.size()) - 1), c.expected)
        << "season " << c.season << (c.two ? " two" : " one") << " from " << c.start
        << (c.right ? " right" : " left");
}

TEST(ModeRing, TheMenuPassesOverModesWithoutARaceScreen) {
  // The hunts have no race screen, so the arrows go round the racing modes only.
  const RingCase cases[] = {
      {2, false, 0, true, {0, 1, 0, 1}},     {2, false, 0, false, {0, 1, 0}},
      {1, true, 100, true, {100, 101, 100}}, {3, true, 101, false, {101, 100, 101}},
      {0, false, 1, true, {1, 0}},
  };
  for (const RingCase& c : cases) {
    std::vector<int> walk{c.start};
    for (size_t i = 1; i < c.expected.size(); ++i)
      walk.push_back(playable_mode_arrow(c.season, c.two, walk.back(), c.right));
    EXPECT_EQ(walk, c.expected) << "season " << c.season << " from " << c.start;
  }
  for (int mode : {0, 1, 100, 101})
    EXPECT_TRUE(race_mode_playable(mode)) << mode;
  for (int mode : {14, 15, 16, 114, 115, 116, 7})
    EXPECT_FALSE(race_mode_playable(mode)) << mode;
}

TEST(ModeRing, PlayerCountFormsAndTexts) {
  EXPECT_EQ(one_player_form(101), 1);
  EXPECT_EQ(one_player_form(116), 16);
  EXPECT_EQ(one_player_form(1), 1);
  EXPECT_EQ(two_player_form(14), 114);
  EXPECT_EQ(two_player_form(100), 100);
  EXPECT_STREQ(mode_text_key(114), "EGGHUNT_2P");
  EXPECT_EQ(mode_text_key(7), nullptr);
  EXPECT_STREQ(difficulty_key(0), "CASUAL");
  EXPECT_EQ(difficulty_key(4), nullptr);
}

TEST(MusicVolume, StepsOnWholeTenthsAndSilencesAtZero) {
  struct Case {
    double ui, db;
    bool right;
    Volume_step expected;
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
    const Volume_step v = volume_step(c.ui, c.db, c.right);
    EXPECT_DOUBLE_EQ(v.ui, c.expected.ui) << c.ui << (c.right ? " right" : " left");
    EXPECT_DOUBLE_EQ(v.db, c.expected.db) << c.ui;
    EXPECT_EQ(v.changed, c.expected.changed) << c.ui;
    if (v.changed) {
      EXPECT_DOUBLE_EQ(v.bus_db, c.expected.bus_db) << c.ui;
    }
  }
  // Ten steps up from silence land exactly on the top.
  double ui = 0.0, db = -20;
  for (int i = 0; i < 10; ++i) {
    const Volume_step v = volume_step(ui, db, true);
    ui = v.ui;
    db = v.db;
  }
  EXPECT_EQ(ui, 1.0);
  EXPECT_EQ(db, 0.0);
  EXPECT_EQ(volume_text(1.0), " 100");
  EXPECT_EQ(volume_text(0.0), " 0");
  EXPECT_EQ(volume_text(0.1), " 10");
}

TEST(OptionRows, SeasonAndLanguageRingsWrap) {
  EXPECT_EQ(season_arrow(0, false, false), 3);
  EXPECT_EQ(season_arrow(0, true, false), 4);
  EXPECT_EQ(season_arrow(3, false, true), 0);
  EXPECT_EQ(season_arrow(3, true, true), 4);
  EXPECT_EQ(season_arrow(4, true, true), 0);
  EXPECT_EQ(language_arrow(0, false), 4);
  EXPECT_EQ(language_arrow(4, true), 0);
  EXPECT_EQ(language_arrow(2, true), 3);
  EXPECT_EQ(title_font_sizes(4)[0], 18);
  EXPECT_EQ(title_font_sizes(1)[0], 26);
  EXPECT_STREQ(on_off_key(0), "OFF_");
  EXPECT_STREQ(on_off_key(-1), "OFF_");
  EXPECT_STREQ(on_off_key(1), "ON_");
}

TEST(TitleStartUp, SeasonOfTheDate) {
  struct Case {
    int month, day, season;
  };
  const Case cases[] = {{3, 14, 0},  {3, 15, 3}, {4, 30, 3},  {5, 1, 0},   {10, 1, 1},
                        {10, 31, 1}, {12, 1, 2}, {12, 31, 2}, {11, 30, 0}, {1, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(season_from_date({2026, c.month, c.day}), c.season) << c.month << "/" << c.day;
}

TEST(TitleStartUp, FirstStartLanguage) {
  struct Case {
    const char* code;
    int locale;
  };
  const Case cases[] = {{"de", 1}, {"DE", 1}, {"fr", 2}, {"FR", 2}, {"ja", 3}, {"JA", 3},
                        {"ru", 4}, {"RU", 4}, {"en", 0}, {"es", 0}, {"", 0},   {"deu", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(locale_from_language(c.code), c.locale) << c.code;
}

TEST(TitleStartUp, SeasonLookRanges) {
  EXPECT_EQ(background_range(0), std::make_pair(25, 25));
  EXPECT_EQ(background_range(1), std::make_pair(0, 24));
  EXPECT_EQ(background_range(2), std::make_pair(32, 43));
  EXPECT_EQ(background_range(3), std::make_pair(44, 50));
  EXPECT_EQ(background_range(4), std::make_pair(26, 31));
  // The season's own collect mode stays; the other seasons' are dropped.
  EXPECT_EQ(modes_dropped_in_season(2), (std::vector<int>{14, 114, 15, 115}));
  EXPECT_EQ(modes_dropped_in_season(4).size(), 6u);
}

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
  EXPECT_EQ(cell_of(13), (eng::Vec2{8, 72}));
  EXPECT_EQ(grid_button_character(1, 2), 13);
  EXPECT_EQ(grid_button_character(7, 2), 0);
  EXPECT_EQ(grid_button_character(7, 1), 7);
  EXPECT_FALSE(is_secret_character(17));
  EXPECT_STREQ(secret_flag(18), "SecretChar5");
}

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
  EXPECT_EQ(level_scene_name(2, 114), "Level/Home_Level2_split");
  EXPECT_EQ(level_scene_name(0, 1), "Level/Home_Level0");
  for (int mode : {100, 101, 114, 115, 116})
    EXPECT_EQ(level_scene_name(4, mode), "Level/Home_Level4_split") << mode;
  for (int mode : {0, 1, 14, 15, 16})
    EXPECT_EQ(level_scene_name(3, mode), "Level/Home_Level3") << mode;
  EXPECT_STREQ(stat_bar_animation(5), "Desk_chair");
  EXPECT_STREQ(stat_bar_animation(3), "Boss");
}

TEST(TrackSelect, ArrowsWrapAndTimesReadAsRecords) {
  EXPECT_EQ(track_arrow(4, true), 0);
  EXPECT_EQ(track_arrow(0, false), 4);
  EXPECT_EQ(laps_arrow(10, true), 1);
  EXPECT_EQ(laps_arrow(1, false), 10);
  EXPECT_EQ(record_time_text(9999.0), "166:39.00");
  EXPECT_EQ(record_time_text(999.0), "16:39.00");
  EXPECT_EQ(record_time_text(12.34), "12.34");
  EXPECT_EQ(record_time_text(60.0), "01:00.00");
  EXPECT_EQ(record_time_text(59.999), "59.99");
  EXPECT_EQ(record_time_text(5.5), "05.50");
  EXPECT_STREQ(track_owner_text(4), "Rozezer's ");
}

}  // namespace
}  // namespace game
