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
        for (int i = 0; i < 4; ++i)
          ellipse(l, 3 + i * 3, 28 - i * 8, 26 - i * 6, 12, P::MidGreen);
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

Image spider(int frame) {
  return object(
      24, 24,
      [&](Image& l) {
        vline(l, 12, 0, 6, P::LightGrey);  // thread
        const int s = frame ? 1 : 0;
        for (int i = 0; i < 4; ++i) {
          line(l, 9, 10 + i * 2, 3, 6 + i * 4 + s, P::Black);
          line(l, 14, 10 + i * 2, 20, 6 + i * 4 + s, P::Black);
        }
        ellipse(l, 7, 7, 10, 12, P::Night);
        ellipse(l, 9, 4, 6, 5, P::Night);
        px(l, 10, 6, P::Red), px(l, 13, 6, P::Red);
        px(l, 11, 13, P::Purple), px(l, 12, 14, P::Purple);
      },
      3);
}

}  // namespace

void add_seasonal(detail::Catalog& c) {
  const std::string d = "Level/Props/";
  c.add(d + "Burning_Pumpkin.png", [] { return strip(16, 16, 2, pumpkin); });
  c.add(d + "XMas_tree.png", xmas_tree);
  c.add(d + "Chimney_white.png", chimney);
  c.add("Enemies/Big_Spider.png", [] { return strip(24, 24, 2, spider); });
}

}  // namespace art::props
