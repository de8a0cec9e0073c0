#pragma once

#include <array>

#include "game/state/season.h"

namespace game {

// Which seasons a decoration rule holds in, indexed by season number (none, Halloween,
// Christmas, Easter, secret).
using SeasonSet = std::array<bool, kSeasons.size()>;

constexpr bool holds_in(const SeasonSet& set, Season s) {
  const int i = to_int(s);
  return i >= 0 && i < int(set.size()) && set[size_t(i)];
}

// The decoration's season rules, read once at start-up.
inline constexpr SeasonSet kChristmasPictures{false, false, true, false, false};
inline constexpr SeasonSet kCarLightsOn{false, true, true, false, false};
inline constexpr SeasonSet kBlueLampOff{true, false, false, false, false};
inline constexpr SeasonSet kPumpkinLit{false, true, false, false, false};

}  // namespace game
