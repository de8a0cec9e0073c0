#pragma once

#include <array>
#include <optional>

namespace game {

// The language of the texts, as the save file's `Locale` setting stores it.
enum class Locale : int {
  English = 0,
  German = 1,
  French = 2,
  Japanese = 3,
  Russian = 4,  // the screens give their fonts sizes of their own for it
};

inline constexpr std::array<Locale, 5> kLocales{Locale::English, Locale::German, Locale::French,
                                                Locale::Japanese, Locale::Russian};

constexpr int to_int(Locale locale) {
  return static_cast<int>(locale);
}

// The translation table's code of a language ("ru").
constexpr const char* locale_code(Locale locale) {
  switch (locale) {
    case Locale::English:
      return "en";
    case Locale::German:
      return "de";
    case Locale::French:
      return "fr";
    case Locale::Japanese:
      return "ja";
    case Locale::Russian:
      return "ru";
  }
  return nullptr;
}

// The language of a stored number, or nothing when the number names no language.
constexpr std::optional<Locale> locale_from_int(int number) {
  for (Locale locale : kLocales)
    if (to_int(locale) == number) return locale;
  return std::nullopt;
}

}  // namespace game
