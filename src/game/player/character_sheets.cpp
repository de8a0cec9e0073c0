/*
 * Builds sprite sheet names from lookup tables for character, season and chair, and chooses a
 * racer's light by season. sheet_name does the range checks; default_sheet_set and check_season
 * call it for the whole roster, and sheet_for_character reads one entry back.
 */
#include "game/player/character_sheets.h"

namespace game {
namespace {

// Indexed by character id minus 1: character 6 uses image 14.
constexpr std::array<int, kRosterSize> kImageNumbers{1,  2,  3,  4,  5,  14, 7,  8,  15,
                                                     10, 12, 11, 13, 16, 17, 18, 19, 20};
// One look per season, in the order of the season numbers.
constexpr std::array<const char*, kSeasons.size()> kLookTags{"", "_halloween", "_Xmas", "_easter",
                                                             "_naked"};
// Indexed by chair type, so the order must follow kChairTypes.
constexpr std::array<const char*, kChairLooks> kChairTags{"",      "_rogue", "_racer",
                                                          "_boss", "_mcfly", "_toilet"};

}  // namespace

// These are character ids, not image numbers: character 14 is image 16.
bool lacks_season_look(Season season, int character) {
  if (season == Season::Halloween) return character == 14 || character == 16;
  if (season == Season::Secret) return character == 14 || character == 16 || character == 18;
  return false;
}

std::optional<int> character_image_number(int character) {
  if (character < 1 || character > kRosterSize) return std::nullopt;
  return kImageNumbers[size_t(character - 1)];
}

std::optional<std::string> sheet_name(Season season, int chair_type, int character) {
  const auto image = character_image_number(character);
  // All three values are checked before they index a table.
  if (!image || !season_from_int(to_int(season)) || chair_type < 0 || chair_type >= kChairLooks)
    return std::nullopt;
  // Character 14 at Halloween on chair type 1 falls back to "Player/Char16_rogue_6c.png".
  const char* look = lacks_season_look(season, character) ? "" : kLookTags[size_t(to_int(season))];
  return "Player/Char" + std::to_string(*image) + look + kChairTags[size_t(chair_type)] + "_6c.png";
}

SheetSet default_sheet_set() {
  SheetSet set;
  for (int c = 1; c <= kRosterSize; ++c)
    set[size_t(c - 1)] = *sheet_name(Season::None, 0, c);
  return set;
}

SeasonChoice check_season(Season seasonEvent, int chairType) {
  SeasonChoice out;
  if (!season_from_int(to_int(seasonEvent))) return out;
  if (chairType >= 0 && chairType < kChairLooks) {
    SheetSet set;
    // Season and chair type are already checked and c stays in the roster, so sheet_name has a
    // value to dereference.
    for (int c = 1; c <= kRosterSize; ++c)
      set[size_t(c - 1)] = *sheet_name(seasonEvent, chairType, c);
    out.sheets = std::move(set);
  }
  // A listed season without a case below still returns a light, with enabled false, which differs
  // from the nullopt of an unlisted season.
  RacerLight light;
  switch (seasonEvent) {
    case Season::Halloween:
      light.enabled = true;
      break;
    case Season::Christmas:
      light.enabled = true;
      light.energy = 0.5;
      break;
    case Season::Secret:
      light.enabled = true;
      light.energy = 0.5;
      light.color = eng::Color::hex(0xffd79f);
      break;
    default:
      break;
  }
  out.light = light;
  return out;
}

std::optional<std::string> sheet_for_character(const SheetSet& set, int character,
                                               int last_character) {
  // last_character can only narrow the range; a larger value is still capped by the roster size.
  if (character < 1 || character > last_character || character > kRosterSize) return std::nullopt;
  return set[size_t(character - 1)];
}

std::optional<std::string> couch_sitter_sheet(int character) {
  if (character < 1 || character > 17) return std::nullopt;
  return "Player/Char" + std::to_string(kImageNumbers[size_t(character - 1)]) + ".png";
}

}  // namespace game
