/*
 * Paints the props from palette colours and registers them in the catalog under file names. A
 * painter function puts flat shapes on an empty layer from back to front, since a later shape
 * covers an earlier one, and object() adds shadow and finish. Animated props take a frame number
 * and go through strip(). add_props() at the end hands the catalog callables, not finished images,
 * and the painters share no changing state.
 */
#include <functional>

#include "art/catalog.h"
#include "art/draw.h"
#include "art/palette.h"

// Furniture, hazards and garden decoration. Everything that stands gets a soft shadow; shapes
// are drawn flat on a layer and then lit from the top left and outlined as one object.
namespace art {
namespace {

using eng::Image;
using Draw = std::function<void(Image&)>;

// An object of w x h whose flat shapes `draw` paints; `shadow_h` > 0 puts a shadow under it.
Image object(int w, int h, const Draw& draw, int shadow_h = 4) {
  // The shadow goes straight onto the result while the shapes get their own layer, so outline and
  // light follow the object's edge and not the shadow's.
  Image img(w, h);
  // The shadow sits on the bottom edge with one free pixel on each side: a 32 x 16 object with
  // shadow_h 4 gets a 30 x 4 shadow at (1, 12).
  if (shadow_h > 0) drop_shadow(img, 1, h - shadow_h, w - 2, shadow_h);
  Image layer(w, h);
  draw(layer);
  finish_onto(img, std::move(layer), 0, 0);
  return img;
}

// colour indexes kChairColours unchecked, so it must be 0 to 5; 3, for example, gives a Gold chair
// with Orange shade.
Image desk_chair(int colour) {
  const ChairColour c = kChairColours[size_t(colour)];
  return object(
      16, 16,
      [&](Image& l) {
        rect(l, 3, 1, 10, 6, c.base);  // backrest
        hline(l, 4, 2, 8, lighter(c.base));
        rect(l, 7, 7, 2, 1, P::DarkSlate);  // stem to the seat
        rect(l, 2, 8, 12, 4, c.base);       // seat
        hline(l, 3, 11, 10, c.shade);
        rect(l, 1, 8, 1, 3, P::Night);  // armrests
        rect(l, 14, 8, 1, 3, P::Night);
        hline(l, 3, 13, 10, P::DarkSlate);  // star base
        px(l, 2, 14, P::Black), px(l, 7, 14, P::Black), px(l, 8, 14, P::Black),
            px(l, 13, 14, P::Black);
      },
      3);
}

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

// The whole couch is shaded from one colour, so a new variant needs just a base: Red brings
// DarkRed for back and arms and Pink for the light line.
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
        // Two pixels, then three, then one make a heart in rows 3 to 5, just above the seat that
        // starts at row 6.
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
    // Quilt lines fall on rows 22, 27, 32, 37 and 42; the limit of 44 keeps them off the
    // footboard.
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
        // Books whose x divides by 3 start one pixel lower and are one shorter, so all end on the
        // same row. The step keeps x odd, which makes each book 3 wide with a gap of 1: 3, 7, 11
        // and so on to 27, whose book ends at column 29, the last of the shelf.
        rect(l, x, y + (x % 3 == 0 ? 1 : 0), 2 + (x % 2), 5 - (x % 3 == 0 ? 1 : 0), b);
        x += 3 + (x % 2);
        if (x > 27) break;
      }
    }
  });
}

Image fridge() {
  return object(16, 32, [](Image& l) {
    rect(l, 1, 1, 14, 29, P::LightGrey);
    hline(l, 1, 11, 14, P::Grey);
    vline(l, 12, 4, 5, P::Slate);
    vline(l, 12, 14, 8, P::Slate);
    rect(l, 3, 14, 3, 3, P::Red);  // magnet note
    rect(l, 7, 4, 3, 2, P::Yellow);
  });
}

Image counter(int kind) {
  return object(16, 16, [&](Image& l) {
    rect(l, 1, 1, 14, 8, P::LightGrey);  // worktop
    rect(l, 1, 9, 14, 6, P::Brown);
    vline(l, 8, 10, 4, P::DarkBrown);
    if (kind == 1) {  // stove
      rect(l, 2, 2, 12, 6, P::Night);
      for (int x : {3, 9})
        ellipse_outline(l, x, 2, 4, 3, P::Slate), ellipse_outline(l, x, 5, 4, 3, P::Red);
    } else if (kind == 2) {  // sink
      rect(l, 3, 2, 10, 5, P::Grey);
      rect(l, 4, 3, 8, 3, P::Cyan);
      px(l, 8, 1, P::Slate);
    }
  });
}

Image toilet(bool tentacles, int frame) {
  return object(16, 24, [&](Image& l) {
    rect(l, 3, 2, 10, 7, P::White);  // tank
    hline(l, 3, 2, 10, P::LightGrey);
    ellipse(l, 2, 9, 12, 10, P::White);
    ellipse(l, 4, 10, 8, 6, tentacles ? P::Purple : P::Cyan);
    rect(l, 5, 18, 6, 4, P::LightGrey);
    if (tentacles) {
      // s swings the tips while the roots stay in the bowl at row 13: the left tip is at x 3 on
      // frame 0 and 5 on frame 1, the right one at 13 and 11.
      const int s = frame ? 1 : -1;
      line(l, 6, 13, 4 + s, 5, P::Magenta);
      line(l, 10, 13, 12 - s, 4, P::Magenta);
      line(l, 8, 13, 8 + s, 2, P::Magenta);
      px(l, 4 + s, 5, P::Pink), px(l, 12 - s, 4, P::Pink), px(l, 8 + s, 2, P::Pink);
    }
  });
}

Image trash(bool tentacles, int frame) {
  return object(16, 24, [&](Image& l) {
    rect(l, 3, 8, 10, 14, P::Slate);
    for (int x = 5; x < 12; x += 3)
      vline(l, x, 10, 10, P::DarkSlate);
    rect(l, 2, 6, 12, 3, P::Grey);  // lid, lifted
    if (tentacles) {
      // Same sway as the toilet's: the tips stand at x 2 and 14 on frame 0, at 4 and 12 on frame
      // 1.
      const int s = frame ? 1 : -1;
      line(l, 5, 7, 3 + s, 1, P::Green);
      line(l, 11, 7, 13 - s, 0, P::Green);
      px(l, 3 + s, 1, P::Yellow), px(l, 13 - s, 0, P::Yellow);
    }
  });
}

Image bathtub() {
  return object(32, 16, [](Image& l) {
    rect(l, 1, 1, 30, 13, P::White);
    rect(l, 3, 3, 26, 8, P::Cyan);
    hline(l, 4, 4, 10, P::White);
    rect(l, 27, 2, 2, 2, P::Grey);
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
    // Brick courses lie 4 rows apart and every second one is shifted by 3: y / 4 is 1 at row 7 and
    // 2 at row 11, so these start at x 4 and x 1. The mantel hides the course at row 3.
    for (int y = 3; y < 21; y += 4)
      for (int x = 1 + (y / 4 % 2) * 3; x < 31; x += 6)
        hline(l, x, y, 4, P::DarkBrown);
    rect(l, 1, 1, 30, 3, P::Cream);  // mantel
    rect(l, 7, 8, 18, 13, P::Black);
    // The outer flame moves right while the inner one moves left, a pixel each, so two frames are
    // enough for a flicker. The logs come last to cover the foot of the flames.
    const int s = frame % 2;
    ellipse(l, 10 + s, 12, 12, 9, P::Orange);
    ellipse(l, 13 - s, 14, 6, 6, P::Yellow);
    hline(l, 9, 20, 14, P::DarkBrown);
  });
}

Image pool() {
  return object(48, 48, [](Image& l) {
    ellipse(l, 1, 1, 46, 44, P::Gold);
    ellipse(l, 5, 5, 38, 36, P::Blue);
    ellipse(l, 8, 7, 30, 28, P::Cyan);
    hline(l, 12, 14, 8, P::White);
    hline(l, 24, 26, 6, P::White);
    for (int a = 0; a < 4; ++a)
      ellipse_outline(l, 1 + a * 11, 1, 6, 4, P::Orange);
  });
}

Image smoker(int frame) {
  // A barrel barbecue on legs; the lid lifts on the second frame.
  return object(32, 24, [&](Image& l) {
    vline(l, 6, 14, 8, P::Night), vline(l, 25, 14, 8, P::Night);
    ellipse(l, 3, 8, 26, 10, P::DarkSlate);
    rect(l, 22, 1, 3, 8, P::Slate);  // chimney
    // Frame 1 raises the lid to row 3 and bares the grill. The Red line goes first so that it
    // shows through the one-pixel gaps between the Brown pieces at x 8, 12, 16 and 20.
    if (frame) {
      ellipse(l, 3, 3, 26, 6, P::Slate);
      hline(l, 6, 11, 20, P::Red);
      for (int x = 8; x < 24; x += 4)
        rect(l, x, 10, 3, 2, P::Brown);
    } else {
      ellipse(l, 3, 6, 26, 7, P::Slate);
      hline(l, 12, 8, 8, P::LightGrey);
    }
  });
}

Image food_stand() {
  return object(48, 32, [](Image& l) {
    rect(l, 2, 12, 44, 18, P::White);
    for (int x = 2; x < 46; x += 6)
      rect(l, x, 12, 3, 18, P::Red);
    rect(l, 1, 4, 46, 8, P::Gold);  // awning
    for (int x = 1; x < 47; x += 4)
      rect(l, x, 4, 2, 8, P::Orange);
    rect(l, 0, 20, 48, 3, P::Brown);   // counter
    ellipse(l, 18, 0, 12, 6, P::Red);  // sign: a burger
    hline(l, 20, 2, 8, P::Gold);
  });
}

Image employee(int frame) {
  return object(
      24, 24,
      [&](Image& l) {
        rect(l, 7, 12, 10, 8, P::Red);  // uniform
        rect(l, 7, 3, 10, 9, P::Tan);
        rect(l, 6, 2, 12, 3, P::Red);  // cap
        if (frame) {
          px(l, 9, 7, P::Black), px(l, 14, 7, P::Black);
          hline(l, 11, 9, 2, P::DarkRed);
        } else {
          hline(l, 8, 7, 2, P::Black), hline(l, 14, 7, 2, P::Black);
        }
      },
      0);
}

Image monitor(int frame) {
  // Painted straight onto the image without object(), so it gets neither a shadow nor the shared
  // finish.
  Image m(16, 12);
  lit_box(m, 0, 0, 16, 10, P::Night);
  rect(m, 1, 1, 14, 8, frame ? P::Magenta : P::Navy);
  if (frame) {
    hline(m, 3, 3, 10, P::White);  // a new follower!
    px(m, 7, 5, P::Yellow), px(m, 8, 5, P::Yellow);
  } else {
    for (int y = 2; y < 8; y += 2)
      hline(m, 2, y, 6 + y % 4, P::Cyan);
  }
  rect(m, 6, 10, 4, 2, P::DarkSlate);
  return m;
}

Image computer_desk() {
  return object(48, 24, [](Image& l) {
    rect(l, 1, 8, 46, 9, P::Night);
    rect(l, 1, 17, 46, 3, P::Black);
    for (int x : {4, 16, 28})
      rect(l, x, 1, 14, 9, P::DarkSlate);
    rect(l, 18, 12, 12, 3, P::Purple);  // glowing keyboard
    hline(l, 19, 13, 10, P::Magenta);
    rect(l, 2, 12, 4, 4, P::HotPink);  // energy drink cans
  });
}

Image tree(int kind, bool xmas) {
  return object(
      32, 40,
      [&](Image& l) {
        rect(l, 14, 26, 4, 12, P::DarkBrown);
        // The colours stand in the order of the cases below. They are indexed before the switch,
        // so the default case is no catch-all: kind must stay within 0 to 4.
        const P leaf = std::array{P::MidGreen, P::DarkGreen, P::Green, P::MidGreen,
                                  P::DarkGreen}[size_t(kind)];
        switch (kind) {
          case 1:  // pine
            for (int i = 0; i < 4; ++i)
              ellipse(l, 5 + i * 2, 2 + i * 6, 22 - i * 4 + 0, 10, leaf);
            for (int i = 0; i < 4; ++i)
              ellipse(l, 4 + i, 26 - i * 7, 24 - i * 2, 8, leaf);
            break;
          case 2:  // birch
            // White covers the whole brown trunk, and the crown painted after it hides the top of
            // the white one.
            rect(l, 14, 20, 4, 18, P::White);
            px(l, 15, 24, P::Black), px(l, 16, 30, P::Black);
            ellipse(l, 6, 1, 20, 22, leaf);
            break;
          case 3:  // apple tree
            ellipse(l, 2, 2, 28, 26, leaf);
            for (int i = 0; i < 6; ++i)
              px(l, 6 + i * 4, 8 + (i % 3) * 5, P::Red);
            break;
          case 4:  // bushy
            ellipse(l, 1, 8, 18, 18, leaf);
            ellipse(l, 12, 4, 19, 20, leaf);
            break;
          default:  // round oak
            ellipse(l, 3, 1, 26, 27, leaf);
            break;
        }
        if (xmas) {
          // Snow on the crown and a string of lights.
          for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 32; ++x)
              if (l.get(x, y).a && !l.get(x, y - 1).a && l.get(x, y) != rgba(P::DarkBrown)) {
                // A pixel is a top edge when it is painted and the one above is empty. Snow is
                // opaque, so the pixel below it is not taken for a new edge as the scan moves
                // down. The trunk's colour is left out to keep bare wood free of snow.
                px(l, x, y, P::White);
                if ((x + y) % 3 == 0) px(l, x, y + 1, P::White);
              }
          for (int i = 0; i < 7; ++i) {
            // The bulbs zigzag down to the right: (6, 12), (9, 15), (12, 14), (15, 17) and so on
            // to (24, 18).
            const int x = 6 + i * 3, y = 12 + (i % 2) * 2 + i;
            if (l.get(x, y).a) px(l, x, y, std::array{P::Red, P::Gold, P::Cyan}[size_t(i % 3)]);
          }
        }
      },
      5);
}

Image hedge(bool xmas) {
  // Four pieces: left end, middle, right end, single bush.
  return strip(16, 16, 4, [&](int piece) {
    return object(
        16, 16,
        [&](Image& l) {
          // Just the open ends are pulled in by a pixel: with x1 exclusive, the left end covers 1
          // to 16, the middle 0 to 16 and the single bush 1 to 15. Joined sides reach the
          // picture's edge, so neighbouring pieces meet without a gap.
          const int x0 = (piece == 0 || piece == 3) ? 1 : 0,
                    x1 = (piece == 2 || piece == 3) ? 15 : 16;
          rect(l, x0, 3, x1 - x0, 11, P::MidGreen);
          for (int x = x0; x < x1; x += 3)
            px(l, x + 1, 5, P::Green), px(l, x, 9, P::DarkGreen);
          if (x0) ellipse(l, 1, 3, 6, 11, P::MidGreen);
          if (x1 < 16) ellipse(l, 9, 3, 6, 11, P::MidGreen);
          if (xmas) {
            hline(l, x0 + 1, 3, x1 - x0 - 2, P::White);
            hline(l, x0 + 2, 4, x1 - x0 - 4, P::White);
            px(l, 5, 8, P::Red), px(l, 11, 10, P::Gold);
          }
        },
        3);
  });
}

Image pumpkin(int frame) {
  return object(
      16, 16,
      [&](Image& l) {
        ellipse(l, 1, 4, 14, 10, P::Orange);
        vline(l, 5, 5, 8, P::Terracotta), vline(l, 10, 5, 8, P::Terracotta);
        rect(l, 7, 2, 2, 3, P::MidGreen);
        // Eyes and mouth share one colour per frame, and they are painted after the ribs because
        // the eyes lie on the rib columns 5 and 10.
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
        // Four tiers from the bottom up, 26, 20, 14 and 8 wide, all centred on x 16. Each is 12
        // tall but just 8 higher than the last, so they overlap by 4 rows.
        for (int i = 0; i < 4; ++i)
          ellipse(l, 3 + i * 3, 28 - i * 8, 26 - i * 6, 12, P::MidGreen);
        // Ornaments go down 3 rows at a time while i * 7 modulo 16 scatters them sideways: x is 8,
        // 15, 22, 13, 20 and so on. As 7 and 16 share no factor, the twelve never repeat a column.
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
        // The roots are 2 rows apart and the feet 4, so the legs fan out to rows 6, 10, 14 and 18,
        // one lower on frame 1. The body painted next hides their inner ends.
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

Image car(P body, int frame) {
  return object(
      48, 24,
      [&](Image& l) {
        rect(l, 2, 8, 44, 10, body);
        rect(l, 10, 2, 24, 8, body);
        rect(l, 12, 3, 9, 5, P::Cyan);
        rect(l, 23, 3, 9, 5, P::Cyan);
        hline(l, 3, 12, 42, darker(body));
        rect(l, 44, 10, 2, 3, P::Yellow);  // headlight
        rect(l, 2, 10, 2, 3, P::Red);
        for (int x : {8, 34}) {
          ellipse(l, x, 15, 7, 7, P::Black);
          // The hub sits at the wheel's centre and hops up a pixel on frame 1, which is all that
          // makes the wheels seem to turn.
          px(l, x + 3, 18 + (frame ? -1 : 0), P::Grey);
        }
      },
      3);
}

Image skater(int frame) {
  return object(
      24, 24,
      [&](Image& l) {
        rect(l, 4, 19, 16, 2, P::Rust);  // board
        px(l, 6, 21, P::Black), px(l, 17, 21, P::Black);
        rect(l, 9, 13, 2, 6, P::Navy);
        rect(l, 13, 13, 2, 6, P::Navy);
        rect(l, 8, 7, 8, 7, P::Green);
        rect(l, 8, 1, 8, 7, P::Tan);
        rect(l, 7, 0, 10, 3, P::Red);  // helmet
        // The hands move in opposite directions: rows 12 and 8 on frame 0, rows 8 and 12 on frame
        // 1.
        const int a = frame ? -2 : 2;
        line(l, 7, 8, 4, 10 + a, P::Green);
        line(l, 16, 8, 19, 10 - a, P::Green);
      },
      2);
}

Image dry_grass(int kind) {
  return object(
      16, 16,
      [&](Image& l) {
        for (int i = 0; i < 5 + kind; ++i) {
          // The modulos scatter the blades but give the same tuft for the same kind. Roots stay
          // within x 3 to 12 and tips within rows 6 to 10; for kind 0 the first three root at 3, 8
          // and 3 and lean left, straight and right.
          const int x = 3 + (i * 5 + kind * 3) % 10;
          line(l, x, 14, x + (i % 3) - 1, 6 + (i * 3 + kind) % 5, i % 2 ? P::Tan : P::Gold);
        }
      },
      0);
}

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
  // Even columns of the first and last row are overwritten, leaving the odd ones as tassels; rows
  // 1 and h - 2 stay solid Cream.
  for (int x = 0; x < w; x += 2)
    px(img, x, 0, eng::Rgba{}), px(img, x, h - 1, eng::Rgba{});
  rect(img, 0, 2, w, h - 4, border);
  rect(img, 2, 4, w - 4, h - 8, base);
  // Each motif is a hollow 3 x 3 diamond, repeated every 6 pixels. A 48 x 32 rug gets rows at 6,
  // 12, 18 and 24 with seven each; the 16-high runner has room for the row at 6 alone.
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
  // The two glints slide towards each other: at 32 x 16 the long one moves from x 5 to 6 and the
  // dot from 24 to 23.
  hline(img, 5 + frame, 3, 5, P::White);
  px(img, w - 8 - frame, h - 5, P::White);
  return img;
}

}  // namespace

namespace detail {

void add_props(Catalog& c) {
  // Same order as kChairColours: the index picks both the suffix and the colours, so the two lists
  // must change together. Index 0 has no suffix and becomes Desk_chair.png.
  static constexpr const char* kChairNames[] = {"",        "_green", "_red",
                                                "_yellow", "_blue",  "_violet"};
  for (int i = 0; i < 6; ++i)
    c.add(std::string("Level/Desk_chair") + kChairNames[i] + ".png", [i] { return desk_chair(i); });
  const std::string d = "Level/Props/";
  c.add(d + "Desk.png", desk);
  c.add(d + "couch_red.png", [] { return couch(P::Red, false); });
  c.add(d + "CouchBlue.png", [] { return couch(P::Blue, false); });
  c.add(d + "CouchPink.png", [] { return couch(P::Pink, false); });
  c.add(d + "CouchYellow.png", [] { return couch(P::Gold, false); });
  c.add(d + "valentine_couch.png", [] { return couch(P::Pink, true); });
  c.add(d + "Bed.png", bed);
  c.add(d + "Table.png", table);
  c.add(d + "Bookshelf.png", shelf);
  c.add(d + "Fridge.png", fridge);
  c.add(d + "Counter.png", [] { return counter(0); });
  c.add(d + "Stove.png", [] { return counter(1); });
  c.add(d + "Sink.png", [] { return counter(2); });
  c.add(d + "Toilet.png", [] { return toilet(false, 0); });
  // The size given to strip() repeats the one the painter passes to object(), 16 x 24 here, and
  // has to change with it.
  c.add(d + "toilet_tentacles.png",
        [] { return strip(16, 24, 2, [](int f) { return toilet(true, f); }); });
  c.add(d + "trash_tentacles.png",
        [] { return strip(16, 24, 2, [](int f) { return trash(true, f); }); });
  c.add(d + "Trash.png", [] { return trash(false, 0); });
  c.add(d + "Bathtub.png", bathtub);
  c.add(d + "Plant.png", [] { return plant(0); });
  c.add(d + "Plant_flowers.png", [] { return plant(1); });
  c.add(d + "TV.png", [] { return strip(32, 16, 2, tv); });
  c.add(d + "Lamp_blue.png", [] { return lamp(P::Cyan); });
  c.add(d + "Lamp.png", [] { return lamp(P::Yellow); });
  c.add(d + "fireplace.png", [] { return strip(32, 24, 2, fireplace); });
  c.add(d + "Pool_yellow.png", pool);
  c.add(d + "Smoker.png", [] { return strip(32, 24, 2, smoker); });
  c.add(d + "ZeRUZU.png", food_stand);
  c.add(d + "ZeRUZU_employee.png", [] { return strip(24, 24, 2, employee); });
  c.add(d + "Computer_Rozezer.png", computer_desk);
  c.add(d + "Monitor.png", [] { return strip(16, 12, 2, monitor); });
  c.add(d + "Burning_Pumpkin.png", [] { return strip(16, 16, 2, pumpkin); });
  c.add(d + "XMas_tree.png", xmas_tree);
  c.add(d + "Chimney_white.png", chimney);
  c.add("Enemies/Big_Spider.png", [] { return strip(24, 24, 2, spider); });
  c.add(d + "Car_red.png", [] { return strip(48, 24, 2, [](int f) { return car(P::Red, f); }); });
  c.add(d + "Car_blue.png", [] { return strip(48, 24, 2, [](int f) { return car(P::Blue, f); }); });
  c.add(d + "Car_yellow.png",
        [] { return strip(48, 24, 2, [](int f) { return car(P::Gold, f); }); });
  c.add(d + "Skater.png", [] { return strip(24, 24, 2, skater); });
  // Kinds count from 0 but file names from 1. k is captured by value, so the painter still works
  // after the loop has ended.
  for (int k = 0; k < 4; ++k)
    c.add(d + "dry_grass" + std::to_string(k + 1) + ".png", [k] { return dry_grass(k); });
  // dry_grass() passes a shadow height of 0, so the tufts' shadow is a picture of its own.
  c.add(d + "dry_grass_shadow.png", [] {
    Image s(16, 6);
    drop_shadow(s, 1, 1, 14, 4, 60);
    return s;
  });
  c.add(d + "Carpet.png", [] { return carpet(48, 32, P::DarkRed, P::Navy, P::Gold, false); });
  c.add(d + "Carpet_blue.png", [] { return carpet(48, 32, P::Navy, P::Blue, P::Cream, false); });
  c.add(d + "Carpet_runner.png",
        [] { return carpet(64, 16, P::Purple, P::Magenta, P::Gold, false); });
  c.add(d + "Carpet_round.png",
        [] { return carpet(32, 32, P::Green, P::DarkGreen, P::Yellow, true); });
  c.add(d + "water_puddle.png",
        [] { return strip(32, 16, 2, [](int f) { return puddle(32, 16, f); }); });
  c.add(d + "water_puddle_big.png",
        [] { return strip(48, 24, 2, [](int f) { return puddle(48, 24, f); }); });
  // Each tree is registered twice, and t - 1 turns the file numbers 1 to 5 into kinds 0 to 4.
  // These names go without the Level/Props/ prefix.
  for (int t = 1; t <= 5; ++t) {
    c.add("Tree" + std::to_string(t) + ".png", [t] { return tree(t - 1, false); });
    c.add("Tree" + std::to_string(t) + "_xmas.png", [t] { return tree(t - 1, true); });
  }
  c.add("Hedge_spritesheet.png", [] { return hedge(false); });
  c.add("Hedge_spritesheet_xmas.png", [] { return hedge(true); });
}

}  // namespace detail
}  // namespace art
