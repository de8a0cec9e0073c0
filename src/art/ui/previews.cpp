#include <cmath>
#include <string>

#include "art/art.h"
#include "art/catalog.h"
#include "art/draw.h"
#include "art/tiles.h"

// Pictures of each home for the select screens, built from the home's own tiles.
namespace art {
namespace {

using eng::Image;

// A small map-like view of a home for the track select screen.
Image preview(int home) {
  Image p(96, 54);
  const auto names = home_tile_names(home);
  Image floor = *make_picture("Level/Tiles/" + names[0] + ".png");
  Image grass = *make_picture("Level/Tiles/floor_grass.png");
  Image wall = *make_picture("Level/Tiles/" + names[3] + ".png");
  for (int y = 0; y < 54; y += 16)
    for (int x = 0; x < 96; x += 16)
      p.blit(x >= 64 ? grass : floor, x, y);
  for (int x = 0; x < 64; x += 16)
    p.blit(wall, x, 0);
  // The racing line as a loop of dots.
  for (int a = 0; a < 360; a += 8) {
    const double t = a * 3.14159265 / 180;
    px(p, 48 + int(34 * std::cos(t)), 32 + int(15 * std::sin(t)), P::White);
  }
  px(p, 82, 32, P::Red), px(p, 82, 31, P::Red), px(p, 83, 32, P::Red);
  outline_rect(p, 0, 0, 96, 54, P::Black);
  return p;
}

Image char_floor(int home) {
  Image f(320, 64);
  Image t = *make_picture("Level/Tiles/" + home_tile_names(home)[0] + ".png");
  for (int y = 0; y < 64; y += 16)
    for (int x = 0; x < 320; x += 16)
      f.blit(t, x, y);
  return f;
}

Image char_wall(int home) {
  Image f(320, 48);
  Image t = *make_picture("Level/Tiles/" + home_tile_names(home)[3] + ".png");
  Image top = *make_picture("Level/Tiles/wall_top.png");
  for (int x = 0; x < 320; x += 16)
    f.blit(top, x, 0), f.blit(t, x, 16), f.blit(t, x, 32);
  return f;
}

}  // namespace

namespace detail {

void add_previews(Catalog& c) {
  static constexpr const char* kOwners[] = {"Marvin", "Eddy", "Lizzy", "Betty", "Rozezer"};
  for (int h = 0; h < kHomeCount; ++h) {
    c.add(std::string("UI/") + kOwners[h] + "_Background.png", [h] { return preview(h); });
    c.add("UI/Char_Floor" + std::to_string(h) + ".png", [h] { return char_floor(h); });
    c.add("UI/Wall" + std::to_string(h) + ".png", [h] { return char_wall(h); });
  }
}

}  // namespace detail
}  // namespace art
