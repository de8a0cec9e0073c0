/*
 * Fetches pictures by name from art::make_picture and checks their sizes, alpha, colours and
 * shading pixel by pixel. Several tests walk the whole list from art::picture_names() and filter
 * it by path prefix, so a newly listed picture falls under them at once. picture() reports a
 * missing picture, and contrast_on() rates an overlay against a tiled floor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "art/art.h"
#include "art/palette.h"
#include "art/tiles.h"

namespace {

bool starts_with(const std::string& s, const char* p) {
  return s.rfind(p, 0) == 0;
}

// A missing picture is reported by name and replaced by an empty image, so the calling test goes
// on. ASSERT would not compile here, because it can only leave a function returning void.
eng::Image picture(const std::string& name) {
  auto img = art::make_picture(name);
  EXPECT_TRUE(img) << name;
  return img ? *img : eng::Image{};
}

// How far a flat overlay (rug, puddle) changes the floor it lies on: the mean colour distance
// between the bare floor and the floor with the overlay, over the overlay's pixels.
double contrast_on(const eng::Image& overlay, const eng::Image& tile) {
  // The tile is repeated from the top left until the overlay's area is full: a 32 by 48 overlay
  // takes 2 by 3 tiles of 16 pixels.
  eng::Image floor(overlay.width(), overlay.height());
  for (int y = 0; y < floor.height(); y += tile.height())
    for (int x = 0; x < floor.width(); x += tile.width())
      floor.blit(tile, x, y);
  eng::Image covered = floor;
  covered.blit(overlay, 0, 0);
  double sum = 0;
  int n = 0;
  for (int y = 0; y < floor.height(); ++y)
    for (int x = 0; x < floor.width(); ++x) {
      // Fully transparent pixels leave the floor unchanged and would only pull the mean down.
      if (overlay.get(x, y).a == 0) continue;
      const eng::Rgba a = floor.get(x, y), b = covered.get(x, y);
      // Straight-line distance in RGB: channel differences of 36, 48 and 0 give 60, just short of
      // passing the rug test, which wants more than 60.
      sum += std::hypot(double(a.r - b.r), double(a.g - b.g), double(a.b - b.b));
      ++n;
    }
  // An overlay without a visible pixel gives 0, which fails the rug test.
  return n ? sum / n : 0;
}

TEST(ArtPictures, EveryListedNameMakesAPictureAndUnknownNamesNone) {
  const auto& names = art::picture_names();
  EXPECT_GT(names.size(), 800u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (const std::string& name : names) {
    const auto img = art::make_picture(name);
    ASSERT_TRUE(img) << name;
    EXPECT_FALSE(img->empty()) << name;
    EXPECT_TRUE(name.ends_with(".png")) << name;
    bool any_visible = false;
    for (const eng::Rgba& c : img->pixels())
      any_visible |= c.a != 0;
    EXPECT_TRUE(any_visible) << name;
  }
  // These must stay unknown: the empty name, image numbers 6, 9 and 21, season looks that
  // characters 16 and 20 lack, a chair colour outside the six, and a real name written in the
  // wrong case.
  for (const char* bad : {"", "Player/Char6_6c.png", "Player/Char9_6c.png", "Player/Char21_6c.png",
                          "Player/Char16_halloween_6c.png", "Player/Char20_naked_6c.png",
                          "Level/Desk_chair_pink.png", "player/char1_6c.png"})
    EXPECT_FALSE(art::make_picture(bad)) << bad;
}

TEST(ArtPictures, SameNameSamePixels) {
  for (const char* name : {"Player/Char5_halloween_racer_6c.png", "Level/Tiles/floor_grass.png",
                           "UI/Backgrounds/background7.png", "Level/Props/Carpet.png",
                           "floor_grass_background4_xmas.png"}) {
    const auto a = art::make_picture(name), b = art::make_picture(name);
    ASSERT_TRUE(a && b) << name;
    EXPECT_EQ(a->pixels(), b->pixels()) << name;
  }
  // Speckled tiles take their seed from the name, so two materials do not share a pattern.
  EXPECT_NE(picture("Level/Tiles/floor_grass.png").pixels(),
            picture("Level/Tiles/floor_grass_snow.png").pixels());
}

// Sprites use the palette only; see-through pixels (shadows, glows, water) are palette colours
// at low alpha or their blends, and backdrops carry light and tint on top.
TEST(ArtPictures, OpaquePixelsComeFromThePalette) {
  for (const std::string& name : art::picture_names()) {
    if (starts_with(name, "UI/Backgrounds/")) continue;
    const auto img = art::make_picture(name);
    int stray = 0;
    for (const eng::Rgba& c : img->pixels())
      if (c.a == 255 && !art::palette_index(c)) ++stray;
    EXPECT_EQ(stray, 0) << name;
  }
}

TEST(ArtPictures, SizesFollowTheGrid) {
  struct Size {
    const char* prefix;
    int w, h;
  };
  const Size sizes[] = {
      {"Level/Desk_chair", 16, 16},      {"Level/Tiles/", 16, 16},
      {"Effects/Bubbles/", 12, 12},      {"Items/energy_drink", 12, 12},
      {"Items/turbo_sneakers", 12, 12},  {"Items/wheel_shield", 12, 12},
      {"Player/Char", 192, 192},         {"UI/Backgrounds/", 320, 180},
      {"Level/Props/Desk.png", 32, 16},  {"Level/Props/Bed.png", 32, 48},
      {"Level/Props/couch_red", 32, 16},
  };
  for (const Size& s : sizes) {
    int seen = 0;
    for (const std::string& name : art::picture_names()) {
      // Portraits share the Player/Char prefix but not the sheet size; one of them is checked
      // separately below.
      if (!starts_with(name, s.prefix) || name.find("_portrait") != std::string::npos) continue;
      const auto img = art::make_picture(name);
      EXPECT_EQ(img->width(), s.w) << name;
      EXPECT_EQ(img->height(), s.h) << name;
      ++seen;
    }
    // Without this count a misspelt prefix would match no name and its row would pass unchecked.
    EXPECT_GT(seen, 0) << s.prefix;
  }
  EXPECT_EQ(picture("Player/Char13_portrait_gray.png").width(), 32);
  int backdrops = 0;
  for (const std::string& name : art::picture_names())
    backdrops += starts_with(name, "UI/Backgrounds/");
  EXPECT_EQ(backdrops, 51);
}

TEST(ArtPictures, FloorsHaveNoHolesAndEachHomeItsOwnMaterials) {
  std::set<std::string> main_floors;
  for (int home = 0; home < art::kHomeCount; ++home) {
    const auto names = art::home_tile_names(home);
    ASSERT_EQ(names.size(), 10u);
    // Only the first name of a home goes in. Two homes sharing it would leave the set smaller than
    // kHomeCount.
    main_floors.insert(names[0]);
    const eng::Image atlas = picture("tiles/home" + std::to_string(home) + ".png");
    EXPECT_EQ(atlas.width(), 16 * 10);
    for (const std::string& n : names) {
      const eng::Image tile = picture("Level/Tiles/" + n + ".png");
      for (const eng::Rgba& c : tile.pixels())
        ASSERT_EQ(c.a, 255) << n;
    }
  }
  EXPECT_EQ(main_floors.size(), size_t(art::kHomeCount));
  EXPECT_TRUE(art::home_tile_names(5).empty());
  EXPECT_TRUE(art::home_tile_names(-1).empty());
}

// A rug or puddle must never pass for the floor it lies on.
TEST(ArtPictures, RugsAndPuddlesStandOutFromEveryFloor) {
  for (const char* hazard :
       {"Level/Props/Carpet.png", "Level/Props/Carpet_blue.png", "Level/Props/Carpet_round.png",
        "Level/Props/Carpet_runner.png", "Level/Props/water_puddle.png"}) {
    const eng::Image h = picture(hazard);
    // The path decides what is a rug, so a new one without Carpet in its name would also be held
    // against outdoor floors.
    const bool rug = std::string(hazard).find("Carpet") != std::string::npos;
    for (const std::string& floor : art::tile_names()) {
      if (!starts_with(floor, "floor_")) continue;
      // Rugs lie indoors; puddles lie anywhere, snow included.
      if (rug && (starts_with(floor, "floor_grass") || starts_with(floor, "floor_path") ||
                  starts_with(floor, "floor_soil")))
        continue;
      EXPECT_GT(contrast_on(h, picture("Level/Tiles/" + floor + ".png")), 60.0)
          << hazard << " on " << floor;
    }
  }
}

TEST(ArtPictures, DeskChairsComeInTheirSixColours) {
  const char* names[] = {"Level/Desk_chair.png",      "Level/Desk_chair_green.png",
                         "Level/Desk_chair_red.png",  "Level/Desk_chair_yellow.png",
                         "Level/Desk_chair_blue.png", "Level/Desk_chair_violet.png"};
  // The index ties a picture to its colour, so names[] must keep the order of art::kChairColours.
  for (int i = 0; i < 6; ++i) {
    const eng::Image img = picture(names[i]);
    const eng::Rgba want = art::rgba(art::kChairColours[size_t(i)].base);
    int hits = 0;
    for (const eng::Rgba& c : img.pixels())
      hits += (c == want);
    EXPECT_GT(hits, 20) << names[i];
  }
}

// Light comes from the top left: a lit block is brighter on its top-left edge.
TEST(ArtPictures, ButtonsAndWallsAreLitFromTheTopLeft) {
  struct Case {
    const char* name;
    int inset;  // the lit block starts inside a dark frame
  };
  for (const Case& c : {Case{"UI/button.png", 1}, Case{"Level/Tiles/wall_top.png", 0},
                        Case{"UI/Checkbox_inactive.png", 1}}) {
    const eng::Image img = picture(c.name);
    // Brightness in whole numbers: the weights add up to 1000, so white gives 255000 and nothing
    // is rounded.
    auto lum = [&](int x, int y) {
      const eng::Rgba p = img.get(x, y);
      return p.r * 299 + p.g * 587 + p.b * 114;
    };
    // w and h are the last column and row of the lit block. On a 16 by 16 tile with inset 0 both
    // are 15, so pixels (0,7) and (7,0) are weighed against (15,8) and (8,15), their mirror points
    // through the centre.
    const int w = img.width() - 1 - c.inset, h = img.height() - 1 - c.inset, i = c.inset;
    EXPECT_GT(lum(i, h / 2) + lum(w / 2, i), lum(w, h / 2 + 1) + lum(w / 2 + 1, h)) << c.name;
  }
}

}  // namespace
