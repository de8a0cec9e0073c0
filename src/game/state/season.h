#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/state/race_mode.h"

namespace game {

// The season look of a run: from the calendar, the season option or a typed code.
enum class Season : int {
  None = 0,
  Halloween = 1,
  Christmas = 2,
  Easter = 3,
  Secret = 4,  // unlocked by a typed code; it has no hunt of its own
};

inline constexpr std::array<Season, 5> kSeasons{Season::None, Season::Halloween, Season::Christmas,
                                                Season::Easter, Season::Secret};

constexpr int to_int(Season season) {
  return static_cast<int>(season);
}

// The season of a stored number, or nothing when the number names no season.
constexpr std::optional<Season> season_from_int(int number) {
  for (Season season : kSeasons)
    if (to_int(season) == number) return season;
  return std::nullopt;
}

// The name of a season on the command line ("none", "halloween", "christmas", "easter",
// "secret").
constexpr std::string_view season_name(Season season) {
  switch (season) {
    case Season::None:
      return "none";
    case Season::Halloween:
      return "halloween";
    case Season::Christmas:
      return "christmas";
    case Season::Easter:
      return "easter";
    case Season::Secret:
      return "secret";
  }
  return {};
}

// The season of a command-line name, or nothing for a word that names none. Letter case does
// not matter.
constexpr std::optional<Season> season_from_name(std::string_view word) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  for (Season season : kSeasons) {
    const std::string_view name = season_name(season);
    if (name.size() != word.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i)
      same = lower(word[i]) == name[i];
    if (same) return season;
  }
  return std::nullopt;
}

// The seasons whose evenings need the racers' and the chairs' lights: every one but no season
// and Easter (an unlisted number counts as lit).
constexpr bool is_lit(Season season) {
  return season != Season::None && season != Season::Easter;
}

// The hunt that belongs to a season (its one-player form), or nothing for a season without one.
constexpr std::optional<RaceMode> collect_mode(Season season) {
  switch (season) {
    case Season::Halloween:
      return RaceMode::TrickOrTreat;
    case Season::Christmas:
      return RaceMode::PresentHunt;
    case Season::Easter:
      return RaceMode::EggHunt;
    default:
      return std::nullopt;
  }
}

}  // namespace game
