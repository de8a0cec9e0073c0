#pragma once

#include <ostream>

#include "game/state/locale.h"
#include "game/state/race_mode.h"
#include "game/state/season.h"

// Failure messages show a mode, season or language as its stored number instead of raw bytes.
namespace game {

inline void PrintTo(RaceMode mode, std::ostream* os) {
  *os << "race mode " << to_int(mode);
}
inline void PrintTo(Season season, std::ostream* os) {
  *os << "season " << to_int(season);
}
inline void PrintTo(Locale locale, std::ostream* os) {
  *os << "locale " << to_int(locale);
}

}  // namespace game
