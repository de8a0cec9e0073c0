// The engine's OS service: its headless default, the shared helpers and the SDL one.

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <map>
#include <string>

#include "engine/os/os.h"
#include "engine/os/rumble.h"
#include "platform/sdl/sdl_os.h"

namespace eng {
namespace {

// The cases fix three rules: the scheme is http or https in either letter case, something must
// follow the "://", and a space anywhere refuses the address, even a leading one before an
// otherwise good URL.
TEST(OsHelpers, OnlyWebAddressesOpen) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/swivel", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"https://", false},
      {"ftp://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"", false},
      {"https://example.org/a b", false},
      {" https://example.org", false},
  };
  for (const auto& [url, ok] : cases)
    EXPECT_EQ(is_web_address(url), ok) << url;
}

TEST(OsHelpers, LanguageOfLocaleName) {
  // The language is the part before the first "_", "-", "." or "@", in lower case, so "RU_ru"
  // gives "ru". "C" and "POSIX" name no language and give an empty string, as does a part with a
  // digit in it, such as "e1".
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de"}, {"pt_BR", "pt"},    {"ja", "ja"},  {"RU_ru", "ru"},
      {"fr-CA", "fr"},       {"sr@latin", "sr"}, {"C", ""},     {"C.UTF-8", ""},
      {"POSIX", ""},         {"", ""},           {"e1_XX", ""}, {"fil_PH", "fil"},
  };
  for (const auto& [locale, lang] : cases)
    EXPECT_EQ(language_of_locale(locale), lang) << locale;
}

// fake_getenv receives nothing but a name, so the table it looks in has to live outside it.
std::map<std::string, std::string> g_env;
// Like getenv, returns null for an unset name. The pointer leads into the string held by g_env, so
// it is good only until that entry changes or the map is replaced.
const char* fake_getenv(const char* name) {
  auto it = g_env.find(name);
  return it == g_env.end() ? nullptr : it->second.c_str();
}

TEST(OsHelpers, LanguagesFromTheEnvironment) {
  using List = std::vector<std::string>;
  struct Case {
    std::map<std::string, std::string> env;
    List expected;
  };
  // LC_ALL and LC_MESSAGES each win over LANG. LANGUAGE is a colon-separated list kept in its
  // order, with every entry cut to its language: "ja:de_AT:ru" gives ja, de, ru.
  const Case cases[] = {
      {{}, {}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, {"ja"}},
      {{{"LANG", "en_US"}, {"LC_MESSAGES", "fr_FR"}}, {"fr"}},
      {{{"LANG", "ru_RU"}, {"LANGUAGE", "ja:de_AT:ru"}}, {"ja", "de", "ru"}},
      // The preference list is ignored under the C locale.
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
  };
  for (const Case& c : cases) {
    g_env = c.env;
    EXPECT_EQ(languages_from_environment(fake_getenv), c.expected);
  }
  g_env.clear();
}

TEST(OsService, HeadlessDefaultAnswersWithoutAWindow) {
  Os& o = os();
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  const Date d = o.today();
  // std::tm counts years from 1900 and months from 0, while Date holds the calendar numbers.
  EXPECT_EQ(d.year, tm.tm_year + 1900);
  EXPECT_EQ(d.month, tm.tm_mon + 1);
  EXPECT_EQ(d.day, tm.tm_mday);
  EXPECT_FALSE(o.is_fullscreen());
  // Without a window the request is accepted and changes nothing.
  o.set_fullscreen(true);
  EXPECT_FALSE(o.is_fullscreen());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(o.open_url("https://example.org"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("example.org"), std::string::npos);
}

TEST(OsService, InstalledServiceReplacesTheDefaultUntilRemoved) {
  struct Fixed : Os {
    Date today() const override { return {2024, 12, 24}; }
  } fixed;
  set_os(&fixed);
  EXPECT_EQ(os().today(), (Date{2024, 12, 24}));
  // The quit flag belongs to the service object: it is set on fixed, and the default that comes
  // back below still reads false.
  os().request_quit();
  EXPECT_TRUE(fixed.quit_requested());
  // fixed lives on this test's stack, so it must be uninstalled before the test returns.
  set_os(nullptr);
  EXPECT_NE(&os(), &fixed);
  EXPECT_FALSE(os().quit_requested());
}

TEST(RumbleService, DefaultFeelsNothingAndAFakeRecords) {
  EXPECT_FALSE(rumble().handheld_supported());
  rumble().rumble(0, 1, 1, 1);  // does nothing, does not crash

  struct Recorder : Rumble {
    struct Call {
      int slot;
      double weak, strong, seconds;
    };
    std::vector<Call> calls;
    void rumble(int slot, double weak, double strong, double seconds) override {
      calls.push_back({slot, weak, strong, seconds});
    }
  } rec;
  set_rumble(&rec);
  rumble().rumble(1, 0.2, 0.8, 0.5);
  // Recorder overrides rumble alone, yet stop is recorded too: it arrives as a rumble of zero
  // seconds for that slot.
  rumble().stop(0);
  set_rumble(nullptr);
  // This goes to the default again, which is why the recorder still holds two calls.
  rumble().rumble(1, 1, 1, 1);
  ASSERT_EQ(rec.calls.size(), 2u);
  EXPECT_EQ(rec.calls[0].slot, 1);
  EXPECT_DOUBLE_EQ(rec.calls[0].strong, 0.8);
  EXPECT_EQ(rec.calls[1].slot, 0);
  EXPECT_DOUBLE_EQ(rec.calls[1].seconds, 0.0);
}

TEST(SdlOsService, HeadlessChecksAddressesButLaunchesNothing) {
  sdl::SdlOs o(nullptr, /*headless=*/true);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(o.open_url("file:///etc/passwd"));
  EXPECT_TRUE(o.last_opened_url().empty());
  // Headless, an accepted address reports success and is remembered, while the refused one above
  // left the record empty.
  EXPECT_TRUE(o.open_url("https://example.org/credits"));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(o.last_opened_url(), "https://example.org/credits");
  EXPECT_FALSE(o.is_fullscreen());
  // With no window to measure, the size is that of the 320×180 canvas.
  EXPECT_EQ(o.window_size(), (Vec2{320, 180}));
}

}  // namespace
}  // namespace eng
