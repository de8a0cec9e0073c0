/*
 * Draws the 200 x 6 energy bars, the frame round them, a bolt and a battery warning. add_bars
 * registers a drawing function for each under its file name, and the bars' lambdas fix the colour.
 * No state is shared, but the sizes of bar and frame depend on each other.
 */
#include "art/catalog.h"
#include "art/draw.h"
#include "art/ui/ui_art.h"

// The energy bar and its warnings.
namespace art {
namespace {

using eng::Image;
using ui::pickup;

// --- UI ----------------------------------------------------------------------------------
Image bar(P fill) {
  Image b(200, 6);
  // Black works as a switch here, not as the fill: it selects a flat Night strip without ticks or
  // highlight.
  if (fill == P::Black) {  // the empty bar behind the full one
    rect(b, 0, 0, 200, 6, P::Night);
    hline(b, 0, 5, 200, P::Black);
    return b;
  }
  rect(b, 0, 0, 200, 6, fill);
  hline(b, 0, 1, 200, lighter(fill));
  hline(b, 0, 4, 200, darker(fill));
  hline(b, 0, 5, 200, darker(fill, 2));
  // Ticks fall at x = 5, 15 and so on up to 195, twenty in all, just below the highlight row.
  for (int x = 5; x < 200; x += 10)
    px(b, x, 2, lighter(fill));
  return b;
}

Image bar_frame() {
  // Two one-pixel rims take 2 pixels from each side, which leaves 200 x 6 free, so a bar fits
  // exactly at offset (2, 2).
  Image f(204, 10);
  outline_rect(f, 0, 0, 204, 10, P::Black);
  outline_rect(f, 1, 1, 202, 8, P::LightGrey);
  return f;
}

Image lightning() {
  return pickup([](Image& l) {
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

}  // namespace

namespace detail {

void add_bars(Catalog& c) {
  c.add("UI/barBlue_horizontalBlue_long_halfheight.png", [] { return bar(P::Blue); });
  c.add("UI/barBlue_horizontalYellow_long_halfheight.png", [] { return bar(P::Gold); });
  c.add("UI/barBlue_horizontalRed_long_halfheight.png", [] { return bar(P::Red); });
  c.add("UI/barBlue_empty_long_halfheight.png", [] { return bar(P::Black); });
  c.add("UI/bar_frame.png", bar_frame);
  c.add("UI/LightningZap.png", lightning);
  c.add("UI/No_Energy_Warning.png", no_energy);
}

}  // namespace detail
}  // namespace art
