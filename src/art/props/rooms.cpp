/*
 * Paints living-room and bedroom pieces in fixed colours, along with the frames of those that
 * move. Two of the televisions are split into a set with black glass and a separate strip of
 * pictures whose frames have exactly the size of that glass. add_rooms registers everything, and
 * the frame counts it passes to strip have to agree with the tables indexed in the drawing
 * functions.
 */
#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// Living rooms and bedrooms.
namespace art::props {
namespace {

using eng::Image;

Image desk() {
  return object(32, 16, [](Image& l) {
    rect(l, 1, 1, 30, 8, P::Tan);  // top face
    rect(l, 1, 9, 30, 3, P::Brown);
    rect(l, 2, 12, 2, 3, P::DarkBrown);
    rect(l, 28, 12, 2, 3, P::DarkBrown);
    rect(l, 18, 9, 10, 3, P::DarkBrown);  // drawer
    px(l, 22, 10, P::Gold);
    rect(l, 4, 1, 10, 6, P::Night);  // monitor
    rect(l, 5, 2, 8, 4, P::Blue);
    px(l, 6, 3, P::Cyan);
    rect(l, 15, 5, 7, 2, P::LightGrey);  // keyboard
    rect(l, 24, 2, 4, 5, P::White);      // papers
    hline(l, 25, 3, 2, P::Grey);
  });
}

// All shades come from base through darker and lighter, so a new couch needs one colour only.
Image couch(P base, bool hearts) {
  return object(32, 16, [&](Image& l) {
    rect(l, 1, 1, 30, 6, darker(base));  // back
    rect(l, 1, 6, 30, 7, base);          // seat
    rect(l, 1, 3, 4, 11, darker(base));  // arms
    rect(l, 27, 3, 4, 11, darker(base));
    vline(l, 16, 7, 5, darker(base));  // cushions
    hline(l, 5, 7, 22, lighter(base));
    px(l, 2, 14, P::DeepBrown), px(l, 29, 14, P::DeepBrown);
    if (hearts)
      for (int x : {8, 15, 22}) {
        // A heart is three rows: two dots, a bar of three, then a point. At x = 8 that is columns
        // 8 and 10, 8 to 10, and 9.
        px(l, x, 3, P::HotPink), px(l, x + 2, 3, P::HotPink);
        hline(l, x, 4, 3, P::HotPink);
        px(l, x + 1, 5, P::HotPink);
      }
  });
}

Image bed() {
  return object(32, 48, [](Image& l) {
    rect(l, 1, 1, 30, 6, P::DarkBrown);  // headboard
    rect(l, 2, 6, 28, 40, P::White);     // sheet
    rect(l, 4, 8, 10, 6, P::LightGrey);  // pillows
    rect(l, 18, 8, 10, 6, P::LightGrey);
    // Runs to row 44, where the foot board then covers its last row.
    rect(l, 2, 18, 28, 27, P::Blue);  // blanket
    hline(l, 2, 18, 28, P::Cyan);
    for (int y = 22; y < 44; y += 5)
      hline(l, 3, y, 26, P::Navy);
    rect(l, 1, 44, 30, 3, P::Brown);
  });
}

// Home tables in home_furniture.cpp repeat these coordinates in their own wood colours.
Image table() {
  return object(32, 32, [](Image& l) {
    rect(l, 2, 2, 28, 20, P::Brown);
    rect(l, 2, 22, 28, 3, P::DarkBrown);
    rect(l, 3, 25, 2, 5, P::DarkBrown);
    rect(l, 27, 25, 2, 5, P::DarkBrown);
    ellipse(l, 6, 5, 7, 5, P::White);  // plates
    ellipse(l, 19, 12, 7, 5, P::White);
    px(l, 9, 7, P::Red), px(l, 22, 14, P::Green);
    rect(l, 15, 4, 2, 4, P::Cyan);  // glass
  });
}

Image shelf() {
  return object(32, 16, [](Image& l) {
    rect(l, 1, 1, 30, 14, P::DarkBrown);
    for (int y : {2, 8}) {
      rect(l, 2, y, 28, 5, P::DeepBrown);
      int x = 3;
      for (P b : {P::Red, P::Blue, P::Gold, P::Green, P::Cream, P::Purple, P::Orange, P::Navy}) {
        // A book whose x divides by 3 is one pixel shorter and starts one row lower, so it still
        // stands on the board. Here that happens at x = 3, 15 and 27.
        rect(l, x, y + (x % 3 == 0 ? 1 : 0), 2 + (x % 2), 5 - (x % 3 == 0 ? 1 : 0), b);
        // The step is the book's width plus a gap of one, worked out from the old x. Starting at
        // 3, x stays odd, so each book is 3 wide and x goes 3, 7, 11 and on to 27.
        x += 3 + (x % 2);
        // The book at 27 ends on column 29, the last of the recess; another would leave the shelf.
        if (x > 27) break;
      }
    }
  });
}

Image plant(int kind) {
  return object(16, 16, [&](Image& l) {
    rect(l, 5, 10, 6, 5, P::Terracotta);
    hline(l, 4, 10, 8, P::Rust);
    const P leaf = kind ? P::MidGreen : P::Green;
    ellipse(l, 2, 1, 12, 10, leaf);
    // Five darker dots in a zigzag, on columns 4 to 12 and rows 3 and 6 in turn.
    for (int i = 0; i < 5; ++i)
      px(l, 4 + i * 2, 3 + (i % 2) * 3, darker(leaf));
    if (kind) px(l, 7, 2, P::Pink), px(l, 10, 5, P::Pink);
  });
}

Image tv(int frame) {
  return object(32, 16, [&](Image& l) {
    rect(l, 1, 9, 30, 6, P::DarkBrown);  // cabinet
    rect(l, 4, 1, 24, 10, P::Night);
    // The two frames differ only in this colour, which makes the set flicker.
    const P screen = frame ? P::Blue : P::Cyan;
    rect(l, 5, 2, 22, 7, screen);
    hline(l, 6, 3, 6, P::White);
    px(l, 20, 6, P::Yellow);
  });
}

// The living-room set with its glass dark: the picture on it is a strip of its own.
Image tv_qlm() {
  return object(32, 16, [](Image& l) {
    rect(l, 1, 9, 30, 6, P::DarkBrown);  // cabinet
    vline(l, 16, 10, 4, P::DeepBrown);
    rect(l, 4, 0, 24, 10, P::Night);
    // The glass is 22 x 8 with its corner at (5, 1); tv_qlm_screen paints frames of the same size,
    // so resize both together.
    rect(l, 5, 1, 22, 8, P::Black);
  });
}

// What runs on the set, 32 frames: the sea (0-3), a meadow (4-7), the desert (8-10), a cut to
// black (11-12), an alarm (13-15), the sea again (16-20), the meadow (21-28), a night sky (29-31).
// The room's light takes the colour of the scene.
Image tv_qlm_screen(int frame) {
  // A scene lasts until the first frame of the next entry, so no end is stored.
  struct Scene {
    int first;
    P sky, ground;
  };
  // Keep the entries in rising order of first, beginning with 0, because the search below relies
  // on it.
  static constexpr Scene kScenes[] = {{0, P::Cyan, P::Blue},       {4, P::Green, P::MidGreen},
                                      {8, P::Tan, P::Gold},        {11, P::Black, P::Black},
                                      {13, P::Red, P::DarkRed},    {16, P::Cyan, P::Blue},
                                      {21, P::Green, P::MidGreen}, {29, P::Purple, P::Navy}};
  const Scene* scene = &kScenes[0];
  // Without a break the last entry that has started wins. Frame 12 passes 0, 4, 8 and 11 but not
  // 13, so it shows black.
  for (const Scene& sc : kScenes)
    if (frame >= sc.first) scene = &sc;
  Image img(22, 8);
  rect(img, 0, 0, 22, 5, scene->sky);
  rect(img, 0, 5, 22, 3, scene->ground);
  // A black scene gets neither the moving mark nor the sheen, so the cut is fully dark.
  if (scene->sky != P::Black) {
    // Time restarts with each scene. Frame 18 belongs to the scene from 16, so t is 2 and the mark
    // covers columns 11 and 12; the remainder brings it back in from the left in long scenes.
    const int t = frame - scene->first;
    px(img, (3 + t * 4) % 22, 2, P::White);  // something moving across
    px(img, (4 + t * 4) % 22, 2, P::White);
    hline(img, 0, 0, 22, lighter(scene->sky));  // the glass's sheen
  }
  return img;
}

// A small set on a low table with a game console in front of it.
Image tv_on_table() {
  return object(32, 24, [](Image& l) {
    rect(l, 2, 13, 28, 4, P::Brown);  // table top
    rect(l, 3, 17, 2, 5, P::DarkBrown), rect(l, 27, 17, 2, 5, P::DarkBrown);
    rect(l, 6, 3, 20, 10, P::Night);
    // This 18 x 8 glass matches the frames of tv_game_screen.
    rect(l, 7, 4, 18, 8, P::Black);
    rect(l, 12, 14, 8, 2, P::LightGrey);  // the console
    px(l, 18, 14, P::Green);
  });
}

// The game on it: a little runner jumping a gap.
Image tv_game_screen(int frame) {
  Image img(18, 8);
  rect(img, 0, 0, 18, 8, P::Navy);
  // The ground leaves columns 7 to 10 open as the gap.
  rect(img, 0, 6, 7, 2, P::Green), rect(img, 11, 6, 7, 2, P::Green);
  // One position per frame, read without a range check, so the strip may ask for four frames at
  // most. At y = 4 the two-pixel runner stands on the ground at row 6; at y = 2 it is in the air.
  static constexpr int kX[] = {3, 7, 10, 13}, kY[] = {4, 2, 2, 4};
  rect(img, kX[frame], kY[frame], 2, 2, P::Yellow);
  px(img, 15, 1, P::White);
  return img;
}

// Only the shade takes the given colour.
Image lamp(P light) {
  return object(16, 24, [&](Image& l) {
    ellipse(l, 3, 1, 10, 7, light);
    vline(l, 7, 8, 12, P::DarkSlate);
    vline(l, 8, 8, 12, P::DarkSlate);
    rect(l, 4, 20, 8, 2, P::Night);
  });
}

Image fireplace(int frame) {
  return object(32, 24, [&](Image& l) {
    rect(l, 1, 1, 30, 21, P::Rust);
    // Mortar lines every 4 rows. y / 4 rises by one per row, so every second row shifts by 3, half
    // the spacing of 6, like laid bricks.
    for (int y = 3; y < 21; y += 4)
      for (int x = 1 + (y / 4 % 2) * 3; x < 31; x += 6)
        hline(l, x, y, 4, P::DarkBrown);
    rect(l, 1, 1, 30, 3, P::Cream);  // mantel
    // The opening has to come after the bricks, whose lines run across the full width, and before
    // the fire.
    rect(l, 7, 8, 18, 13, P::Black);
    // In the second frame the outer flame moves one column right and the inner one left, so they
    // flicker against each other.
    const int s = frame % 2;
    ellipse(l, 10 + s, 12, 12, 9, P::Orange);
    ellipse(l, 13 - s, 14, 6, 6, P::Yellow);
    hline(l, 9, 20, 14, P::DarkBrown);
  });
}

}  // namespace

void add_rooms(detail::Catalog& c) {
  const std::string d = "Level/Props/";
  c.add(d + "Desk.png", desk);
  struct CouchKind {
    const char* name;
    P base;
    bool hearts;
  };
  // The names go into the paths as they are, mixed spelling included.
  static constexpr CouchKind kCouches[] = {
      {"couch_red", P::Red, false},       {"CouchBlue", P::Blue, false},
      {"CouchPink", P::Pink, false},      {"CouchYellow", P::Gold, false},
      {"valentine_couch", P::Pink, true},
  };
  // Each closure holds its own copy of the entry.
  for (const CouchKind& k : kCouches)
    c.add(d + k.name + ".png", [k] { return couch(k.base, k.hearts); });
  c.add(d + "Bed.png", bed);
  c.add(d + "Table.png", table);
  c.add(d + "Bookshelf.png", shelf);
  c.add(d + "Plant.png", [] { return plant(0); });
  c.add(d + "Plant_flowers.png", [] { return plant(1); });
  c.add_strip(d + "TV.png", 32, [] { return strip(32, 16, 2, tv); });
  c.add(d + "TV_QLM.png", tv_qlm);
  c.add_strip(d + "TV_QLM_screen.png", 22, [] { return strip(22, 8, 32, tv_qlm_screen); });
  c.add(d + "TV_on_table_game.png", tv_on_table);
  c.add_strip(d + "TV_on_table_game_screen.png", 18,
              [] { return strip(18, 8, 4, tv_game_screen); });
  c.add(d + "Lamp_blue.png", [] { return lamp(P::Cyan); });
  c.add(d + "Lamp.png", [] { return lamp(P::Yellow); });
  c.add_strip(d + "fireplace.png", 32, [] { return strip(32, 24, 2, fireplace); });
}

}  // namespace art::props
