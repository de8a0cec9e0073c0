/*
 * Loads small CSV tables into a TranslationTable and checks the texts it gives per locale, the
 * fallbacks for empty cells and unknown keys, and how it treats bad rows, headers and files.
 * Problems are reported on stderr, so the tests capture that stream around the calls that should
 * complain and count the messages. One test uses the table shared through translations() and
 * empties it again.
 */
#include "engine/text/translation_table.h"
#include "support/test_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace eng {
namespace {

// The first column holds the keys and the others one language each. CREDITS has only an English
// text, and English, being the first language, is what its empty cells fall back to.
const char* const kTable =
    "key,en,de,fr,ja,ru\n"
    "PLAY,Play,Spielen,Jouer,プレイ,Играть\n"
    "QUIT,\"Quit, really?\",\"Wirklich \"\"beenden\"\"?\",Quitter,終了,Выход\n"
    "CREDITS,\"Made by\nus\",,,,\n";

// Counts the places where needle occurs. The search resumes one character after each hit, so
// overlapping occurrences count too.
size_t count(const std::string& haystack, const std::string& needle) {
  size_t n = 0;
  for (size_t p = haystack.find(needle); p != std::string::npos; p = haystack.find(needle, p + 1)) {
    ++n;
  }
  return n;
}

TEST(TranslationTable, TextsPerLocale) {
  TranslationTable t;
  ASSERT_TRUE(t.load_csv(kTable));
  EXPECT_EQ(t.locales(), (std::vector<std::string>{"en", "de", "fr", "ja", "ru"}));
  EXPECT_EQ(t.size(), 3u);
  EXPECT_EQ(t.tr("PLAY"), "Play");
  EXPECT_TRUE(t.set_locale("de"));
  EXPECT_EQ(t.tr("QUIT"), "Wirklich \"beenden\"?");
  // Locales are also chosen by index, counted from 0 without the key column: 3 is "ja".
  EXPECT_TRUE(t.set_locale(3));
  EXPECT_EQ(t.tr("PLAY"), "プレイ");
  EXPECT_EQ(t.locale(), "ja");
  // An empty cell falls back to the first language.
  EXPECT_EQ(t.tr("CREDITS"), "Made by\nus");
  // A system locale name is accepted as well: country and encoding are ignored and "ru" is found.
  EXPECT_TRUE(t.set_locale(std::string_view("ru_RU.UTF-8")));
  EXPECT_EQ(t.tr("PLAY"), "Играть");
  t.set_locale(0);
  EXPECT_EQ(t.tr("QUIT"), "Quit, really?");
}

TEST(TranslationTable, UnknownLocaleKeepsTheCurrentOne) {
  TranslationTable t;
  t.load_csv(kTable);
  t.set_locale("fr");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(t.set_locale("xx"));
  // Five languages have the indexes 0 to 4, so 5 is the first one past the end.
  EXPECT_FALSE(t.set_locale(5));
  EXPECT_FALSE(t.set_locale(-1));
  EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
  EXPECT_EQ(t.tr("PLAY"), "Jouer");
}

TEST(TranslationTable, MissingKeyReadsAsItselfAndIsReportedOnce) {
  TranslationTable t;
  t.load_csv(kTable);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(t.tr("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(t.tr("NO_SUCH_KEY"), "NO_SUCH_KEY");
  // Changing the language does not make the table forget which keys it has already reported.
  t.set_locale(1);
  EXPECT_EQ(t.tr("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(t.tr("OTHER"), "OTHER");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(count(err, "NO_SUCH_KEY"), 1u) << err;
  EXPECT_EQ(count(err, "OTHER"), 1u) << err;
}

TEST(TranslationTable, BadRowsAreReportedWithLineAndSkipped) {
  const std::string text = std::string("key,en,de\n") +
                           "A,a,ä\n"
                           "SHORT,only\n"           // line 3: too few cells
                           "B,\"b\nb\",bb\n"        // lines 4-5
                           "BROKEN,x\"y,z\n"        // line 6: stray quote
                           "A,again,wieder\n"       // line 7: duplicate
                           ",,\n"                   // spacer row, silently skipped
                           ",no key,kein\n"         // line 9
                           "BAD_UTF8,\xff\xfe,x\n"  // line 10
                           "C,c,cc\n" +
                           "HUGE,h," + std::string(2'000'000, 'x') +
                           "\n" +                               // line 12: a 2 MB German text
                           std::string(2000, 'K') + ",k,kk\n";  // line 13: a key longer than a cell
  // Of these rows A, B, C and HUGE remain, which gives the size of 4 below. HUGE loses only its
  // German cell, while the other rows with a complaint are dropped whole.
  TranslationTable t;
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(t.load_csv(text, "translations.csv"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  for (const char* where :
       {"translations.csv:3:", "translations.csv:6:", "translations.csv:7:", "translations.csv:9:",
        "translations.csv:10:", "translations.csv:12:", "translations.csv:13:"}) {
    EXPECT_EQ(count(err, where), 1u) << where << "\n" << err.substr(0, 2000);
  }
  // Seven messages in all means that nothing was said about the spacer row or the good rows.
  EXPECT_EQ(count(err, "translations.csv:"), 7u) << err.substr(0, 2000);
  EXPECT_LT(err.size(), 2000u) << "a long cell is named, not printed";
  EXPECT_LT(err.find(":3:"), err.find(":6:")) << "messages in line order";
  EXPECT_EQ(t.size(), 4u);
  EXPECT_EQ(t.tr("A"), "a");  // the first row of a key stays
  EXPECT_EQ(t.tr("B"), "b\nb");
  EXPECT_EQ(t.tr("C"), "c");
  EXPECT_FALSE(t.has_key("SHORT"));
  EXPECT_FALSE(t.has_key("BROKEN"));
  // The over-long German text is left out: German reads the first language's.
  t.set_locale("de");
  EXPECT_EQ(t.tr("HUGE"), "h");
}

TEST(TranslationTable, UnusableHeaderLoadsNothing) {
  // In turn: no header at all, a first column that is not "key", no language column, and a quote
  // that is never closed in the header.
  for (const char* text : {"", "en,de\nA,a\n", "key\nA\n", "\"key,en\nA,a\n"}) {
    TranslationTable t;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(t.load_csv(text));
    EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty()) << text;
    EXPECT_EQ(t.size(), 0u) << text;
    EXPECT_EQ(t.locale(), "");
  }
}

TEST(TranslationTable, ReloadReplacesTheTableAndKeepsAValidLocale) {
  TranslationTable t;
  t.load_csv(kTable);
  t.set_locale(4);
  t.load_csv("key,en,de\nPLAY,Go,Los\n");
  // Index 4 was "ru". The new table has only 0 and 1, so the choice returns to the first language
  // instead of pointing past the end.
  EXPECT_EQ(t.locale_index(), 0);
  EXPECT_EQ(t.tr("PLAY"), "Go");
  EXPECT_FALSE(t.has_key("QUIT"));
}

TEST(TranslationTable, LoadsFromFileAndReportsAMissingOne) {
  const auto dir = test_support::fresh_test_dir("text");
  const auto path = dir / "translations.csv";
  std::ofstream(path, std::ios::binary) << kTable;
  TranslationTable t;
  EXPECT_TRUE(t.load_file(path));
  EXPECT_EQ(t.tr("PLAY"), "Play");

  // Whatever stands in the table's place, one line and no texts; nothing throws or waits.
  std::filesystem::create_directories(dir / "folder.csv");
  // Opening a pipe for reading normally blocks until someone opens it for writing, and here nobody
  // does. A load that simply opened the path would hang the test.
  ASSERT_EQ(::mkfifo((dir / "pipe.csv").c_str(), 0600), 0);
  // The 7 bytes of the header line push the file just over the size limit.
  std::ofstream(dir / "huge.csv", std::ios::binary)
      << "key,en\n"
      << std::string(TranslationTable::kMaxFileBytes, 'x');
  for (const char* name : {"missing.csv", "folder.csv", "pipe.csv", "huge.csv"}) {
    // The good table is loaded again before each bad file, so the size of 0 below shows that a
    // failed load also drops the texts already there.
    ASSERT_TRUE(t.load_file(path)) << name;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(t.load_file(dir / name)) << name;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(name), std::string::npos) << err;
    EXPECT_EQ(count(err, "\n"), 1u) << err;
    EXPECT_EQ(t.size(), 0u) << name;
    EXPECT_EQ(t.tr("PLAY"), "PLAY") << name;
  }
  std::filesystem::remove_all(dir);
}

TEST(TranslationTable, GlobalAccessor) {
  // translations() gives the same table on each call, and the free function tr() reads from it
  // with the locale chosen there.
  ASSERT_TRUE(translations().load_csv(kTable));
  translations().set_locale("fr");
  EXPECT_EQ(tr("PLAY"), "Jouer");
  ::testing::internal::CaptureStderr();
  translations().load_csv("");  // leave the shared table empty for other tests
  EXPECT_EQ(tr("PLAY"), "PLAY");
  ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace eng
