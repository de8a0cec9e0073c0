/*
 * Draws the race effects from a frame number, with no random numbers or stored state, so the same
 * frame gives the same picture. Offsets come from remainders of that number, which make parts
 * wobble or wrap round. add_effects passes most functions to strip with a frame size and count;
 * the size must match the image each function creates.
 */
#include "art/catalog.h"
#include "art/draw.h"
#include "art/ui/ui_art.h"

// Effects drawn over and around the racers; most are strips of frames the game plays in turn.
namespace art {
namespace {

using eng::Image;

// --- Effects -----------------------------------------------------------------------------
Image turbo_fx(int f) {
  Image img(24, 24);
  ellipse(img, 8 + (f % 2), 19, 8, 4, rgba(P::Orange, 200));
  ellipse(img, 10, 20, 4, 2, P::Yellow);
  for (int i = 0; i < 3; ++i) {
    // The streaks shorten downwards (5, 4, 3) and step right by 2 pixels a frame, wrapping after
    // four: streak 1 is at x = 4, 6, 8, then 2.
    const int y = 14 + i * 3, x = 2 + ((i + f) % 4) * 2;
    hline(img, x, y, 5 - i, P::White);
  }
  return img;
}

Image tires_fx(int f) {
  Image img(24, 24);
  ellipse_outline(img, 2, 14, 20, 9, P::Cyan);
  for (int i = 0; i < 4; ++i) {
    // The remainder keeps the glints at x = 3 to 20, within the ring's width. Glint 3 in frame 3
    // gives 21 % 18 = 3, so x = 6.
    const int x = 3 + ((i * 5 + f * 2) % 18);
    px(img, x, 14 + (i % 2) * 8, P::White);
  }
  return img;
}

Image splash(int f) {
  Image img(24, 24);
  // Odd frames start one pixel further left and are two wider, so the pool swells evenly about its
  // centre.
  ellipse(img, 3 - f % 2, 15, 18 + 2 * (f % 2), 7, rgba(P::Cyan, 150));
  ellipse_outline(img, 2 - f % 2, 15, 20 + 2 * (f % 2), 7, P::White);
  px(img, 4 + f, 12 - f % 2, P::White), px(img, 18 - f, 11 + f % 2, P::White);
  return img;
}

Image slipstream(int f, bool speed) {
  Image img(24, 24);
  const P c = speed ? P::Yellow : P::LightGrey;
  for (int i = 0; i < 4; ++i) {
    // Lengths cycle through 3, 5 and 7 and the top stays within rows 4 to 9, so the lowest pixel
    // is on row 15.
    const int x = 4 + i * 5, len = 3 + ((i + f) % 3) * 2;
    vline(img, x, 4 + ((i * 3 + f * 2) % 6), len, c);
  }
  return img;
}

Image sparkle(int f) {
  Image img(8, 8);
  // The arms grow and shrink again: r is 1, 2, 2, 1 over the four frames.
  const int r = f < 2 ? f + 1 : 4 - f;
  hline(img, 4 - r, 3, 2 * r, P::Yellow);
  vline(img, 3, 4 - r, 2 * r, P::Yellow);
  px(img, 3, 3, P::White);
  return img;
}

// The strip's index picks a shape here, not a moment in time; default draws the fourth one.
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
  // The puff narrows from 5 pixels to 2 as its alpha falls through 200, 150, 100 and 50. The
  // formula suits four frames: a fifth would have alpha 0.
  ellipse(img, 1 + f, 3 - f / 2, 5 - f, 4 - f / 2, rgba(P::LightGrey, uint8_t(200 - f * 50)));
  return img;
}

Image flames(int f) {
  Image img(16, 16);
  ellipse(img, 2 + f % 2, 4, 12, 12, P::Orange);
  ellipse(img, 5 - f % 2, 8, 6, 7, P::Yellow);
  px(img, 7 + f % 2, 2, P::Orange);
  return img;
}

Image snowflake() {
  Image s(5, 5);
  hline(s, 0, 2, 5, P::White), vline(s, 2, 0, 5, P::White);
  px(s, 2, 2, P::LightGrey);
  return s;
}

}  // namespace

namespace detail {

void add_effects(Catalog& c) {
  c.add("Effects/turbo.png", [] { return strip(24, 24, 4, turbo_fx); });
  c.add("Effects/tires_shield.png", [] { return strip(24, 24, 4, tires_fx); });
  c.add("Effects/water_swimming.png", [] { return strip(24, 24, 4, splash); });
  // strip's other drawing functions take just a frame number, so a lambda supplies the speed flag.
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

}  // namespace detail
}  // namespace art
