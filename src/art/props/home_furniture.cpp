/*
 * Paints one set of furniture in five palettes, so a new home needs a row of colours and no new
 * drawing code. Each drawing function takes a Style and hands object() a callback that paints flat
 * shapes, later ones covering earlier ones. add_home_furniture crosses kStyles with kPieces and
 * registers one closure for each pair. The row index in kStyles becomes the home number in the
 * picture's path, so reordering the rows gives the homes each other's furniture.
 */
#include <array>
#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// Each home's own furniture: the same pieces drawn in the home's wood, fabric and worktop, so
// a player knows whose home a room belongs to by its bed and its sofa. Pieces that stand against
// a side wall have a side form (_side), seen from the left.
namespace art::props {
namespace {

using eng::Image;

// kStyles fills these fields by position and they all have the same type, so swapping two fields
// or two colours still compiles and only shows in the pictures.
struct Style {
  P wood, wood_dark;  // frames, shelves, tables
  P fabric;           // sofa, armchair
  P blanket, sheet;   // bed
  P worktop, cabinet;
  P accent;  // knobs, books, cushions
};

// Marvin's oak and red, Eddy's dark wood and blue, Lizzy's white and pink, Betty's old mahogany
// and mustard, Rozezer's black metal and neon purple.
constexpr std::array<Style, 5> kStyles{{
    {P::Tan, P::Brown, P::Red, P::Blue, P::White, P::LightGrey, P::Cream, P::Gold},
    {P::DarkBrown, P::DeepBrown, P::Blue, P::Navy, P::LightGrey, P::Slate, P::MidGreen, P::Cyan},
    {P::White, P::LightGrey, P::Pink, P::Magenta, P::White, P::White, P::Pink, P::HotPink},
    {P::Brown, P::DarkRed, P::Gold, P::MidGreen, P::Cream, P::Cream, P::DarkGreen, P::Yellow},
    {P::DarkSlate, P::Night, P::Purple, P::DarkSlate, P::Grey, P::Slate, P::Night, P::Magenta},
}};

Image bed(const Style& s) {
  return object(32, 48, [&](Image& l) {
    rect(l, 1, 1, 30, 7, s.wood_dark);  // headboard
    hline(l, 3, 3, 26, s.wood);
    rect(l, 2, 7, 28, 38, s.sheet);
    rect(l, 4, 9, 10, 6, s.worktop == P::Grey ? P::LightGrey : P::White);  // pillows
    rect(l, 18, 9, 10, 6, s.worktop == P::Grey ? P::LightGrey : P::White);
    // Covers the sheet from row 19 down to row 44, so the pillows on rows 9 to 14 stay free.
    rect(l, 2, 19, 28, 26, s.blanket);
    hline(l, 2, 19, 28, lighter(s.blanket));
    // Folds fall on rows 24, 30, 36 and 42, and stop before the foot board that starts on row 44.
    for (int y = 24; y < 44; y += 6)
      hline(l, 4, y, 24, darker(s.blanket));
    rect(l, 1, 44, 30, 3, s.wood);
  });
}

Image wardrobe(const Style& s) {
  return object(32, 32, [&](Image& l) {
    rect(l, 1, 1, 30, 6, s.wood_dark);  // top face
    rect(l, 1, 7, 30, 23, s.wood);
    vline(l, 16, 8, 21, s.wood_dark);
    // The knobs are painted before the door panels and survive because the panels end at column 13
    // and begin again at column 19.
    px(l, 14, 18, s.accent), px(l, 18, 18, s.accent);
    rect(l, 3, 9, 11, 19, lighter(s.wood));
    rect(l, 19, 9, 10, 19, lighter(s.wood));
    rect(l, 2, 29, 3, 2, s.wood_dark), rect(l, 27, 29, 3, 2, s.wood_dark);
  });
}

// Paint order gives the depth: the seat covers the last row of the back, then the arms cover both
// ends of the seat. The cushion comes last so that it lies on top.
Image sofa(const Style& s) {
  const P f = s.fabric;
  return object(32, 16, [&](Image& l) {
    rect(l, 1, 1, 30, 6, darker(f));  // back
    rect(l, 1, 6, 30, 7, f);          // seat
    rect(l, 1, 3, 4, 11, darker(f));  // arms
    rect(l, 27, 3, 4, 11, darker(f));
    vline(l, 16, 7, 5, darker(f));
    hline(l, 5, 7, 22, lighter(f));
    rect(l, 8, 4, 4, 3, s.accent);  // a cushion
    px(l, 2, 14, P::DeepBrown), px(l, 29, 14, P::DeepBrown);
  });
}

// The sofa turned a quarter, so width and height swap to 16 x 32 and the back becomes the left
// column.
Image sofa_side(const Style& s) {
  const P f = s.fabric;
  return object(16, 32, [&](Image& l) {
    rect(l, 1, 1, 6, 30, darker(f));  // back against the wall
    rect(l, 6, 3, 8, 26, f);
    rect(l, 3, 1, 11, 4, darker(f));  // arms
    rect(l, 3, 27, 11, 4, darker(f));
    hline(l, 7, 16, 7, darker(f));
    vline(l, 7, 5, 22, lighter(f));
    rect(l, 8, 7, 3, 4, s.accent);
  });
}

Image armchair(const Style& s) {
  const P f = s.fabric;
  return object(16, 16, [&](Image& l) {
    rect(l, 2, 1, 12, 6, darker(f));
    rect(l, 2, 6, 12, 7, f);
    rect(l, 1, 4, 3, 10, darker(f));
    rect(l, 12, 4, 3, 10, darker(f));
    hline(l, 4, 7, 8, lighter(f));
  });
}

// Uses the same coordinates as table() in rooms.cpp with only the wood colours taken from the
// style, so a change of shape has to be made in both places.
Image table(const Style& s) {
  return object(32, 32, [&](Image& l) {
    rect(l, 2, 2, 28, 20, s.wood);
    rect(l, 2, 22, 28, 3, s.wood_dark);
    rect(l, 3, 25, 2, 5, s.wood_dark);
    rect(l, 27, 25, 2, 5, s.wood_dark);
    ellipse(l, 6, 5, 7, 5, P::White);  // plates
    ellipse(l, 19, 12, 7, 5, P::White);
    px(l, 9, 7, P::Red), px(l, 22, 14, P::Green);
    rect(l, 15, 4, 2, 4, P::Cyan);  // a glass
  });
}

Image coffee_table(const Style& s) {
  return object(32, 16, [&](Image& l) {
    rect(l, 2, 2, 28, 8, s.wood);
    rect(l, 2, 10, 28, 2, s.wood_dark);
    rect(l, 3, 12, 2, 3, s.wood_dark), rect(l, 27, 12, 2, 3, s.wood_dark);
    rect(l, 6, 4, 6, 4, s.accent);  // magazines
    ellipse(l, 20, 3, 5, 5, P::White);
  });
}

// Fills a row from x0 with spines 2 and 3 wide in turn, each third one a pixel shorter, with a gap
// after every fourth. The last book may cover column x1 itself: for 3 to 29 it starts at 27, is 3
// wide and ends on 29, the last column of the shelf's recess.
void books(Image& l, int x0, int x1, int y, int h, const Style& s) {
  static constexpr std::array<P, 6> kSpines{P::Red,   P::Blue,  P::Gold,
                                            P::Green, P::Cream, P::Purple};
  int x = x0, k = 0;
  while (x < x1 - 1) {
    const int w = 2 + k % 2;
    const int top = (k % 3 == 0) ? 1 : 0;
    // The fifth book takes the home's accent instead of its fixed colour, once per row. Adding top
    // to y and taking it off the height keeps all books standing on the same line.
    rect(l, x, y + top, w, h - top, k == 4 ? s.accent : kSpines[size_t(k % 6)]);
    x += w + (k % 4 == 3 ? 1 : 0);
    ++k;
  }
}

Image shelf(const Style& s) {
  return object(32, 16, [&](Image& l) {
    rect(l, 1, 1, 30, 14, s.wood_dark);
    // The recesses cover rows 2 to 6 and 8 to 12; row 7 stays unpainted and reads as the board
    // between them.
    for (int y : {2, 8}) {
      rect(l, 2, y, 28, 5, darker(s.wood_dark));
      books(l, 3, 29, y, 5, s);
    }
  });
}

Image shelf_side(const Style& s) {
  return object(16, 32, [&](Image& l) {
    rect(l, 1, 1, 10, 30, s.wood_dark);  // the shelf's top, seen from above
    rect(l, 11, 1, 4, 30, s.wood);       // its front edge
    // The step of 3 is odd, so the parity of y flips each time and the colours alternate: 3
    // accent, 6 cream, 9 accent.
    for (int y = 3; y < 29; y += 3)
      hline(l, 2, y, 8, y % 2 ? s.accent : P::Cream);
  });
}

Image dresser(const Style& s) {
  return object(32, 16, [&](Image& l) {
    rect(l, 1, 1, 30, 5, lighter(s.wood));  // top
    rect(l, 1, 6, 30, 8, s.wood);
    // The comma makes outline and knob one statement, so both belong to this loop without braces.
    for (int x : {2, 11, 21})
      outline_rect(l, x, 7, 9, 6, s.wood_dark), px(l, x + 4, 9, s.accent);
    rect(l, 4, 1, 4, 3, P::Cyan);  // a framed photo
    px(l, 24, 2, s.accent), px(l, 26, 2, s.accent);
  });
}

Image nightstand(const Style& s) {
  return object(16, 16, [&](Image& l) {
    rect(l, 2, 3, 12, 4, lighter(s.wood));
    rect(l, 2, 7, 12, 7, s.wood);
    hline(l, 3, 10, 10, s.wood_dark);
    px(l, 8, 9, s.accent);
    ellipse(l, 5, 0, 6, 4, P::Yellow);  // a little lamp
  });
}

// Kinds 1 and 2 get their top from counter_top, which draws nothing for 0 and 3. The washing
// machine is handled here, after that call, by painting over the whole counter.
Image counter(const Style& s, int kind) {
  return object(16, 16, [&](Image& l) {
    rect(l, 1, 1, 14, 8, s.worktop);
    rect(l, 1, 9, 14, 6, s.cabinet);
    vline(l, 8, 10, 4, darker(s.cabinet));
    px(l, 6, 11, s.accent), px(l, 10, 11, s.accent);
    counter_top(l, kind);
    if (kind == 3) {  // washing machine
      rect(l, 1, 1, 14, 14, P::White);
      hline(l, 2, 3, 12, P::LightGrey);
      ellipse(l, 4, 5, 8, 8, P::Slate);
      ellipse(l, 5, 6, 6, 6, P::Cyan);
    }
  });
}

Image fridge(const Style& s) {
  return object(16, 32, [&](Image& l) {
    const P body = s.worktop == P::Grey ? P::Grey : P::LightGrey;
    rect(l, 1, 1, 14, 29, body);
    hline(l, 1, 11, 14, darker(body));
    vline(l, 12, 4, 5, P::Slate);
    vline(l, 12, 14, 8, P::Slate);
    rect(l, 3, 14, 3, 3, s.accent);  // a magnet
    rect(l, 7, 4, 3, 2, P::Yellow);
  });
}

Image plant_tall(const Style& s) {
  return object(16, 32, [&](Image& l) {
    // Only Home3 has a cream worktop, so its pot is terracotta; the other homes use their cabinet
    // colour.
    rect(l, 4, 24, 8, 6, s.worktop == P::Cream ? P::Terracotta : s.cabinet);
    hline(l, 3, 24, 10, darker(s.cabinet));
    vline(l, 7, 12, 12, P::DarkGreen);
    ellipse(l, 2, 2, 12, 12, P::MidGreen);
    ellipse(l, 1, 10, 7, 8, P::Green);
    ellipse(l, 8, 9, 7, 8, P::MidGreen);
    px(l, 5, 5, P::Green), px(l, 10, 7, P::Green);
  });
}

// Only the tap takes a colour from the style.
Image bathtub(const Style& s) {
  return object(32, 16, [&](Image& l) {
    rect(l, 1, 1, 30, 13, P::White);
    rect(l, 3, 3, 26, 8, P::Cyan);
    hline(l, 4, 4, 10, P::White);
    rect(l, 27, 2, 2, 2, s.accent);
  });
}

Image piano(const Style& s) {
  return object(32, 16, [&](Image& l) {
    rect(l, 1, 1, 30, 7, s.wood_dark);
    rect(l, 1, 8, 30, 4, P::White);
    for (int x = 3; x < 30; x += 3)
      vline(l, x, 8, 2, P::Black);
    rect(l, 1, 12, 30, 2, s.wood_dark);
    rect(l, 12, 2, 8, 4, P::Cream);  // sheet music
  });
}

// The style goes unused, but the parameter must stay for the function to fit Piece::draw.
Image server_rack(const Style&) {
  return object(16, 32, [](Image& l) {
    rect(l, 1, 1, 14, 29, P::Night);
    for (int y = 4; y < 28; y += 4) {
      hline(l, 2, y, 12, P::Black);
      // Lights sit one row below each slot line. The second is red where y is a multiple of 8 (8,
      // 16, 24) and cyan otherwise.
      px(l, 3, y + 1, P::Green), px(l, 5, y + 1, y % 8 ? P::Cyan : P::Red);
    }
  });
}

// A plain function pointer, so a lambda in the table must not capture anything.
struct Piece {
  const char* name;
  Image (*draw)(const Style&);
};
// Each name becomes a file name, so renaming a piece changes its path in every home. The four
// counter entries fix the kind that counter() needs.
constexpr Piece kPieces[] = {
    {"Bed", bed},
    {"Wardrobe", wardrobe},
    {"Sofa", sofa},
    {"Sofa_side", sofa_side},
    {"Armchair", armchair},
    {"Table", table},
    {"Coffee_table", coffee_table},
    {"Shelf", shelf},
    {"Shelf_side", shelf_side},
    {"Dresser", dresser},
    {"Nightstand", nightstand},
    {"Counter", [](const Style& s) { return counter(s, 0); }},
    {"Stove", [](const Style& s) { return counter(s, 1); }},
    {"Sink", [](const Style& s) { return counter(s, 2); }},
    {"Washer", [](const Style& s) { return counter(s, 3); }},
    {"Fridge", fridge},
    {"Plant_tall", plant_tall},
    {"Bathtub", bathtub},
    {"Piano", piano},
    {"Server_rack", server_rack},
};

}  // namespace

// The closures keep references to table entries, which is sound because both tables have static
// storage. Capturing h itself by reference would leave them pointing at a dead loop variable. With
// h = 1 the sofa becomes Level/Props/Home1/Sofa.png.
void add_home_furniture(detail::Catalog& c) {
  for (size_t h = 0; h < kStyles.size(); ++h)
    for (const Piece& p : kPieces)
      c.add("Level/Props/Home" + std::to_string(h) + "/" + p.name + ".png",
            [&p, &s = kStyles[h]] { return p.draw(s); });
}

}  // namespace art::props
