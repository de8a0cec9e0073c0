/*
 * Draws the floor, wall and door tiles in code and registers them, along with one strip per home
 * and two large lawns. The table in materials() ties a name to a drawing function; tile_names()
 * takes its list from there, and make_material() looks a name up and runs the drawing. add_tiles()
 * hands the catalog closures that go through make_material(), so a tile in a home's strip is drawn
 * the same way as its standalone picture. Scattered detail is seeded from the resource name, so
 * renaming such a material also changes its pattern.
 */
#include "art/tiles.h"

#include <functional>
#include <map>

#include "art/catalog.h"
#include "art/draw.h"

namespace art {
namespace {

using eng::Image;

Image parquet(std::string_view name, P wood, P seam) {
  Image t(kTileSize, kTileSize);
  Rng r(name);
  // Herring-free plank rows 4 px high, joints staggered per row.
  for (int row = 0; row < 4; ++row) {
    const int y = row * 4;
    const P plank = (row % 2) ? wood : lighter(wood) == P::White ? wood : wood;
    rect(t, 0, y, 16, 4, plank);
    hline(t, 0, y + 3, 16, seam);
    hline(t, 0, y, 16, row % 2 ? wood : lighter(wood));
    // The step of 7 modulo 16 puts the joints at x = 3, 10, 1 and 8, so no two rows line up.
    const int joint = (row * 7 + 3) % 16;
    vline(t, joint, y, 3, seam);
    // The flecks keep to the plank's two middle rows, which leaves highlight and seam whole,
    // though one may land on the joint.
    for (int k = 0; k < 2; ++k)
      px(t, r.range(0, 15), y + r.range(1, 2), darker(wood));
  }
  return t;
}

// b is read only when checker is set. The name is ignored because nothing here is random.
Image tiled(std::string_view, P a, P b, P grout, bool checker) {
  Image t(kTileSize, kTileSize);
  for (int ty = 0; ty < 2; ++ty)
    for (int tx = 0; tx < 2; ++tx) {
      const P c = (checker && (tx + ty) % 2) ? b : a;
      lit_box(t, tx * 8, ty * 8, 8, 8, c);
    }
  // Grout takes the last row and column of each 8 px tile, over the box edges drawn before. Row 0
  // and column 0 get no grout line of their own, so neighbouring tiles meet with a single line
  // rather than a double one.
  hline(t, 0, 7, 16, grout);
  vline(t, 7, 0, 16, grout);
  hline(t, 0, 15, 16, grout);
  vline(t, 15, 0, 16, grout);
  if (!checker) px(t, 2, 2, P::White), px(t, 10, 10, P::White);
  return t;
}

Image carpet_floor(std::string_view name, P base) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 16, base);
  Rng r(name);
  // i % 3 is zero for 8 of the 22 flecks, which come out lighter; the other 14 are darker.
  for (int i = 0; i < 22; ++i)
    px(t, r.range(0, 15), r.range(0, 15), i % 3 ? darker(base) : lighter(base));
  return t;
}

Image lino(std::string_view, P base, P pattern) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 16, base);
  // Alternate rows start 2 px further right: x is 0, 4, 8, 12 at y = 0 and 8, but 2, 6, 10, 14 at
  // y = 4 and 12.
  for (int y = 0; y < 16; y += 4)
    for (int x = (y / 4 % 2) * 2; x < 16; x += 4)
      px(t, x, y, pattern);
  // Drawn last, this covers the dots at y = 0, so the visible ones sit at y = 4, 8 and 12.
  hline(t, 0, 0, 16, darker(base));
  return t;
}

Image grass(std::string_view name, bool snow) {
  Image t(kTileSize, kTileSize);
  Rng r(name);
  rect(t, 0, 0, 16, 16, snow ? P::White : P::MidGreen);
  for (int i = 0; i < 26; ++i) {
    // y starts at 1 because the blade's tip goes at y - 1. x takes the first random draw and y the
    // second; swapping them would change the pattern for the same seed.
    const int x = r.range(0, 15), y = r.range(1, 15);
    if (snow) {
      px(t, x, y, i % 4 ? P::LightGrey : P::MidGreen);
    } else {
      px(t, x, y, P::Green);
      px(t, x, y - 1, i % 3 ? P::Green : P::Yellow);
      px(t, x + 1, y, P::DarkGreen);
    }
  }
  return t;
}

Image gravel(std::string_view name, bool snow) {
  Image t(kTileSize, kTileSize);
  Rng r(name);
  rect(t, 0, 0, 16, 16, snow ? P::LightGrey : P::Tan);
  for (int i = 0; i < 40; ++i) {
    const int x = r.range(0, 15), y = r.range(0, 15);
    px(t, x, y, i % 2 ? P::SkinMid : P::Cream);
    if (i % 5 == 0) px(t, x + 1, y, P::Brown);
  }
  return t;
}

Image stones(std::string_view) {
  Image t(kTileSize, kTileSize);
  // The dark base stays visible in row 7 as the gap between the upper and lower slabs, whose
  // joints are staggered at x = 8 and x = 5.
  rect(t, 0, 0, 16, 16, P::DarkSlate);
  lit_box(t, 0, 0, 8, 7, P::Grey);
  lit_box(t, 8, 0, 8, 7, P::LightGrey);
  lit_box(t, 0, 8, 5, 8, P::LightGrey);
  lit_box(t, 5, 8, 11, 8, P::Grey);
  return t;
}

Image soil(std::string_view name) {
  Image t(kTileSize, kTileSize);
  Rng r(name);
  rect(t, 0, 0, 16, 16, P::DarkBrown);
  for (int i = 0; i < 24; ++i)
    px(t, r.range(0, 15), r.range(0, 15), i % 2 ? P::Brown : P::DeepBrown);
  return t;
}

Image concrete(std::string_view name) {
  // The carpet's speckle serves as the concrete's grain, seeded by the concrete's own name. The
  // crack and the edge line must follow, or the fill would wipe them out.
  Image t = carpet_floor(name, P::Grey);
  line(t, 2, 15, 9, 9, P::Slate);
  hline(t, 0, 0, 16, P::Slate);
  return t;
}

// A wall one tile thick seen from above and a little from the front: a lit top face, then
// the painted face with a skirting board.
Image wall_front(std::string_view, P paint, P skirting) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 5, P::Cream);
  hline(t, 0, 0, 16, P::White);
  hline(t, 0, 4, 16, P::Tan);
  rect(t, 0, 5, 16, 9, paint);
  hline(t, 0, 5, 16, darker(paint));
  // Stripes at x = 2, 6, 10 and 14 run from row 7 to row 12, ending just above the skirting. A
  // paint whose lighter shade is white gets darker stripes instead. The menu backdrops stretch
  // rows 8 and 9 of this tile into a tall wall, so a change there shows in them too.
  for (int x = 2; x < 16; x += 4)
    vline(t, x, 7, 6, lighter(paint) == P::White ? darker(paint) : lighter(paint));
  rect(t, 0, 13, 16, 3, skirting);
  hline(t, 0, 13, 16, lighter(skirting));
  return t;
}

Image wall_top(std::string_view) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 16, P::Cream);
  hline(t, 0, 0, 16, P::White);
  vline(t, 0, 0, 16, P::White);
  // The tan edges come after the white ones and so win the two corners they share, bottom left and
  // top right.
  hline(t, 0, 15, 16, P::Tan);
  vline(t, 15, 0, 16, P::Tan);
  return t;
}

Image door(std::string_view, P paint) {
  Image t(kTileSize, kTileSize);
  rect(t, 0, 0, 16, 4, P::Cream);
  hline(t, 0, 0, 16, P::White);
  lit_box(t, 2, 3, 12, 13, P::Brown);
  outline_rect(t, 4, 5, 8, 4, P::DarkBrown);
  outline_rect(t, 4, 10, 8, 5, P::DarkBrown);
  px(t, 12, 10, P::Gold);
  vline(t, 0, 4, 12, paint);
  vline(t, 1, 4, 12, paint);
  vline(t, 14, 4, 12, paint);
  vline(t, 15, 4, 12, paint);
  return t;
}

// make receives the full resource path, not the bare name, and uses it as the seed where the
// drawing has scattered detail.
struct Material {
  std::string name;
  std::function<Image(std::string_view)> make;
};

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// order of the add() calls is also the order of tile_names().
const std::vector<Material>& materials() {
  static const std::vector<Material> m = [] {
    std::vector<Material> v;
    auto add = [&](std::string n, std::function<Image(std::string_view)> f) {
      v.push_back({std::move(n), std::move(f)});
    };
    add("floor_parquet_oak", [](auto n) { return parquet(n, P::Tan, P::Brown); });
    add("floor_parquet_dark", [](auto n) { return parquet(n, P::Brown, P::DarkBrown); });
    add("floor_parquet_light", [](auto n) { return parquet(n, P::Cream, P::Tan); });
    add("floor_tiles_kitchen", [](auto n) { return tiled(n, P::White, P::Slate, P::Grey, true); });
    add("floor_tiles_white",
        [](auto n) { return tiled(n, P::LightGrey, P::LightGrey, P::Grey, false); });
    add("floor_tiles_dark",
        [](auto n) { return tiled(n, P::DarkSlate, P::Night, P::Black, true); });
    add("floor_tiles_terracotta",
        [](auto n) { return tiled(n, P::Terracotta, P::Rust, P::DarkBrown, false); });
    add("floor_carpet_beige", [](auto n) { return carpet_floor(n, P::Peach); });
    add("floor_carpet_blue", [](auto n) { return carpet_floor(n, P::Navy); });
    add("floor_carpet_pink", [](auto n) { return carpet_floor(n, P::Pink); });
    add("floor_carpet_wine", [](auto n) { return carpet_floor(n, P::DarkRed); });
    add("floor_carpet_purple", [](auto n) { return carpet_floor(n, P::Purple); });
    add("floor_lino_green", [](auto n) { return lino(n, P::MidGreen, P::Green); });
    add("floor_lino_yellow", [](auto n) { return lino(n, P::Gold, P::Cream); });
    add("floor_concrete", [](auto n) { return concrete(n); });
    add("floor_grass", [](auto n) { return grass(n, false); });
    add("floor_grass_snow", [](auto n) { return grass(n, true); });
    add("floor_path_gravel", [](auto n) { return gravel(n, false); });
    add("floor_path_stone", [](auto n) { return stones(n); });
    add("floor_soil", [](auto n) { return soil(n); });
    add("wall_cream", [](auto n) { return wall_front(n, P::Tan, P::Brown); });
    add("wall_blue", [](auto n) { return wall_front(n, P::Blue, P::Navy); });
    add("wall_pink", [](auto n) { return wall_front(n, P::Pink, P::Magenta); });
    add("wall_green", [](auto n) { return wall_front(n, P::MidGreen, P::DarkBrown); });
    add("wall_night", [](auto n) { return wall_front(n, P::DarkSlate, P::Night); });
    add("wall_top", [](auto n) { return wall_top(n); });
    add("door_cream", [](auto n) { return door(n, P::Tan); });
    add("door_blue", [](auto n) { return door(n, P::Blue); });
    add("door_pink", [](auto n) { return door(n, P::Pink); });
    add("door_green", [](auto n) { return door(n, P::MidGreen); });
    add("door_night", [](auto n) { return door(n, P::DarkSlate); });
    return v;
  }();
  return m;
}

Image make_material(const std::string& name) {
  for (const Material& m : materials())
    if (m.name == name) return m.make("Level/Tiles/" + name + ".png");
  // An unknown name gives an undrawn tile instead of an error, so names in kHomes must match the
  // table exactly.
  return Image(kTileSize, kTileSize);
}

// Each home's floors and walls; the garden is shared.
constexpr std::array<std::array<const char*, 6>, kHomeCount> kHomes{{
    {"floor_parquet_oak", "floor_tiles_kitchen", "floor_carpet_beige", "wall_cream", "wall_top",
     "door_cream"},
    {"floor_parquet_dark", "floor_lino_green", "floor_carpet_blue", "wall_blue", "wall_top",
     "door_blue"},
    {"floor_parquet_light", "floor_tiles_white", "floor_carpet_pink", "wall_pink", "wall_top",
     "door_pink"},
    {"floor_lino_yellow", "floor_tiles_terracotta", "floor_carpet_wine", "wall_green", "wall_top",
     "door_green"},
    {"floor_concrete", "floor_tiles_dark", "floor_carpet_purple", "wall_night", "wall_top",
     "door_night"},
}};

Image grass_background(bool snow) {
  // The lawn under the whole level: large, so its pattern does not repeat visibly.
  Image g(128, 128);
  // The seed is the bare file name here, whereas the small tiles are seeded with folder and
  // extension.
  const std::string name = snow ? "floor_grass_background4_xmas" : "floor_grass_background4";
  Rng r(name);
  rect(g, 0, 0, 128, 128, snow ? P::White : P::MidGreen);
  for (int i = 0; i < 900; ++i) {
    const int x = r.range(0, 127), y = r.range(0, 127);
    if (snow) {
      px(g, x, y, i % 7 ? P::LightGrey : P::MidGreen);
    } else {
      px(g, x, y, i % 2 ? P::Green : P::DarkGreen);
      if (i % 9 == 0) px(g, x, y - 1, P::Green);
    }
  }
  for (int i = 0; i < 18; ++i) {
    // The margin of 2 keeps the 5 px wide snow patch inside the picture: x = 2 starts it at column
    // 0 and x = 125 ends it at column 127.
    const int x = r.range(2, 125), y = r.range(2, 125);
    if (snow) {
      ellipse(g, x - 2, y - 1, 5, 3, P::LightGrey);
    } else {
      const P petal = std::array{P::Yellow, P::White, P::Pink}[size_t(i % 3)];
      px(g, x, y, petal);
      px(g, x + 1, y, petal);
      px(g, x, y + 1, P::Gold);
    }
  }
  return g;
}

}  // namespace

// Gives ten names, six of the home's own and four shared, or an empty list for a home outside 0 to
// 4. Positions matter to callers: the backdrops take the floor from index 0 and the wall front
// from index 3.
std::vector<std::string> home_tile_names(int home) {
  std::vector<std::string> out;
  if (home < 0 || home >= kHomeCount) return out;
  for (const char* n : kHomes[size_t(home)])
    out.emplace_back(n);
  for (const char* n : {"floor_grass", "floor_path_gravel", "floor_path_stone", "floor_soil"})
    out.emplace_back(n);
  return out;
}

const std::vector<std::string>& tile_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Material& m : materials())
      v.push_back(m.name);
    return v;
  }();
  return names;
}

namespace detail {

void add_tiles(Catalog& c) {
  // The closure captures its own copy of the name, so it does not depend on the loop variable.
  for (const std::string& n : tile_names())
    c.add("Level/Tiles/" + n + ".png", [n] { return make_material(n); });
  for (int h = 0; h < kHomeCount; ++h)
    c.add("tiles/home" + std::to_string(h) + ".png", [h] {
      const auto names = home_tile_names(h);
      // Tile i lands at x = 16 * i, so ten names make a 160 x 16 strip with the door, index 5, at
      // x = 80.
      Image atlas(kTileSize * int(names.size()), kTileSize);
      for (size_t i = 0; i < names.size(); ++i)
        atlas.blit(make_material(names[i]), int(i) * kTileSize, 0);
      return atlas;
    });
  // The lawns are not in materials(), so they are registered by hand and do not appear in
  // tile_names().
  c.add("floor_grass_background4.png", [] { return grass_background(false); });
  c.add("floor_grass_background4_xmas.png", [] { return grass_background(true); });
}

}  // namespace detail
}  // namespace art
