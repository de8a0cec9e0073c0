/*
 * Fills the catalog with the racers' picture names, pairing each with a function that draws the
 * picture. Sheets are named by racer, season look and chair; portraits by racer alone.
 */
#include <array>
#include <string>

#include "art/catalog.h"
#include "art/racer.h"

namespace art::detail {
namespace {

// File-name tags in SeasonLook and ChairLook order.
constexpr std::array<const char*, 5> kLookTags{"", "_halloween", "_Xmas", "_easter", "_naked"};
constexpr std::array<const char*, 6> kChairTags{"",      "_rogue", "_racer",
                                                "_boss", "_mcfly", "_toilet"};

}  // namespace

void add_racers(Catalog& c) {
  for (int n : racer_image_numbers()) {
    const std::string base = "Player/Char" + std::to_string(n);
    for (int look = 0; look < 5; ++look) {
      const auto sl = SeasonLook(look);
      // Racer 16 has no Halloween costume, so it gets no _halloween names.
      if (!has_season_look(n, sl)) continue;
      for (int chair = 0; chair < 6; ++chair) {
        const auto cl = ChairLook(chair);
        // Captured by value, so the function still draws this combination after the loops move on,
        // for example Player/Char1_halloween_rogue_6c.png.
        c.add(base + kLookTags[size_t(look)] + kChairTags[size_t(chair)] + "_6c.png",
              [n, sl, cl] { return *make_racer_sheet(n, sl, cl); });
      }
      // Without a chair tag: the sheet on the plain office chair.
      c.add(base + kLookTags[size_t(look)] + ".png",
            [n, sl] { return *make_racer_sheet(n, sl, ChairLook::Office); });
    }
    c.add(base + "_portrait.png", [n] { return *make_portrait(n, false); });
    c.add(base + "_portrait_gray.png", [n] { return *make_portrait(n, true); });
  }
}

}  // namespace art::detail
