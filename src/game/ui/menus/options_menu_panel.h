#pragma once

#include <array>
#include <string>

// Rules of the title's options and volume controls; the handlers are members of Title.
namespace game {

// The music volume after one arrow press: the shown value in tenths, the stored level and the
// level the music bus takes (silence at 0).
struct Volume_step {
  double ui;
  double db;
  double bus_db;
  bool changed;
};
// `db` is the stored level before the press: most steps move it by 2 dB from there.
Volume_step volume_step(double ui, double db, bool right);
// " 50" for 0.5: a blank, then the value times 100.
std::string volume_text(double ui);

// The season after a season arrow, with or without the secret season in the ring.
int season_arrow(int seasonEvent, bool secret_season, bool right);
// The language after a language arrow (0 to 4, wrapping).
int language_arrow(int locale, bool right);
// Locale code of a `Locale` value, or nullptr outside 0 to 4.
const char* locale_code(int locale);
// Sizes of the title's nine fonts for a locale.
std::array<int, 9> title_font_sizes(int locale);
// "ON_" or "OFF_" for a switch value (0 or less is off).
const char* on_off_key(long long value);

}  // namespace game
