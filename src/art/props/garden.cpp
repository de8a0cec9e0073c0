/*
 * Builds a tree from a trunk, a crown function chosen by table and an optional winter pass, and a
 * hedge from four joinable pieces. tree() looks up the row in kTrees and lets object() run the
 * steps in that order: the snow pass reads the painted pixels back, so it has to follow the crown.
 * add_garden() registers plain and winter pictures as separate entries.
 */
#include <array>
#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// The garden: trees and hedges, each with its Christmas picture.
namespace art::props {
namespace {

using eng::Image;

void oak(Image& l, P leaf) {
  ellipse(l, 3, 1, 26, 27, leaf);
}

void pine(Image& l, P leaf) {
  // This stack narrows downwards and the next one upwards. Both move x by half of what the width
  // loses, so every tier stays centred on x 16.
  for (int i = 0; i < 4; ++i)
    ellipse(l, 5 + i * 2, 2 + i * 6, 22 - i * 4, 10, leaf);
  for (int i = 0; i < 4; ++i)
    ellipse(l, 4 + i, 26 - i * 7, 24 - i * 2, 8, leaf);
}

void birch(Image& l, P leaf) {
  rect(l, 14, 20, 4, 18, P::White);
  px(l, 15, 24, P::Black), px(l, 16, 30, P::Black);
  ellipse(l, 6, 1, 20, 22, leaf);
}

void apple_tree(Image& l, P leaf) {
  ellipse(l, 2, 2, 28, 26, leaf);
  for (int i = 0; i < 6; ++i)
    px(l, 6 + i * 4, 8 + (i % 3) * 5, P::Red);
}

void bushy(Image& l, P leaf) {
  ellipse(l, 1, 8, 18, 18, leaf);
  ellipse(l, 12, 4, 19, 20, leaf);
}

// A new tree needs a crown function, a row in kTrees and a higher limit in add_garden().
struct TreeKind {
  P leaf;
  void (*crown)(Image&, P);
};
// Tree1 to Tree5.
constexpr TreeKind kTrees[] = {
    {P::MidGreen, oak},        {P::DarkGreen, pine},  {P::Green, birch},
    {P::MidGreen, apple_tree}, {P::DarkGreen, bushy},
};

// Snow on every top edge of the crown and a string of lights across it.
void snow_and_lights(Image& l) {
  // Crowns start at row 1 or lower, so the first alpha test already fails in row 0 and row -1 is
  // not read.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 32; ++x)
      if (l.get(x, y).a && !l.get(x, y - 1).a && l.get(x, y) != rgba(P::DarkBrown)) {
        px(l, x, y, P::White);
        // Snow is two deep where x + y divides by 3: an edge at (16, 2) also whitens (16, 3).
        if ((x + y) % 3 == 0) px(l, x, y + 1, P::White);
      }
  for (int i = 0; i < 7; ++i) {
    const int x = 6 + i * 3, y = 12 + (i % 2) * 2 + i;
    // Bulbs that would hang beside the crown are dropped.
    if (l.get(x, y).a) px(l, x, y, std::array{P::Red, P::Gold, P::Cyan}[size_t(i % 3)]);
  }
}

Image tree(int kind, bool xmas) {
  const TreeKind& t = kTrees[size_t(kind)];
  return object(
      32, 40,
      [&](Image& l) {
        rect(l, 14, 26, 4, 12, P::DarkBrown);  // trunk
        t.crown(l, t.leaf);
        if (xmas) snow_and_lights(l);
      },
      5);
}

Image hedge(bool xmas) {
  // Four pieces: left end, middle, right end, single bush.
  return strip(16, 16, 4, [&](int piece) {
    return object(
        16, 16,
        [&](Image& l) {
          const int x0 = (piece == 0 || piece == 3) ? 1 : 0,
                    x1 = (piece == 2 || piece == 3) ? 15 : 16;
          rect(l, x0, 3, x1 - x0, 11, P::MidGreen);
          for (int x = x0; x < x1; x += 3)
            px(l, x + 1, 5, P::Green), px(l, x, 9, P::DarkGreen);
          if (x0) ellipse(l, 1, 3, 6, 11, P::MidGreen);
          if (x1 < 16) ellipse(l, 9, 3, 6, 11, P::MidGreen);
          if (xmas) {
            hline(l, x0 + 1, 3, x1 - x0 - 2, P::White);
            hline(l, x0 + 2, 4, x1 - x0 - 4, P::White);
            px(l, 5, 8, P::Red), px(l, 11, 10, P::Gold);
          }
        },
        3);
  });
}

}  // namespace

void add_garden(detail::Catalog& c) {
  const std::string d = "Level/Props/";
  for (int t = 1; t <= 5; ++t) {
    c.add("Tree" + std::to_string(t) + ".png", [t] { return tree(t - 1, false); });
    c.add("Tree" + std::to_string(t) + "_xmas.png", [t] { return tree(t - 1, true); });
  }
  c.add("Hedge_spritesheet.png", [] { return hedge(false); });
  c.add("Hedge_spritesheet_xmas.png", [] { return hedge(true); });
}

}  // namespace art::props
