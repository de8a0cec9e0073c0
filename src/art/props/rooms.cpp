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
    rect(l, 2, 18, 28, 27, P::Blue);  // blanket
    hline(l, 2, 18, 28, P::Cyan);
    for (int y = 22; y < 44; y += 5)
      hline(l, 3, y, 26, P::Navy);
    rect(l, 1, 44, 30, 3, P::Brown);
  });
}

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
        rect(l, x, y + (x % 3 == 0 ? 1 : 0), 2 + (x % 2), 5 - (x % 3 == 0 ? 1 : 0), b);
        x += 3 + (x % 2);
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
    for (int i = 0; i < 5; ++i)
      px(l, 4 + i * 2, 3 + (i % 2) * 3, darker(leaf));
    if (kind) px(l, 7, 2, P::Pink), px(l, 10, 5, P::Pink);
  });
}

Image tv(int frame) {
  return object(32, 16, [&](Image& l) {
    rect(l, 1, 9, 30, 6, P::DarkBrown);  // cabinet
    rect(l, 4, 1, 24, 10, P::Night);
    const P screen = frame ? P::Blue : P::Cyan;
    rect(l, 5, 2, 22, 7, screen);
    hline(l, 6, 3, 6, P::White);
    px(l, 20, 6, P::Yellow);
  });
}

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
    for (int y = 3; y < 21; y += 4)
      for (int x = 1 + (y / 4 % 2) * 3; x < 31; x += 6)
        hline(l, x, y, 4, P::DarkBrown);
    rect(l, 1, 1, 30, 3, P::Cream);  // mantel
    rect(l, 7, 8, 18, 13, P::Black);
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
  static constexpr CouchKind kCouches[] = {
      {"couch_red", P::Red, false},       {"CouchBlue", P::Blue, false},
      {"CouchPink", P::Pink, false},      {"CouchYellow", P::Gold, false},
      {"valentine_couch", P::Pink, true},
  };
  for (const CouchKind& k : kCouches)
    c.add(d + k.name + ".png", [k] { return couch(k.base, k.hearts); });
  c.add(d + "Bed.png", bed);
  c.add(d + "Table.png", table);
  c.add(d + "Bookshelf.png", shelf);
  c.add(d + "Plant.png", [] { return plant(0); });
  c.add(d + "Plant_flowers.png", [] { return plant(1); });
  c.add(d + "TV.png", [] { return strip(32, 16, 2, tv); });
  c.add(d + "Lamp_blue.png", [] { return lamp(P::Cyan); });
  c.add(d + "Lamp.png", [] { return lamp(P::Yellow); });
  c.add(d + "fireplace.png", [] { return strip(32, 24, 2, fireplace); });
}

}  // namespace art::props
