#include <string>

#include "art/art.h"
#include "art/catalog.h"
#include "art/draw.h"
#include "art/tiles.h"
#include "engine/render/canvas_size.h"

// Full-screen pictures behind the title and the menus.
namespace art {
namespace {

using eng::Image;

enum class Season { Normal, Halloween, Christmas, Easter, Secret };

// Backdrops 0-24 are Halloween's, 25 the everyday one, 26-31 the secret season's, 32-43
// Christmas' and the rest Easter's.
struct SeasonRange {
  int last_index;
  Season season;
};
constexpr SeasonRange kSeasonRanges[] = {
    {24, Season::Halloween}, {25, Season::Normal}, {31, Season::Secret},
    {43, Season::Christmas}, {50, Season::Easter},
};

// What a season shows: the sky through the windows and a thing scattered on the floor.
struct SeasonDecor {
  P sky;
  const char* floor_thing;
};
constexpr SeasonDecor kDecor[] = {
    {P::Cyan, "Items/energy_drink.png"},      {P::Night, "Level/Props/Burning_Pumpkin.png"},
    {P::LightGrey, "Level/Xmas/present.png"}, {P::Cyan, "Level/Easter/egg_bottom.png"},
    {P::Cyan, "Effects/Bubbles/love.png"},
};

Season season_of(int index) {
  for (const SeasonRange& r : kSeasonRanges)
    if (index <= r.last_index) return r.season;
  return Season::Easter;
}

// The backdrops and the noise cover the whole canvas.
constexpr int kW = eng::kCanvasWidth, kH = eng::kCanvasHeight;

void wall_and_floor(Image& bg, int home) {
  const auto names = home_tile_names(home);
  Image wall = *make_picture("Level/Tiles/" + names[3] + ".png");
  Image floor = *make_picture("Level/Tiles/" + names[0] + ".png");
  for (int y = 64; y < kH; y += 16)
    for (int x = 0; x < kW; x += 16)
      bg.blit(floor, x, y);
  // A tall wall: the tile's paint and wallpaper stripes above one row of the tile itself,
  // which brings the skirting board down to the floor.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < kW; ++x)
      bg.set(x, y, wall.get(x % 16, y % 4 == 0 ? 8 : 9));
  for (int x = 0; x < kW; x += 16)
    bg.blit(wall, x, 48);
}

// Three windows: a moon at Halloween, snow at Christmas.
void windows(Image& bg, Rng& r, Season season) {
  for (int w = 0; w < 3; ++w) {
    const int x = 24 + w * 104 + r.range(0, 20);
    lit_box(bg, x, 12, 40, 40, P::White);
    rect(bg, x + 3, 15, 34, 34, kDecor[size_t(season)].sky);
    vline(bg, x + 19, 15, 34, P::White);
    hline(bg, x + 3, 31, 34, P::White);
    if (season == Season::Halloween) {
      px(bg, x + 10, 20, P::Yellow);
      ellipse(bg, x + 24, 18, 6, 6, P::Cream);
    }
    if (season == Season::Christmas)
      for (int k = 0; k < 8; ++k)
        px(bg, x + 4 + r.range(0, 32), 16 + r.range(0, 32), P::White);
  }
}

// Light from the top left falls in soft bands.
void light_bands(Image& bg) {
  for (int y = 64; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (((x + (y - 64)) / 40) % 3 == 0) bg.blend(x, y, rgba(P::White, 28));
}

// Right of the title's buttons and under its key prompts the floor is bare (the walkers keep
// to the floor below the buttons and round the desk chair, clear of these too).
constexpr eng::Vec2 kFloorSpots[] = {{222, 64}, {286, 68}, {298, 102},
                                     {216, 90}, {22, 122}, {56, 120}};

void floor_things(Image& bg, Season season) {
  Image thing = *make_picture(kDecor[size_t(season)].floor_thing);
  if (season == Season::Halloween) {
    // The first frame of the pumpkin's two.
    Image frame(16, 16);
    frame.copy_region(thing, 0, 0, 16, 16, 0, 0);
    thing = frame;
  }
  for (const eng::Vec2 at : kFloorSpots)
    bg.blit(thing, int(at.x), int(at.y));
}

// Title and menu backdrops: a home's wall and floor, light pouring in, a season's touch.
Image backdrop(int index) {
  const Season season = season_of(index);
  Image bg(kW, kH);
  wall_and_floor(bg, index % kHomeCount);
  Rng r("UI/Backgrounds/background" + std::to_string(index));
  windows(bg, r, season);
  light_bands(bg);
  floor_things(bg, season);
  if (season == Season::Halloween)  // a night-time blue
    for (auto& c : bg.pixels())
      c = {uint8_t(c.r * 5 / 10), uint8_t(c.g * 5 / 10), uint8_t(c.b * 7 / 10), c.a};
  return bg;
}

Image noise(int frame) {
  Image n(kW, kH);
  Rng r("UI/noise" + std::to_string(frame));
  for (int i = 0; i < 2200; ++i)
    n.set(r.range(0, kW - 1), r.range(0, kH - 1), rgba(P::White, 28));
  return n;
}

Image cloud() {
  Image c(48, 20);
  ellipse(c, 0, 6, 24, 14, P::White);
  ellipse(c, 14, 0, 22, 18, P::White);
  ellipse(c, 28, 6, 20, 14, P::White);
  hline(c, 4, 18, 40, P::LightGrey);
  return c;
}

}  // namespace

std::span<const eng::Vec2> backdrop_floor_spots() {
  return kFloorSpots;
}

namespace detail {

void add_backdrops(Catalog& c) {
  for (int i = 0; i <= 50; ++i)
    c.add("UI/Backgrounds/background" + std::to_string(i) + ".png", [i] { return backdrop(i); });
  c.add("UI/noise.png", [] { return strip(kW, kH, 1, noise); });
  c.add("UI/cloud.png", cloud);
}

}  // namespace detail
}  // namespace art
