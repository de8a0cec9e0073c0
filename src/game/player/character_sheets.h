#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "game/player/chair_types.h"
#include "game/state/season.h"

// Which sprite sheet a racer wears: the table of 540 sheets (5 season looks x 6 chair looks x
// 18 characters) that players and opponents choose from at start-up, and the racer's light
// per season.
namespace game {

// The roster: character ids 1 to 18, the players' and the opponents' alike.
inline constexpr int kRosterSize = 18;
// One chair look per chair type (chair_types.h).
inline constexpr int kChairLooks = kChairTypeCount;

// Image number of a character id 1-18 (the sheets are numbered differently from the
// characters); nullopt outside 1-18.
std::optional<int> character_image_number(int character);

// Whether a character has no sheet of its own in a season's look and wears the normal one.
bool lacks_season_look(Season season, int character);

// "Player/Char<image><look><chair>_6c.png" for the season's look (`seasonEvent`), chair look
// 0-5 (`chairType`) and character 1-18, with the looks that some characters lack falling back
// to the normal look. nullopt when any value is out of range.
std::optional<std::string> sheet_name(Season season, int chair_type, int character);

// The current sheet set of a racer, `Char1` to `Char18` (index character id minus 1).
using SheetSet = std::array<std::string, kRosterSize>;

// The set a racer holds before start-up: the normal look on the plain desk chair.
SheetSet default_sheet_set();

// The racer's light as the season sets it. Unset fields are left as the scene gives them.
struct RacerLight {
  bool enabled = false;
  std::optional<double> energy;
  std::optional<eng::Color> color;
};

// What check_season decides: the new sheet set (nullopt = keep the current one) and the
// light (nullopt = leave the light alone).
struct SeasonChoice {
  std::optional<SheetSet> sheets;
  std::optional<RacerLight> light;
};

// `check_season` for any racer, player or opponent: reads the season and the racer's chair
// type. An unlisted season changes nothing; a chair type outside 0-5 keeps the sheets but
// still sets the light.
SeasonChoice check_season(Season seasonEvent, int chairType);

// `updateChar`: the sheet of `character` in `set`, or nullopt (the sprite keeps the scene's
// sheet) for ids outside 1-18. `last_character` narrows the ids an opponent revision knows
// (17 for the ones that never wear character 18).
std::optional<std::string> sheet_for_character(const SheetSet& set, int character,
                                               int last_character = kRosterSize);

// The couch sitter's sheet, "Player/Char<n>.png", for character 1-17; nullopt otherwise.
std::optional<std::string> couch_sitter_sheet(int character);

}  // namespace game
