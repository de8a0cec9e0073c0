/*
 * Supplies the default system service and the switch between it and an installed one. os() and
 * rumble() return the installed object while its pointer is set, else a static fallback, so
 * callers never handle null. The date and language defaults read the C library clock and the
 * environment through free functions that other implementations can call too.
 */
#include "engine/os/os.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>

#include <fmt/core.h>

#include "engine/os/rumble.h"

namespace eng {

Date Os::today() const {
  return local_date();
}

std::vector<std::string> Os::preferred_languages() const {
  return languages_from_environment();
}

bool Os::open_url(std::string_view url) {
  // Without a desktop there is no browser to hand the address to.
  fmt::print(stderr, "swivel: cannot open {} here\n", url);
  return false;
}

namespace {

// Built on the first call, so os() also works while other static objects are being initialised.
Os& headless_os() {
  static Os headless;
  return headless;
}
Os* g_os = nullptr;

Rumble& still_rumble() {
  static Rumble none;
  return none;
}
Rumble* g_rumble = nullptr;

// `prefix` must be lower case already, since only `s` is folded.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

Os& os() {
  return g_os ? *g_os : headless_os();
}
void set_os(Os* service) {
  g_os = service;
}

Rumble& rumble() {
  return g_rumble ? *g_rumble : still_rumble();
}
void set_rumble(Rumble* service) {
  g_rumble = service;
}

bool is_web_address(std::string_view url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (starts_with_nocase(url, scheme) && url.size() > scheme.size()) {
      // A browser given spaces or control characters may read them as a second argument.
      return std::none_of(url.begin(), url.end(),
                          [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    }
  }
  return false;
}

Date local_date() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  // On failure the result is the default Date, 1970-01-01.
  if (!localtime_r(&now, &tm)) return {};
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::string language_of_locale(std::string_view locale) {
  const size_t end = locale.find_first_of("_.@-");
  const std::string_view lang = locale.substr(0, end);
  // The length test is what turns away "C" (1) and "POSIX" (5).
  if (lang.size() < 2 || lang.size() > 3) return {};
  std::string out;
  for (char c : lang) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    out.push_back(char(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

std::vector<std::string> languages_from_environment(const char* (*getenv_fn)(const char*)) {
  auto get = [&](const char* name) -> std::string_view {
    const char* v = getenv_fn ? getenv_fn(name) : std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
  };
  std::vector<std::string> out;
  auto add = [&](std::string_view locale) {
    std::string lang = language_of_locale(locale);
    // The first mention wins, so the order of preference survives.
    if (!lang.empty() && std::find(out.begin(), out.end(), lang) == out.end())
      out.push_back(std::move(lang));
  };

  std::string_view effective;
  // The first non-empty variable decides, even when it names no language: LC_ALL=C hides
  // LANG=de_DE and makes the result empty.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    effective = get(name);
    if (!effective.empty()) break;
  }
  // The preference list only counts when a real locale is set, as gettext does it.
  if (!language_of_locale(effective).empty()) {
    std::string_view list = get("LANGUAGE");
    // LANGUAGE=pt_BR:de with LANG=de_DE.UTF-8 yields pt, de: the list goes first and the locale
    // then adds nothing new.
    while (!list.empty()) {
      const size_t colon = list.find(':');
      add(list.substr(0, colon));
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  add(effective);
  return out;
}

}  // namespace eng
