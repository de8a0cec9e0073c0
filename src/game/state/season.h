#pragma once

#include <array>
#include <optional>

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
