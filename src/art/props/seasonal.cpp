/*
 * Paints the Halloween and Christmas pieces and the big spider, and registers them. The pumpkin
 * and the spider are strips whose function picks poses or colours by frame number; the tree and
 * the chimney are single pictures. The spider is stored under Enemies, apart from the other props.
 */
#include <array>
#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// Halloween and Christmas decoration.
namespace art::props {
namespace {

using eng::Image;

Image pumpkin(int frame) {
  return object(
      16, 16,
      [&](Image& l) {
        ellipse(l, 1, 4, 14, 10, P::Orange);
        vline(l, 5, 5, 8, P::Terracotta), vline(l, 10, 5, 8, P::Terracotta);
        rect(l, 7, 2, 2, 3, P::MidGreen);
        // Only the colour of the carved face changes between the frames.
        const P glow = frame ? P::Yellow : P::Gold;
        px(l, 5, 7, glow), px(l, 10, 7, glow);
        hline(l, 5, 10, 6, glow);
        px(l, 7, 11, glow);
      },
      3);
}

Image xmas_tree() {
  return object(
      32, 48,
      [](Image& l) {
        rect(l, 14, 38, 4, 6, P::DarkBrown);
        rect(l, 11, 42, 10, 4, P::Red);  // pot
        // Four tiers from the bottom up, each overlapping the one below. They shrink from 26 to 8
        // wide while x moves from 3 to 12, which keeps them centred on column 16.
        for (int i = 0; i < 4; ++i)
          ellipse(l, 3 + i * 3, 28 - i * 8, 26 - i * 6, 12, P::MidGreen);
        // Multiplying by 7 modulo 16 scatters the baubles: columns 8, 15, 22, 13 and so on, no
        // column twice in twelve, each 3 rows further down.
        for (int i = 0; i < 12; ++i)
          px(l, 8 + (i * 7) % 16, 8 + i * 3,
             std::array{P::Red, P::Gold, P::Cyan, P::HotPink}[size_t(i % 4)]);
        px(l, 16, 1, P::Yellow), hline(l, 15, 2, 3, P::Yellow), px(l, 16, 3, P::Yellow);
      },
      4);
}

Image chimney() {
  return object(32, 32, [](Image& l) {
    rect(l, 4, 6, 24, 24, P::White);
    for (int y = 9; y < 30; y += 4)
      for (int x = 4 + (y / 4 % 2) * 3; x < 28; x += 6)
        hline(l, x, y, 4, P::LightGrey);
    rect(l, 2, 2, 28, 5, P::LightGrey);
    rect(l, 8, 3, 16, 2, P::Black);
  });
}

// The big spider, 32 x 32 with its feet near the bottom: sitting (0-1, breathing), walking down
// (2-5) and walking left (6-9), legs stepping in turn.
Image spider(int frame) {
  const bool left = frame >= 6;
  const int step = frame < 2 ? 0 : (frame - 2) % 4;
  const int lift = frame < 2 ? 0 : (step % 2 ? 1 : -1);
  return object(
      32, 32,
      [&](Image& l) {
        // Legs, abdomen and head are all placed from cy, so frame 1 lowers the whole spider by a
        // pixel.
        const int cx = 16, cy = frame == 1 ? 17 : 16;
        for (int i = 0; i < 4; ++i) {
          const int up = (i + step) % 2 ? lift : -lift;
          const int ly = cy - 3 + i * 3;
          // The first and last pair of legs reach one pixel less than the middle two.
          const int reach = 11 - (i == 0 || i == 3 ? 1 : 0);
          line(l, cx - 4, ly, cx - reach, ly - 4 + i * 3 + up, P::Black);
          line(l, cx - reach, ly - 4 + i * 3 + up, cx - reach - 1, ly + i * 2 + up, P::Black);
          // The right side uses cx + 3 and reach - 1 because the picture has an even width:
          // columns 12 and 19, or 5 and 26, mirror each other around its middle.
          line(l, cx + 3, ly, cx + reach - 1, ly - 4 + i * 3 - up, P::Black);
          line(l, cx + reach - 1, ly - 4 + i * 3 - up, cx + reach, ly + i * 2 - up, P::Black);
        }
        ellipse(l, cx - 6, cy - 2, 12, 13, P::Night);  // abdomen
        px(l, cx - 1, cy + 4, P::DarkRed), px(l, cx, cy + 5, P::DarkRed),
            px(l, cx - 2, cy + 5, P::DarkRed);
        // The head sits beside the body when it faces left and overlaps its top otherwise, so it
        // must be painted after the abdomen.
        const int hx = left ? cx - 9 : cx - 4, hy = left ? cy - 2 : cy - 7;
        ellipse(l, hx, hy, 8, 7, P::DeepBrown);  // head
        // Facing left, the eyes sit one column nearer the front of the head.
        const int ex = left ? hx + 1 : hx + 2;
        px(l, ex, hy + 2, P::Red), px(l, ex + 3, hy + 2, P::Red);
        px(l, ex + 1, hy + 3, P::HotPink), px(l, ex + 2, hy + 3, P::HotPink);
      },
      4);
}

}  // namespace

void add_seasonal(detail::Catalog& c) {
  const std::string d = "Level/Props/";
  c.add_strip(d + "Burning_Pumpkin.png", 16, [] { return strip(16, 16, 2, pumpkin); });
  c.add(d + "XMas_tree.png", xmas_tree);
  c.add(d + "Chimney_white.png", chimney);
  c.add_strip("Enemies/Big_Spider.png", 32, [] { return strip(32, 32, 10, spider); });
}

}  // namespace art::props
