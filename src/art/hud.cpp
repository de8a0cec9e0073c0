/*
 * Paints the pickups, mood bubbles, effect frames and interface pictures, and registers a drawing
 * function for each under a file-like path in the Catalog. The add_ functions at the end are the
 * way in; they wrap the parameterised painters in small lambdas. pickup() and bubble() hand a
 * blank layer to a lambda and then apply a shared finish, so the lambdas hold just the shapes. The
 * larger scenes are composed from other pictures fetched by path through make_picture(). kBubbles
 * and kIcons pair by index with the switch cases of make_bubble() and icon(). No painter keeps
 * state between calls, and random placement comes from an Rng seeded with a name.
 */
#include <cmath>
#include <functional>

#include "art/art.h"
#include "art/catalog.h"
#include "art/draw.h"
#include "art/racer.h"
#include "art/tiles.h"

// Pickups, mood bubbles, effects and the screens' pictures.
namespace art {
namespace {

using eng::Image;
using Draw = std::function<void(Image&)>;

// Pickups are 12 x 12 with a one-pixel outline; the game bobs them.
Image pickup(const Draw& draw) {
  Image layer(12, 12);
  draw(layer);
  // Shading has to come before the outline: it looks for open space beside a pixel, and once the
  // outline is on, the outline would be the edge that gets lit. Details inside the shape keep
  // their colours, as they have no open neighbour. Art that touches the border of the 12 x 12
  // layer gets no outline on that side, because there is no pixel left to hold it.
  shade_top_left(layer);
  outline(layer);
  return layer;
}

// Parts meant to be tinted by the game are drawn in light greys so the tint keeps its hue.
Image tint_part(const Draw& draw) {
  Image layer(12, 12);
  draw(layer);
  // The part goes back exactly as drawn, without the shading and outline that pickup() adds, so it
  // holds just the greys its lambda put down.
  return layer;
}

Image strip(int w, int h, int frames, const std::function<Image(int)>& frame) {
  Image s(w * frames, h);
  for (int i = 0; i < frames; ++i)
    s.blit(frame(i), i * w, 0);
  return s;
}

// The layer is painted back to front: the can, its light rim on the row above, the yellow label,
// then three blue pixels that zigzag between columns 6 and 5.
Image energy_drink() {
  return pickup([](Image& l) {
    rect(l, 3, 2, 6, 9, P::Blue);
    hline(l, 3, 1, 6, P::LightGrey);
    rect(l, 4, 4, 4, 5, P::Yellow);
    px(l, 6, 5, P::Blue), px(l, 5, 6, P::Blue), px(l, 6, 7, P::Blue);  // the bolt
  });
}

Image sneakers() {
  return pickup([](Image& l) {
    rect(l, 2, 4, 5, 4, P::Red);
    rect(l, 2, 8, 9, 2, P::White);
    rect(l, 6, 6, 4, 2, P::Red);
    px(l, 4, 5, P::White), px(l, 5, 6, P::White);
    px(l, 1, 6, P::Gold), px(l, 0, 8, P::Gold);  // speed streaks
  });
}

// Nested ellipses, largest first, so each smaller one leaves a ring of the one below: black tyre,
// grey rim, cyan centre. The slate marks sit in two opposite pairs, (5, 1) with (6, 10) and (1, 5)
// with (10, 6).
Image shield() {
  return pickup([](Image& l) {
    ellipse(l, 1, 1, 10, 10, P::Black);
    ellipse(l, 3, 3, 6, 6, P::Grey);
    ellipse(l, 4, 4, 4, 4, P::Cyan);
    px(l, 5, 1, P::Slate), px(l, 1, 5, P::Slate), px(l, 10, 6, P::Slate), px(l, 6, 10, P::Slate);
  });
}

// The top bun covers rows 2 to 6 and the green row then overwrites its lowest one, which gives the
// bun a flat underside. Swapping those two calls would hide the green.
Image burger() {
  return pickup([](Image& l) {
    ellipse(l, 1, 2, 10, 5, P::Gold);
    hline(l, 1, 6, 10, P::Green);
    hline(l, 1, 7, 10, P::DarkBrown);
    hline(l, 2, 8, 8, P::Red);
    rect(l, 2, 9, 8, 2, P::Gold);
    px(l, 4, 3, P::Cream), px(l, 7, 4, P::Cream);
  });
}

// With ribbon_only the box and lid are skipped but the ribbon keeps its coordinates, so that
// picture lines up with the full present. The ribbon then gets an outline of its own. Capturing by
// reference is fine here because pickup() runs the lambda before it returns.
Image present(bool ribbon_only) {
  return pickup([&](Image& l) {
    if (!ribbon_only) rect(l, 1, 4, 10, 7, P::LightGrey);
    if (!ribbon_only) rect(l, 0, 3, 12, 2, P::White);
    vline(l, 5, 3, 8, P::Red), vline(l, 6, 3, 8, P::Red);
    hline(l, 1, 7, 10, P::Red);
    px(l, 3, 1, P::Red), px(l, 4, 2, P::Red), px(l, 8, 1, P::Red), px(l, 7, 2, P::Red);
  });
}

// Both halves start from the same 8 x 12 ellipse and wipe the other half's rows, so the top keeps
// rows 0 to 5, the bottom rows 6 to 11, and they meet without a gap.
Image egg_part(int part) {
  return tint_part([&](Image& l) {
    if (part == 0) {  // top half of the shell
      ellipse(l, 2, 0, 8, 12, P::White);
      for (int x = 0; x < 12; ++x)
        for (int y = 6; y < 12; ++y)
          l.set(x, y, {});
      px(l, 3, 2, P::White);
    } else if (part == 1) {  // bottom half
      ellipse(l, 2, 0, 8, 12, P::LightGrey);
      for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 6; ++y)
          l.set(x, y, {});
    } else {  // zig-zag band and dots
      // Even columns land on row 5 and odd ones on row 6, so the zigzag runs across the seam
      // between the two shell halves.
      for (int x = 2; x < 10; ++x)
        px(l, x, 5 + (x % 2), P::White);
      px(l, 5, 2, P::White), px(l, 4, 9, P::White), px(l, 7, 9, P::White);
    }
  });
}

// Base and pattern are separate pictures in one coordinate system. The lolly's ring spans columns
// 4 to 7 inside a disc spanning 2 to 9, and the bonbon's stripe runs from (4, 4) to (7, 7) inside
// its 3 to 8 body. Moving one part means moving the other.
Image sweet_part(bool lolly, bool pattern) {
  return tint_part([&](Image& l) {
    if (lolly) {
      if (!pattern) {
        vline(l, 6, 7, 5, P::White);
        ellipse(l, 2, 0, 8, 8, P::LightGrey);
      } else {
        ellipse_outline(l, 4, 2, 4, 4, P::White);
        px(l, 3, 1, P::White);
      }
    } else {
      if (!pattern) {
        ellipse(l, 3, 3, 6, 6, P::LightGrey);
        px(l, 1, 4, P::LightGrey), px(l, 1, 7, P::LightGrey), px(l, 2, 5, P::LightGrey),
            px(l, 2, 6, P::LightGrey);
        px(l, 10, 4, P::LightGrey), px(l, 10, 7, P::LightGrey), px(l, 9, 5, P::LightGrey),
            px(l, 9, 6, P::LightGrey);
      } else {
        line(l, 4, 4, 7, 7, P::White);
        px(l, 5, 4, P::White), px(l, 6, 7, P::White);
      }
    }
  });
}

// The hem is drawn as pairs of pixels with a one-pixel gap, starting at columns 2, 5, 8 and 11.
// Frame 1 shifts the pairs one pixel right, so the last pair covers 12 and 13 and still lies under
// the body. A larger frame number would push it past the body's edge.
Image ghost(int frame) {
  Image g(16, 16);
  ellipse(g, 2, 1, 12, 12, P::White);
  rect(g, 2, 7, 12, 6, P::White);
  for (int x = 2; x < 14; x += 3)
    px(g, x + frame, 13, P::White), px(g, x + 1 + frame, 13, P::White);
  rect(g, 5, 5, 2, 3, P::Night);
  rect(g, 9, 5, 2, 3, P::Night);
  ellipse(g, 7, 9, 2, 2, P::Night);
  outline(g, 2);
  return g;
}

Image ghost_face() {
  Image g(64, 64);
  ellipse(g, 4, 2, 56, 60, P::White);
  ellipse(g, 14, 16, 12, 18, P::Black);
  ellipse(g, 38, 16, 12, 18, P::Black);
  ellipse(g, 22, 38, 20, 22, P::Black);
  ellipse(g, 28, 44, 8, 10, P::DarkRed);
  // The eyes and mouth are opaque too, so the outline forms around the head alone and leaves the
  // features as drawn.
  outline(g, 2);
  return g;
}

// --- Bubbles (12 x 12) above a racer's head ----------------------------------------------
Image bubble(const Draw& sign) {
  Image b(12, 12);
  ellipse(b, 0, 0, 12, 10, P::White);
  px(b, 3, 10, P::White), px(b, 4, 10, P::White), px(b, 3, 11, P::White);
  outline_rect(b, -5, -5, 1, 1, P::White);
  // The sign gets a transparent layer of its own and is laid over the balloon, so the lambdas in
  // make_bubble() use the bubble's own coordinates. The balloon fills rows 0 to 9; the tail takes
  // rows 10 and 11.
  Image s(12, 12);
  sign(s);
  b.blit(s, 0, 0);
  // A one-pixel rim in the background colour keeps the bubble readable over any floor.
  Image rim = b;
  // outline() runs on a copy that serves just as a mask. Where the copy gained a pixel and the
  // bubble is still transparent, DarkSlate goes in, so the hue-following colour outline() picked
  // is dropped and the rim looks the same on each bubble. It forms only inside the 12 x 12 area.
  outline(rim, 6);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (b.get(x, y).a == 0 && rim.get(x, y).a) b.set(x, y, rgba(P::DarkSlate));
  return b;
}

// The kind is the index into kBubbles; 9 and any number without a case fall through to the talk
// dots.
Image make_bubble(int kind) {
  switch (kind) {
    case 0:  // annoyed: the vein mark
      return bubble([](Image& s) {
        // The list holds corner positions, and each one draws two pixels a row lower: {4, 2}
        // paints (4, 3) and (5, 3).
        for (auto [x, y] : {std::pair{4, 2}, {7, 2}, {4, 6}, {7, 6}}) {
          px(s, x, y + 1, P::Red), px(s, x + 1, y + 1, P::Red);
        }
        vline(s, 5, 2, 2, P::Red), vline(s, 6, 5, 3, P::Red);
        hline(s, 3, 4, 2, P::Red), hline(s, 7, 4, 2, P::Red);
      });
    case 1:  // sweat
      return bubble([](Image& s) {
        px(s, 5, 2, P::Blue), rect(s, 4, 3, 3, 3, P::Blue), px(s, 4, 3, P::Cyan);
        px(s, 8, 5, P::Blue), rect(s, 8, 6, 2, 2, P::Blue);
      });
    case 2:  // love
      return bubble([](Image& s) {
        rect(s, 3, 2, 2, 2, P::HotPink), rect(s, 7, 2, 2, 2, P::HotPink);
        rect(s, 3, 3, 6, 2, P::HotPink), rect(s, 4, 5, 4, 1, P::HotPink);
        rect(s, 5, 6, 2, 1, P::HotPink), px(s, 3, 2, P::Pink);
      });
    case 3:  // smile
      return bubble([](Image& s) {
        px(s, 4, 3, P::Black), px(s, 7, 3, P::Black);
        px(s, 3, 5, P::Black), hline(s, 4, 6, 4, P::Black), px(s, 8, 5, P::Black);
      });
    case 4:  // fear
      return bubble([](Image& s) {
        vline(s, 4, 2, 2, P::Black), vline(s, 7, 2, 2, P::Black);
        rect(s, 5, 5, 2, 3, P::Black);
        px(s, 2, 1, P::Cyan), px(s, 9, 1, P::Cyan);
      });
    case 5:  // sad
      return bubble([](Image& s) {
        px(s, 4, 3, P::Black), px(s, 7, 3, P::Black);
        hline(s, 4, 6, 4, P::Black), px(s, 3, 7, P::Black), px(s, 8, 7, P::Black);
        px(s, 4, 4, P::Blue);
      });
    case 6:  // surprised
      return bubble([](Image& s) {
        vline(s, 5, 1, 5, P::Red), vline(s, 6, 1, 5, P::Red);
        rect(s, 5, 7, 2, 1, P::Red);
      });
    case 7:  // sleep
      return bubble([](Image& s) {
        hline(s, 3, 2, 4, P::Navy), px(s, 5, 3, P::Navy), px(s, 4, 4, P::Navy),
            hline(s, 3, 5, 4, P::Navy);
        hline(s, 7, 5, 3, P::Blue), px(s, 8, 6, P::Blue), hline(s, 7, 7, 3, P::Blue);
      });
    case 8:  // exclamation
      return bubble([](Image& s) {
        vline(s, 5, 1, 5, P::Orange), vline(s, 6, 1, 5, P::Orange);
        rect(s, 5, 7, 2, 1, P::Orange);
      });
    default:  // talk
      return bubble(
          [](Image& s) { px(s, 3, 4, P::Slate), px(s, 6, 4, P::Slate), px(s, 9, 4, P::Slate); });
  }
}
// File names in the order of make_bubble()'s cases. add_effects() registers index i under name i,
// so an entry inserted in the middle needs its case renumbered too, or pictures end up under the
// wrong names.
constexpr const char* kBubbles[] = {"annoyed", "sweat",     "love",  "smile",       "fear",
                                    "sad",     "surprised", "sleep", "exclamation", "talk"};

// --- Effects -----------------------------------------------------------------------------
Image turbo_fx(int f) {
  Image img(24, 24);
  ellipse(img, 8 + (f % 2), 19, 8, 4, rgba(P::Orange, 200));
  ellipse(img, 10, 20, 4, 2, P::Yellow);
  // Each streak steps two pixels right per frame and wraps after four, which matches the
  // four-frame strip. Streak 2, for example, starts at x = 6, moves to 8 in frame 1 and jumps back
  // to 2 in frame 2. Lower streaks are shorter: 5, 4, then 3 pixels.
  for (int i = 0; i < 3; ++i) {
    const int y = 14 + i * 3, x = 2 + ((i + f) % 4) * 2;
    hline(img, x, y, 5 - i, P::White);
  }
  return img;
}

Image tires_fx(int f) {
  Image img(24, 24);
  ellipse_outline(img, 2, 14, 20, 9, P::Cyan);
  // Glints move two pixels per frame along the ring's top row (14) and bottom row (22), even ones
  // above and odd ones below. The remainder keeps x between 3 and 20: glint 3 is at 20 in frame 1
  // and wraps to 4 in frame 2.
  for (int i = 0; i < 4; ++i) {
    const int x = 3 + ((i * 5 + f * 2) % 18);
    px(img, x, 14 + (i % 2) * 8, P::White);
  }
  return img;
}

Image splash(int f) {
  Image img(24, 24);
  // Odd frames start one pixel further left and are two wider, so the pool pulses around a fixed
  // centre: columns 3 to 20, then 2 to 21. The white ring changes by the same amounts and stays
  // one pixel outside it on either side.
  ellipse(img, 3 - f % 2, 15, 18 + 2 * (f % 2), 7, rgba(P::Cyan, 150));
  ellipse_outline(img, 2 - f % 2, 15, 20 + 2 * (f % 2), 7, P::White);
  // The two drops close in by a pixel each per frame, from columns 4 and 18 to 7 and 15 in frame
  // 3, and bob in opposite directions.
  px(img, 4 + f, 12 - f % 2, P::White), px(img, 18 - f, 11 + f % 2, P::White);
  return img;
}

Image slipstream(int f, bool speed) {
  Image img(24, 24);
  const P c = speed ? P::Yellow : P::LightGrey;
  for (int i = 0; i < 4; ++i) {
    // Lengths cycle through 3, 5 and 7. The start row below stays between 4 and 9, so even the
    // longest line ends by row 15 of the 24.
    const int x = 4 + i * 5, len = 3 + ((i + f) % 3) * 2;
    vline(img, x, 4 + ((i * 3 + f * 2) % 6), len, c);
  }
  return img;
}

Image sparkle(int f) {
  Image img(8, 8);
  // The radius runs 1, 2, 2, 1 over frames 0 to 3: the star grows, holds and shrinks. Frame 4
  // would give a radius of 0.
  const int r = f < 2 ? f + 1 : 4 - f;
  hline(img, 4 - r, 3, 2 * r, P::Yellow);
  vline(img, 3, 4 - r, 2 * r, P::Yellow);
  px(img, 3, 3, P::White);
  return img;
}

// The strip built from this is a set of four shapes rather than a motion, with the frame number
// choosing the shape.
Image confetti(int shape) {
  Image img(4, 4);
  switch (shape) {
    case 0:
      rect(img, 0, 0, 3, 3, P::White);
      break;
    case 1:
      rect(img, 0, 1, 4, 2, P::White);
      break;
    case 2:
      line(img, 0, 3, 3, 0, P::White);
      px(img, 1, 3, P::White);
      break;
    default:
      px(img, 1, 0, P::White);
      rect(img, 0, 1, 3, 2, P::White);
      break;
  }
  return img;
}

Image dust(int f) {
  Image img(8, 8);
  // The puff shrinks, drifts right and up, and fades by 50 alpha per frame: frame 0 is 5 x 4 at
  // alpha 200, frame 3 is 2 x 3 at alpha 50. From frame 5 on the alpha would go negative and wrap
  // to a high value in the uint8_t cast.
  ellipse(img, 1 + f, 3 - f / 2, 5 - f, 4 - f / 2, rgba(P::LightGrey, uint8_t(200 - f * 50)));
  return img;
}

Image flames(int f) {
  Image img(16, 16);
  // On odd frames the outer flame moves right while the inner one moves left, which makes the fire
  // sway against itself.
  ellipse(img, 2 + f % 2, 4, 12, 12, P::Orange);
  ellipse(img, 5 - f % 2, 8, 6, 7, P::Yellow);
  px(img, 7 + f % 2, 2, P::Orange);
  return img;
}

// --- UI ----------------------------------------------------------------------------------
Image bar(P fill) {
  Image b(200, 6);
  // Black is the marker for the empty bar, so it can't be used as an ordinary fill colour.
  if (fill == P::Black) {  // the empty bar behind the full one
    rect(b, 0, 0, 200, 6, P::Night);
    hline(b, 0, 5, 200, P::Black);
    return b;
  }
  rect(b, 0, 0, 200, 6, fill);
  hline(b, 0, 1, 200, lighter(fill));
  hline(b, 0, 4, 200, darker(fill));
  hline(b, 0, 5, 200, darker(fill, 2));
  // Ticks every ten pixels, from x = 5 to x = 195, give the flat fill some texture.
  for (int x = 5; x < 200; x += 10)
    px(b, x, 2, lighter(fill));
  return b;
}

Image bar_frame() {
  Image f(204, 10);
  // Two nested one-pixel rings leave a transparent opening of 200 x 6 at (2, 2), exactly the size
  // bar() draws. Changing one size means changing the other.
  outline_rect(f, 0, 0, 204, 10, P::Black);
  outline_rect(f, 1, 1, 202, 8, P::LightGrey);
  return f;
}

Image lightning() {
  return pickup([](Image& l) {
    // Each stroke is drawn twice, one column apart, to make the bolt two pixels thick.
    line(l, 7, 0, 3, 6, P::Yellow);
    line(l, 8, 0, 4, 6, P::Yellow);
    hline(l, 3, 6, 6, P::Yellow);
    line(l, 7, 6, 4, 11, P::Yellow);
    line(l, 8, 6, 5, 11, P::Gold);
  });
}

Image no_energy() {
  Image img(48, 16);
  lit_box(img, 0, 0, 48, 16, P::DarkRed);
  outline_rect(img, 0, 0, 48, 16, P::Black);
  outline_rect(img, 6, 4, 22, 8, P::White);  // an empty battery
  rect(img, 28, 6, 2, 4, P::White);
  rect(img, 8, 6, 3, 4, P::Red);
  vline(img, 37, 3, 7, P::Yellow), vline(img, 38, 3, 7, P::Yellow);
  rect(img, 37, 11, 2, 2, P::Yellow);
  return img;
}

Image arrow(Facing f) {
  // Drawn pointing up, then turned.
  Image up(24, 24);
  // Row y of the head is 2y + 2 wide and starts at 11 - y, so it widens evenly around the middle:
  // two pixels at columns 11 and 12 on top, twenty at the base. The even width lets it turn
  // without shifting off centre.
  for (int y = 0; y < 10; ++y)
    hline(up, 12 - y - 1, 2 + y, 2 * y + 2, P::Gold);
  rect(up, 8, 12, 8, 10, P::Gold);
  shade_top_left(up);
  outline(up, 4);
  Image out(24, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      // Each case maps the 24 x 24 square onto itself one to one, so the turned arrow has no
      // holes. The tip pixel (11, 2) lands on (2, 12) for Left and on (21, 11) for Right. Shading
      // and outline are already in the pixels and turn with the shape.
      const eng::Rgba c = up.get(x, y);
      switch (f) {
        case Facing::Up:
          out.set(x, y, c);
          break;
        case Facing::Down:
          out.set(23 - x, 23 - y, c);
          break;
        case Facing::Left:
          out.set(y, 23 - x, c);
          break;
        case Facing::Right:
          out.set(23 - y, x, c);
          break;
      }
    }
  return out;
}

Image wrong_way() {
  // A no-entry sign with a turn-back arrow: needs no words.
  Image img(32, 32);
  ellipse(img, 1, 1, 30, 30, P::Red);
  ellipse_outline(img, 1, 1, 30, 30, P::DarkRed);
  rect(img, 6, 13, 20, 6, P::White);
  outline(img, 4);
  return img;
}

// State 1 is the focused look and 2 the pressed one; other values give the plain blue button. When
// pressed, the lit top row is painted over with a darker shade so the face looks sunk in.
Image button(int state) {
  Image b(64, 16);
  const P base = state == 1 ? P::Gold : state == 2 ? P::Orange : P::Blue;
  lit_box(b, 1, 1, 62, 14, base);
  if (state == 2) hline(b, 1, 1, 62, darker(base));
  outline_rect(b, 0, 0, 64, 16, P::Black);
  // Removing the four corner pixels rounds the button; this has to follow outline_rect(), which
  // would paint them black again.
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 15}, {63, 15}})
    b.set(x, y, {});
  return b;
}

Image panel() {
  Image p(96, 64);
  rect(p, 1, 1, 94, 62, P::Night);
  // Level 1 is one step up from plain Night, a sparse DarkSlate grain. The borders and the grey
  // top highlight come afterwards, since the highlight shares row 2 with the dither.
  dither(p, 2, 2, 92, 60, P::Night, P::DarkSlate, 1);
  outline_rect(p, 0, 0, 96, 64, P::Black);
  outline_rect(p, 1, 1, 94, 62, P::Slate);
  hline(p, 2, 2, 92, P::Grey);
  return p;
}

Image checkbox(bool active) {
  Image c(12, 12);
  lit_box(c, 1, 1, 10, 10, P::LightGrey);
  outline_rect(c, 0, 0, 12, 12, P::Black);
  if (active) {
    // The tick is drawn twice, the brighter one a pixel higher and last, so the darker one shows
    // beneath it as an edge.
    line(c, 3, 6, 5, 8, P::MidGreen);
    line(c, 5, 8, 9, 3, P::MidGreen);
    line(c, 3, 5, 5, 7, P::Green);
    line(c, 5, 7, 9, 2, P::Green);
  }
  return c;
}

Image select_frame(P c) {
  Image f(36, 36);
  outline_rect(f, 0, 0, 36, 36, P::Black);
  outline_rect(f, 1, 1, 34, 34, c);
  outline_rect(f, 2, 2, 32, 32, darker(c));
  // Solid 5 x 5 corners go on last and cover both inner rings there. They span 1 to 5 and 30 to
  // 34, so the black outer ring stays whole. The middle of the frame remains transparent.
  for (auto [x, y] : {std::pair{1, 1}, {30, 1}, {1, 30}, {30, 30}})
    rect(f, x, y, 5, 5, c);
  return f;
}

Image page_arrow(bool up) {
  Image a(16, 12);
  // Step i = 0 is the two-pixel tip. Going up, the rows run from 3 down to 8; for the other arrow
  // the same widths run from 8 back to 3, so both fill the same rows and can be swapped in place.
  for (int i = 0; i < 6; ++i)
    hline(a, 8 - i - 1, up ? 3 + i : 8 - i, 2 * i + 2, P::White);
  outline(a, 3);
  return a;
}

Image icon(int kind) {
  Image i(16, 16);
  switch (kind) {
    case 0:  // trophy
      rect(i, 4, 2, 8, 6, P::Gold), rect(i, 6, 8, 4, 3, P::Gold), rect(i, 4, 11, 8, 3, P::Brown);
      px(i, 3, 3, P::Gold), px(i, 12, 3, P::Gold), px(i, 2, 4, P::Gold), px(i, 13, 4, P::Gold);
      break;
    case 1:  // clock
      ellipse(i, 1, 1, 14, 14, P::White), vline(i, 7, 3, 5, P::Black), hline(i, 7, 7, 4, P::Black);
      break;
    case 2:  // chequered flag
      vline(i, 2, 1, 14, P::DarkSlate);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
          rect(i, 3 + x * 2, 2 + y * 2, 2, 2, (x + y) % 2 ? P::Black : P::White);
      break;
    case 3:  // pause
      rect(i, 4, 3, 3, 10, P::White), rect(i, 9, 3, 3, 10, P::White);
      break;
    case 4:  // music note
      vline(i, 10, 2, 9, P::White), hline(i, 10, 2, 3, P::White), ellipse(i, 5, 9, 6, 5, P::White);
      break;
    case 5:  // vibration
      rect(i, 5, 2, 6, 12, P::Slate), rect(i, 6, 3, 4, 9, P::Cyan);
      vline(i, 2, 5, 6, P::White), vline(i, 13, 5, 6, P::White);
      break;
    case 6:  // fullscreen
      // Each entry is a corner point plus the direction its two arms run. hline and vline draw
      // right and down, so for a negative direction the start moves back three pixels: x = 13 with
      // dx = -1 covers columns 10 to 13.
      for (auto [x, y, dx, dy] :
           {std::array{2, 2, 1, 1}, {13, 2, -1, 1}, {2, 13, 1, -1}, {13, 13, -1, -1}}) {
        hline(i, std::min(x, x + 3 * dx), y, 4, P::White);
        vline(i, x, std::min(y, y + 3 * dy), 4, P::White);
      }
      break;
    case 7:  // touch (a hand pointing)
      rect(i, 6, 2, 3, 8, P::Peach), rect(i, 4, 8, 8, 6, P::Peach);
      break;
    case 8:  // back
      // Columns grow by two pixels around row 8, from a single pixel at x = 3 to nine at x = 7,
      // giving an arrowhead that points left.
      for (int k = 0; k < 5; ++k)
        vline(i, 3 + k, 8 - k, 2 * k + 1, P::White);
      rect(i, 8, 7, 6, 3, P::White);
      break;
    case 9:  // lock
      ellipse_outline(i, 4, 1, 8, 9, P::LightGrey), rect(i, 3, 7, 10, 8, P::Gold),
          px(i, 8, 10, P::Black);
      break;
    case 10:  // photos: a camera
      rect(i, 1, 4, 14, 10, P::Magenta), ellipse(i, 5, 6, 6, 6, P::White),
          ellipse(i, 6, 7, 4, 4, P::Navy);
      rect(i, 10, 2, 3, 2, P::Magenta);
      break;
    case 11:  // store: a shopping bag
      rect(i, 2, 5, 12, 10, P::Navy), ellipse_outline(i, 5, 1, 6, 8, P::LightGrey);
      break;
    case 12:  // short videos: a musical clip
      rect(i, 3, 1, 10, 14, P::Black), rect(i, 4, 2, 8, 12, P::HotPink),
          vline(i, 8, 4, 7, P::White);
      ellipse(i, 5, 9, 4, 3, P::White);
      break;
    case 13:  // microblog: a speech balloon
      ellipse(i, 1, 2, 14, 10, P::Blue), px(i, 4, 12, P::Blue), px(i, 3, 13, P::Blue);
      break;
    default:  // video channel: a play button
      rect(i, 1, 3, 14, 10, P::Red);
      for (int k = 0; k < 4; ++k)
        vline(i, 6 + k, 5 + k, 6 - 2 * k, P::White);
      break;
  }
  // Shared finish for all the kinds, which is why the cases leave a margin around their shapes for
  // the outline to land in.
  shade_top_left(i);
  outline(i, 4);
  return i;
}
// Indexed like icon()'s switch; the last name belongs to its default case. A new icon needs an
// entry here, a case at the same index and a higher count in add_ui().
constexpr const char* kIcons[] = {
    "trophy",          "clock",          "flag",      "pause", "music",      "vibration",
    "fullscreen",      "touch",          "back",      "lock",  "link_photo", "link_store",
    "link_shortvideo", "link_microblog", "link_video"};

Image joystick(bool knob) {
  if (knob) {
    Image k(24, 24);
    ellipse(k, 1, 1, 22, 22, rgba(P::LightGrey, 220));
    // The highlight sits up and to the left of the centre, in keeping with the light direction of
    // the other art.
    ellipse(k, 4, 3, 10, 8, rgba(P::White, 200));
    return k;
  }
  Image b(48, 48);
  ellipse(b, 0, 0, 48, 48, rgba(P::Night, 140));
  ellipse_outline(b, 0, 0, 48, 48, P::Grey);
  return b;
}

Image indicator(int player) {
  Image i(12, 12);
  const P c = player == 1 ? P::Blue : P::Red;
  rect(i, 1, 0, 10, 7, c);
  // Rows 7 to 10 narrow from 8 to 2 pixels, turning the block into a marker that points down.
  for (int k = 0; k < 4; ++k)
    hline(i, 2 + k, 7 + k, 8 - 2 * k, c);
  vline(i, 5, 2, 3, P::White);
  // Columns 5 and 6 merge into one thick stroke for player 1, while 5 and 7 leave a gap and read
  // as two strokes for player 2, so the players can be told apart without colour.
  if (player == 1)
    vline(i, 6, 2, 3, P::White);
  else
    vline(i, 7, 2, 3, P::White);
  outline(i, 3);
  return i;
}

// A small map-like view of a home for the track select screen.
Image preview(int home) {
  Image p(96, 54);
  // Entry 0 supplies the floor tile and entry 3 the wall tile, here as in the other scenes below.
  // The make_picture() results are dereferenced directly, so these paths must name pictures it can
  // produce.
  const auto names = home_tile_names(home);
  Image floor = *make_picture("Level/Tiles/" + names[0] + ".png");
  Image grass = *make_picture("Level/Tiles/floor_grass.png");
  Image wall = *make_picture("Level/Tiles/" + names[3] + ".png");
  for (int y = 0; y < 54; y += 16)
    for (int x = 0; x < 96; x += 16)
      p.blit(x >= 64 ? grass : floor, x, y);
  for (int x = 0; x < 64; x += 16)
    p.blit(wall, x, 0);
  Rng r("preview" + std::to_string(home));
  // The racing line as a loop of dots.
  for (int a = 0; a < 360; a += 8) {
    const double t = a * 3.14159265 / 180;
    // Radii of 34 and 15 around (48, 32) keep the loop below the 16-pixel wall and inside the
    // frame. Steps of 8 degrees give 45 dots.
    px(p, 48 + int(34 * std::cos(t)), 32 + int(15 * std::sin(t)), P::White);
  }
  // The red mark covers the dot at angle 0, (82, 32), so it has to be drawn after the loop.
  px(p, 82, 32, P::Red), px(p, 82, 31, P::Red), px(p, 83, 32, P::Red);
  outline_rect(p, 0, 0, 96, 54, P::Black);
  return p;
}

// Title and menu backdrops: a home's wall and floor, light pouring in, a season's touch.
Image backdrop(int index) {
  // The index ranges choose the theme: 0 to 24 night with pumpkins, 25 plain, 26 to 31 hearts, 32
  // to 43 snow and presents, 44 and up eggs. The home is chosen separately by remainder, so
  // neighbouring indices show different homes.
  int season = 0;
  if (index <= 24)
    season = 1;
  else if (index == 25)
    season = 0;
  else if (index <= 31)
    season = 4;
  else if (index <= 43)
    season = 2;
  else
    season = 3;
  const int home = index % kHomeCount;
  const auto names = home_tile_names(home);
  Image bg(320, 180);
  Image wall = *make_picture("Level/Tiles/" + names[3] + ".png");
  Image floor = *make_picture("Level/Tiles/" + names[0] + ".png");
  for (int y = 64; y < 180; y += 16)
    for (int x = 0; x < 320; x += 16)
      bg.blit(floor, x, y);
  // A tall wall: the tile's paint and wallpaper stripes above one row of the tile itself,
  // which brings the skirting board down to the floor.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 320; ++x)
      bg.set(x, y, wall.get(x % 16, y % 4 == 0 ? 8 : 9));
  for (int x = 0; x < 320; x += 16)
    bg.blit(wall, x, 48);
  // Windows in the wall.
  Rng r("UI/Backgrounds/background" + std::to_string(index));
  for (int w = 0; w < 3; ++w) {
    // Windows start near 24, 128 and 232. With a shift of up to 20 and a width of 40, the last one
    // ends by 292, and neighbours can't overlap.
    const int x = 24 + w * 104 + r.range(0, 20);
    const P sky = season == 1 ? P::Night : season == 2 ? P::LightGrey : P::Cyan;
    lit_box(bg, x, 12, 40, 40, P::White);
    rect(bg, x + 3, 15, 34, 34, sky);
    vline(bg, x + 19, 15, 34, P::White);
    hline(bg, x + 3, 31, 34, P::White);
    if (season == 1) px(bg, x + 10, 20, P::Yellow), ellipse(bg, x + 24, 18, 6, 6, P::Cream);
    if (season == 2)
      for (int k = 0; k < 8; ++k)
        px(bg, x + 4 + r.range(0, 32), 16 + r.range(0, 32), P::White);
  }
  // Light from the top left falls in soft bands.
  for (int y = 64; y < 180; ++y)
    for (int x = 0; x < 320; ++x)
      if (((x + (y - 64)) / 40) % 3 == 0) bg.blend(x, y, rgba(P::White, 28));
  // Season touches along the floor.
  for (int k = 0; k < 6; ++k) {
    const int x = 20 + k * 52 + r.range(0, 20), y = 130 + r.range(0, 30);
    Image thing;
    switch (season) {
      case 1:
        thing = Image(16, 16);  // the first frame of the pumpkin's two
        thing.copy_region(*make_picture("Level/Props/Burning_Pumpkin.png"), 0, 0, 16, 16, 0, 0);
        break;
      case 2:
        thing = *make_picture("Level/Xmas/present.png");
        break;
      case 3:
        thing = *make_picture("Level/Easter/egg_bottom.png");
        break;
      case 4:
        thing = *make_picture("Effects/Bubbles/love.png");
        break;
      default:
        thing = *make_picture("Items/energy_drink.png");
        break;
    }
    bg.blit(thing, x, y);
  }
  // Night tint: red and green are halved and blue keeps 70 percent, so (200, 100, 100) becomes
  // (100, 50, 70). The products are computed as int, so they don't overflow a byte. It runs before
  // the chair is drawn, which therefore keeps its full colours.
  if (season == 1)
    for (auto& c : bg.pixels())
      c = {uint8_t(c.r * 5 / 10), uint8_t(c.g * 5 / 10), uint8_t(c.b * 7 / 10), c.a};
  // The desk chair, the game's emblem, in the middle.
  Image chair = *make_picture("Level/Desk_chair_red.png");
  bg.blit(chair, 152, 100);
  return bg;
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
  // Three 16-pixel rows fill the 48-pixel height: the wall top once, then the home's wall tile
  // twice.
  for (int x = 0; x < 320; x += 16)
    f.blit(top, x, 0), f.blit(t, x, 16), f.blit(t, x, 32);
  return f;
}

Image noise(int frame) {
  Image n(320, 180);
  Rng r("UI/noise" + std::to_string(frame));
  // set() replaces a pixel instead of blending, so a position drawn twice is no brighter than the
  // others. At most 2200 of the 57600 pixels are filled.
  for (int i = 0; i < 2200; ++i)
    n.set(r.range(0, 319), r.range(0, 179), rgba(P::White, 28));
  return n;
}

Image snowflake() {
  Image s(5, 5);
  hline(s, 0, 2, 5, P::White), vline(s, 2, 0, 5, P::White);
  px(s, 2, 2, P::LightGrey);
  return s;
}

Image cloud() {
  Image c(48, 20);
  ellipse(c, 0, 6, 24, 14, P::White);
  ellipse(c, 14, 0, 22, 18, P::White);
  ellipse(c, 28, 6, 20, 14, P::White);
  // The grey line comes last, as a shaded underside across all three puffs.
  hline(c, 4, 18, 40, P::LightGrey);
  return c;
}

}  // namespace

namespace detail {

// The paths are also keys for other art: backdrop() fetches the present, the egg bottom and the
// energy drink by these exact strings, so a rename has to be made there too.
void add_items(Catalog& c) {
  c.add("Items/energy_drink.png", energy_drink);
  c.add("Items/turbo_sneakers.png", sneakers);
  c.add("Items/wheel_shield.png", shield);
  c.add("Items/Energy_ZeRuzu.png", burger);
  c.add("Level/Xmas/present.png", [] { return present(false); });
  c.add("Level/Xmas/present_ribbon.png", [] { return present(true); });
  static constexpr const char* kEgg[] = {"egg_top", "egg_bottom", "egg_pattern"};
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value, so each stored function keeps its own part number after the
    // loop ends. The same drawing is registered under a level path and an interface path.
    c.add(std::string("Level/Easter/") + kEgg[i] + ".png", [i] { return egg_part(i); });
    c.add(std::string("UI/Easter_egg_UI_") + kEgg[i] + ".png", [i] { return egg_part(i); });
  }
  c.add("Items/Halloween/bonbon_base.png", [] { return sweet_part(false, false); });
  c.add("Items/Halloween/bonbon_pattern.png", [] { return sweet_part(false, true); });
  c.add("Items/Halloween/lolly_base.png", [] { return sweet_part(true, false); });
  c.add("Items/Halloween/lolly_pattern.png", [] { return sweet_part(true, true); });
  c.add("UI/Halloween_Sweets_UI_base.png", [] { return sweet_part(false, false); });
  c.add("UI/Halloween_Sweets_UI_pattern.png", [] { return sweet_part(false, true); });
  c.add("Enemies/Halloween/Ghost.png", [] { return strip(16, 16, 2, ghost); });
  c.add("Enemies/Halloween/ghost_face.png", ghost_face);
}

void add_effects(Catalog& c) {
  for (int i = 0; i < 10; ++i)
    c.add(std::string("Effects/Bubbles/") + kBubbles[i] + ".png", [i] { return make_bubble(i); });
  c.add("Effects/turbo.png", [] { return strip(24, 24, 4, turbo_fx); });
  c.add("Effects/tires_shield.png", [] { return strip(24, 24, 4, tires_fx); });
  c.add("Effects/water_swimming.png", [] { return strip(24, 24, 4, splash); });
  c.add("Effects/slipstream.png",
        [] { return strip(24, 24, 4, [](int f) { return slipstream(f, false); }); });
  c.add("Effects/slipstream_speed.png",
        [] { return strip(24, 24, 4, [](int f) { return slipstream(f, true); }); });
  c.add("Effects/sparkle.png", [] { return strip(8, 8, 4, sparkle); });
  c.add("Effects/confetti.png", [] { return strip(4, 4, 4, confetti); });
  c.add("Effects/dust.png", [] { return strip(8, 8, 4, dust); });
  c.add("Effects/fire.png", [] { return strip(16, 16, 3, flames); });
  c.add("Effects/snowflake.png", snowflake);
}

void add_ui(Catalog& c) {
  c.add("UI/barBlue_horizontalBlue_long_halfheight.png", [] { return bar(P::Blue); });
  c.add("UI/barBlue_horizontalYellow_long_halfheight.png", [] { return bar(P::Gold); });
  c.add("UI/barBlue_horizontalRed_long_halfheight.png", [] { return bar(P::Red); });
  c.add("UI/barBlue_empty_long_halfheight.png", [] { return bar(P::Black); });
  c.add("UI/bar_frame.png", bar_frame);
  c.add("UI/LightningZap.png", lightning);
  c.add("UI/No_Energy_Warning.png", no_energy);
  c.add("UI/arrow_down.png", [] { return arrow(Facing::Down); });
  c.add("UI/arrow_left.png", [] { return arrow(Facing::Left); });
  c.add("UI/arrow_right.png", [] { return arrow(Facing::Right); });
  c.add("UI/arrow_up.png", [] { return arrow(Facing::Up); });
  c.add("UI/wrong_way.png", wrong_way);
  c.add("UI/button.png", [] { return button(0); });
  c.add("UI/button_focus.png", [] { return button(1); });
  c.add("UI/button_pressed.png", [] { return button(2); });
  c.add("UI/panel.png", panel);
  c.add("UI/Checkbox_active.png", [] { return checkbox(true); });
  c.add("UI/Checkbox_inactive.png", [] { return checkbox(false); });
  c.add("UI/CharSelectFrame.png", [] { return select_frame(P::Blue); });
  c.add("UI/CharSelectFrame2.png", [] { return select_frame(P::Red); });
  c.add("UI/arrow_page_up.png", [] { return page_arrow(true); });
  c.add("UI/arrow_page_down.png", [] { return page_arrow(false); });
  for (int i = 0; i < 15; ++i)
    c.add(std::string("UI/icon_") + kIcons[i] + ".png", [i] { return icon(i); });
  c.add("UI/joystick_base.png", [] { return joystick(false); });
  c.add("UI/joystick_knob.png", [] { return joystick(true); });
  c.add("UI/PlayerIndicator1.png", [] { return indicator(1); });
  c.add("UI/PlayerIndicator2.png", [] { return indicator(2); });
  // Indexed by home number, so it needs at least kHomeCount entries.
  static constexpr const char* kOwners[] = {"Marvin", "Eddy", "Lizzy", "Betty", "Rozezer"};
  for (int h = 0; h < kHomeCount; ++h) {
    c.add(std::string("UI/") + kOwners[h] + "_Background.png", [h] { return preview(h); });
    c.add("UI/Char_Floor" + std::to_string(h) + ".png", [h] { return char_floor(h); });
    c.add("UI/Wall" + std::to_string(h) + ".png", [h] { return char_wall(h); });
  }
  // The upper bound is inclusive: 51 backdrops, numbered 0 to 50.
  for (int i = 0; i <= 50; ++i)
    c.add("UI/Backgrounds/background" + std::to_string(i) + ".png", [i] { return backdrop(i); });
  c.add("UI/noise.png", [] { return strip(320, 180, 1, noise); });
  c.add("UI/cloud.png", cloud);
}

}  // namespace detail
}  // namespace art
