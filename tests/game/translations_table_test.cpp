// The game's own translation table, data/translations.csv, as it ships.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <utf8.h>

#include "engine/text/csv.h"
#include "engine/text/translation_table.h"

namespace {

// The build has to define SWIVEL_TEST_DATA_DIR as a string literal for the folder of the data. The
// path also goes to load_csv as the name of the text it parses.
const std::string kPath = std::string(SWIVEL_TEST_DATA_DIR) + "/translations.csv";
// The order is part of the test: it has to match the header's columns after "key", since a cell's
// column number less one picks its locale here, and table.locales() is compared with the whole
// list.
const std::vector<std::string> kLocales = {"en", "de", "fr", "ja", "ru"};

// Every key the screens look up.
const std::vector<std::string> kScreenKeys = {
    // race screens and the pause menu
    "TEXT_START", "TEXT_START_EGGHUNT", "TEXT_START_TOT", "TEXT_START_XMAS", "TEXT_ESCAPE_GHOST",
    "ROUND", "TIME_2P_RACE", "LAST", "BEST", "TIME_LEFT", "POSITION", "PAUSE", "CONTINUE",
    "RESTART", "TITLE",
    // results
    "NEW_RECORD", "FINISHED", "TOTAL_TIME", "BEST_LAP", "RECORD", "RECORD_LAP", "RECORD_TRACK2",
    "RECORD_ROUND", "EGGS_COLLECTED", "SWEETS_COLLECTED", "GHOSTS_ENCOUNTER", "GHOSTS_ENCOUNTER2",
    "SCORE_FINAL", "SCORE", "PRESENTS_COLLECTED", "PRESENTS_COLLECTED_",
    // title, mode menu, options, quit dialog
    "GAME_TITLE", "SINGLEPLAYER", "TWOPLAYERS", "PLAYER1_", "PLAYER2_", "OPTIONS", "QUIT", "VOLUME",
    "FULLSCREEN", "CODE", "HALLOWEEN_EDITION", "XMAS_EDITION", "EASTER_EDITION", "SWINGER_EDITION",
    "GAME_MODE", "TIME_ATTACK", "RACE_AI", "EGGHUNT", "TRICK_OR_TREAT", "XMAS_PRESENT_MADNESS",
    "TIME_ATTACK_2P", "RACE_AI_2P", "EGGHUNT_2P", "TRICK_OR_TREAT_2P", "XMAS_PRESENT_MADNESS_2P",
    "AI_OPPONENTS", "DIFFICULTY", "CASUAL", "EASY", "NORMAL", "HARD", "NAME", "OK", "CANCEL",
    "QUITTEXT", "YES", "NO", "TOUCH", "VIBRATE", "GLOW", "SEASON", "NORMAL_", "HALLOWEEN", "XMAS",
    "EASTER", "SWINGERSCLUB", "LANGUAGE", "LANGUAGE_", "BIG_CHAIR", "ON_", "OFF_",
    // character, track and chair select
    "PLAYER1", "PLAYER2", "P1", "P2", "GO", "BACK", "TRACK", "HOME", "ROUNDS", "EGGS", "SWEETS",
    "PRESENTS", "LEVEL_REFUSED", "SELECT_CHAIR", "SELECT_CHAIR_TEXT", "STATS", "SPEED",
    "ACCELERATION", "POWER", "ENERGY", "REGULAR", "ROGUE", "RACER", "BOSS", "MCFLY", "TOILET",
    "REGULAR_TEXT", "ROGUE_TEXT", "RACER_TEXT", "BOSS_TEXT", "MCFLY_TEXT", "TOILET_TEXT"};

// Texts that a number follows directly ("Lap " + "2 / 3") and texts that follow one
// ("12" + " eggs"): without the blank (or the Japanese colon and counter) they run together.
const std::vector<std::string> kBeforeNumber = {"ROUND",
                                                "TIME_2P_RACE",
                                                "LAST",
                                                "BEST",
                                                "TIME_LEFT",
                                                "POSITION",
                                                "RECORD",
                                                "RECORD_LAP",
                                                "RECORD_TRACK2",
                                                "RECORD_ROUND",
                                                "EGGS_COLLECTED",
                                                "SWEETS_COLLECTED",
                                                "GHOSTS_ENCOUNTER",
                                                "GHOSTS_ENCOUNTER2",
                                                "SCORE_FINAL",
                                                "SCORE",
                                                "PRESENTS_COLLECTED",
                                                "PRESENTS_COLLECTED_"};
// These texts are checked at their start and those of kBeforeNumber at their end, because the
// number stands on the other side.
const std::vector<std::string> kAfterNumber = {"EGGS", "SWEETS", "PRESENTS"};

// Binary mode keeps the bytes as they are on disk, line ends included. A file that cannot be
// opened gives an empty string and no error, so the caller has to check for that.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Both ends of the range count. The loop has no step of its own because utf8::next moves the
// iterator past the whole character it decodes; it throws on malformed UTF-8, which then fails the
// calling test.
bool has_code_point_in(const std::string& s, char32_t lo, char32_t hi) {
  for (auto it = s.begin(); it != s.end();) {
    const char32_t c = utf8::next(it, s.end());
    if (c >= lo && c <= hi) return true;
  }
  return false;
}

// Each test reads the file afresh and gets it in two forms: the parsed rows, to look at cells as
// they stand in the file, and the raw text, to be loaded into a TranslationTable as the game would
// see it.
class ShippedTable : public ::testing::Test {
 protected:
  void SetUp() override {
    text = read_file(kPath);
    // A fatal failure in SetUp keeps googletest from running the test body, so the tests can rely
    // on there being a first row.
    ASSERT_FALSE(text.empty()) << kPath;
    csv = eng::parse_csv(text);
    ASSERT_FALSE(csv.rows.empty());
  }
  std::string text;
  eng::CsvResult csv;
};

TEST_F(ShippedTable, EveryRowIsWellFormedAndComplete) {
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(csv.errors.empty()) << csv.errors.front().line << ": " << csv.errors.front().message;
  // This stops the test when the header differs, because the checks below take the meaning of a
  // cell from its column alone.
  ASSERT_EQ(csv.rows[0].fields, (std::vector<std::string>{"key", "en", "de", "fr", "ja", "ru"}));
  std::set<std::string> keys;
  for (size_t i = 1; i < csv.rows.size(); ++i) {
    const auto& row = csv.rows[i];
    SCOPED_TRACE("line " + std::to_string(row.line));
    // A row of another length ends the whole test here, as the loop below reads fields 1 to 5
    // without a check.
    ASSERT_EQ(row.fields.size(), 6u);
    // insert reports false in second when the key is already in the set, which is how a key used
    // twice shows up, however far apart its rows are.
    EXPECT_TRUE(keys.insert(row.fields[0]).second) << "twice: " << row.fields[0];
    // Column 0 is the key, so texts start at 1: column 1 goes with kLocales[0], "en", and column 5
    // with kLocales[4], "ru".
    for (size_t c = 1; c < 6; ++c) {
      const std::string& cell = row.fields[c];
      EXPECT_FALSE(cell.empty()) << row.fields[0] << " has no " << kLocales[c - 1] << " text";
      EXPECT_TRUE(utf8::is_valid(cell.begin(), cell.end())) << row.fields[0];
      EXPECT_EQ(cell.find('\t'), std::string::npos) << row.fields[0];
    }
  }
}

TEST_F(ShippedTable, LoadsQuietlyWithEveryKeyTheScreensUse) {
  eng::TranslationTable table;
  // The capture starts before the load and ends after the key lookups, so a warning printed by
  // either one fails the comparison with the empty string.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(table.load_csv(text, kPath));
  for (const auto& key : kScreenKeys)
    EXPECT_TRUE(table.has_key(key)) << "missing: " << key;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(table.locales(), kLocales);
}

TEST_F(ShippedTable, JapaneseAndRussianAreWrittenInTheirOwnScripts) {
  // The game's name stays as it is everywhere; Japanese games mark the players 1P and 2P.
  const std::set<std::string> kProperNames = {"GAME_TITLE"};
  // These keys are let off the Japanese check alone; their Russian text still needs Cyrillic.
  const std::set<std::string> kLatinInJapanese = {"P1", "P2"};
  for (size_t i = 1; i < csv.rows.size(); ++i) {
    const auto& f = csv.rows[i].fields;
    // Rows of the wrong length are passed over, as the test for complete rows already reports them
    // and f[4] or f[5] might not exist.
    if (f.size() != 6 || kProperNames.count(f[0])) continue;
    SCOPED_TRACE(f[0]);
    if (!kLatinInJapanese.count(f[0])) {
      // The range takes in Japanese punctuation, both kana and the common ideographs. One such
      // character is enough, so a text that mixes in Latin letters passes. The full-width colon,
      // U+FF1A, lies outside and does not count by itself.
      EXPECT_TRUE(has_code_point_in(f[4], 0x3000, 0x9FFF)) << "ja: " << f[4];
    }
    // This is the basic Cyrillic block, and again a single character from it is enough.
    EXPECT_TRUE(has_code_point_in(f[5], 0x0400, 0x04FF)) << "ru: " << f[5];
  }
}

TEST_F(ShippedTable, TextsJoinedWithNumbersLeaveRoomForThem) {
  eng::TranslationTable table;
  ASSERT_TRUE(table.load_csv(text, kPath));
  for (const auto& loc : kLocales) {
    // If the switch failed, the texts of another locale would be checked under this one's name, so
    // the test stops instead.
    ASSERT_TRUE(table.set_locale(loc));
    for (const auto& key : kBeforeNumber) {
      const std::string t = table.tr(key);
      SCOPED_TRACE(loc + " " + key + " \"" + t + "\"");
      // The comparison is by bytes, so the full-width colon matches as its whole UTF-8 sequence.
      // "Lap " passes, while "Lap" would show as "Lap2 / 3".
      EXPECT_TRUE(t.ends_with(" ") || t.ends_with("：") || t.ends_with(": "));
    }
    for (const auto& key : kAfterNumber) {
      const std::string t = table.tr(key);
      SCOPED_TRACE(loc + " " + key + " \"" + t + "\"");
      EXPECT_TRUE(t.starts_with(" ") || t.starts_with("個"));
    }
  }
}

// LANGUAGE_ is the one key whose text names the column it stands in, so a swap of two columns, or
// a name translated into another language, is caught here.
TEST_F(ShippedTable, EachLanguageNamesItselfInItsOwnWords) {
  eng::TranslationTable table;
  ASSERT_TRUE(table.load_csv(text, kPath));
  const std::pair<const char*, const char*> names[] = {{"en", "English"},
                                                       {"de", "Deutsch"},
                                                       {"fr", "Français"},
                                                       {"ja", "日本語"},
                                                       {"ru", "Русский"}};
  for (auto [loc, name] : names) {
    ASSERT_TRUE(table.set_locale(loc));
    EXPECT_EQ(table.tr("LANGUAGE_"), name);
  }
}

}  // namespace
