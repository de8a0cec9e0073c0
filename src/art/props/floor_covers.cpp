#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// Rugs and puddles: they lie flat on the floor, so they get no shadow and no outline.
namespace art::props {
namespace {

using eng::Image;

Image carpet(int w, int h, P base, P border, P motif, bool round) {
  // Rugs lie flat: no shadow, a fringe and a bold pattern so they never pass for floor.
  Image img(w, h);
  if (round) {
    ellipse(img, 0, 0, w, h, border);
    ellipse(img, 2, 2, w - 4, h - 4, base);
    ellipse(img, w / 2 - 6, h / 2 - 4, 12, 8, motif);
    ellipse(img, w / 2 - 3, h / 2 - 2, 6, 4, border);
    return img;
  }
  rect(img, 0, 0, w, h, P::Cream);  // fringe
  for (int x = 0; x < w; x += 2)
    px(img, x, 0, eng::Rgba{}), px(img, x, h - 1, eng::Rgba{});
  rect(img, 0, 2, w, h - 4, border);
  rect(img, 2, 4, w - 4, h - 8, base);
  for (int y = 6; y < h - 6; y += 6)
    for (int x = 5; x < w - 5; x += 6) {
      px(img, x, y, motif), px(img, x - 1, y + 1, motif), px(img, x + 1, y + 1, motif);
      px(img, x, y + 2, motif);
    }
  outline_rect(img, 3, 5, w - 6, h - 10, motif);
  return img;
}

Image puddle(int w, int h, int frame) {
  Image img(w, h);
  // Deep blue with a bright rim, so a puddle reads on pale floors and on snow alike.
  ellipse(img, 0, 1, w, h - 2, rgba(P::Navy, 220));
  ellipse(img, 2, 2, w - 4, h - 4, rgba(P::Blue, 220));
  ellipse(img, w / 2, 1, w / 2 - 1, h / 2, rgba(P::Blue, 220));
  hline(img, 5 + frame, 3, 5, P::White);
  px(img, w - 8 - frame, h - 5, P::White);
  return img;
}

}  // namespace

void add_floor_covers(detail::Catalog& c) {
  const std::string d = "Level/Props/";
  struct CarpetKind {
    const char* name;
    int w, h;
    P base, border, motif;
    bool round;
  };
  static constexpr CarpetKind kCarpets[] = {
      {"Carpet", 48, 32, P::DarkRed, P::Navy, P::Gold, false},
      {"Carpet_blue", 48, 32, P::Navy, P::Blue, P::Cream, false},
      {"Carpet_runner", 64, 16, P::Purple, P::Magenta, P::Gold, false},
      {"Carpet_round", 32, 32, P::Green, P::DarkGreen, P::Yellow, true},
  };
  for (const CarpetKind& k : kCarpets)
    c.add(d + k.name + ".png",
          [k] { return carpet(k.w, k.h, k.base, k.border, k.motif, k.round); });
  c.add(d + "water_puddle.png",
        [] { return strip(32, 16, 2, [](int f) { return puddle(32, 16, f); }); });
  c.add(d + "water_puddle_big.png",
        [] { return strip(48, 24, 2, [](int f) { return puddle(48, 24, f); }); });
}

}  // namespace art::props
