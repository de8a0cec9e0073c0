#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// The six desk chairs standing in the homes, waiting for a racer (16 x 16).
namespace art::props {
namespace {

using eng::Image;

Image desk_chair(int colour) {
  const ChairColour c = kChairColours[size_t(colour)];
  return object(
      16, 16,
      [&](Image& l) {
        rect(l, 3, 1, 10, 6, c.base);  // backrest
        hline(l, 4, 2, 8, lighter(c.base));
        rect(l, 7, 7, 2, 1, P::DarkSlate);  // stem to the seat
        rect(l, 2, 8, 12, 4, c.base);       // seat
        hline(l, 3, 11, 10, c.shade);
        rect(l, 1, 8, 1, 3, P::Night);  // armrests
        rect(l, 14, 8, 1, 3, P::Night);
        hline(l, 3, 13, 10, P::DarkSlate);  // star base
        px(l, 2, 14, P::Black), px(l, 7, 14, P::Black), px(l, 8, 14, P::Black),
            px(l, 13, 14, P::Black);
      },
      3);
}

}  // namespace

void add_desk_chairs(detail::Catalog& c) {
  static constexpr const char* kChairNames[] = {"",        "_green", "_red",
                                                "_yellow", "_blue",  "_violet"};
  for (int i = 0; i < 6; ++i)
    c.add(std::string("Level/Desk_chair") + kChairNames[i] + ".png", [i] { return desk_chair(i); });
}

}  // namespace art::props
