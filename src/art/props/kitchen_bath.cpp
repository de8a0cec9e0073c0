/*
 * Paints the shared kitchen and bathroom pieces in fixed colours, plus two six-frame strips in
 * which a toilet or a bin opens and tentacles come out. toilet_bowl and trash_can paint on a layer
 * they are given, so the still pictures and the strips share them. counter_top stays outside the
 * unnamed namespace because the counters in home_furniture.cpp call it too.
 */
#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// Kitchens and bathrooms; at Halloween the toilet and the bin grow tentacles.
namespace art::props {
namespace {

using eng::Image;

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
    counter_top(l, kind);
  });
}

void toilet_bowl(Image& l, bool open) {
  rect(l, 3, 2, 10, 7, P::White);  // tank
  hline(l, 3, 2, 10, P::LightGrey);
  ellipse(l, 2, 9, 12, 10, P::White);
  ellipse(l, 4, 10, 8, 6, open ? P::Night : P::Cyan);
  rect(l, 5, 18, 6, 4, P::LightGrey);
  if (open) rect(l, 3, 5, 10, 4, P::LightGrey);  // the seat flipped up
}

void trash_can(Image& l, bool open) {
  rect(l, 3, 8, 10, 14, P::Slate);
  for (int x = 5; x < 12; x += 3)
    vline(l, x, 10, 10, P::DarkSlate);
  if (open) {
    ellipse(l, 3, 6, 10, 4, P::Black);  // the dark inside
    rect(l, 10, 1, 3, 7, P::Grey);      // the lid standing up
  } else {
    rect(l, 2, 6, 12, 3, P::Grey);
    px(l, 7, 5, P::LightGrey), px(l, 8, 5, P::LightGrey);
  }
}

// Tentacles rising out of a hole at (x, y): `height` 0 to 3, `sway` -1 or 1.
void tentacles(Image& l, int x, int y, int height, int sway, P skin, P tip) {
  // Without this return, height 0 would still give a reach of 2 and leave stubs in the first two
  // frames.
  if (height == 0) return;
  // Heights 1, 2 and 3 reach 5, 8 and 11 pixels; the middle tentacle goes 2 higher.
  const int reach = 2 + height * 3;
  const int xs[] = {x - 3, x, x + 3};
  for (int i = 0; i < 3; ++i) {
    const int top = y - reach + (i == 1 ? -2 : 0);
    // The outer two lean outwards by 2. Sway counts only at full height and moves the middle one
    // the other way: sway 1 gives bends of -1, -1 and 3, sway -1 gives -3, 1 and 1.
    const int bend = (i - 1) * 2 + sway * (height == 3 ? 1 : 0) * (i == 1 ? -1 : 1);
    line(l, xs[i], y, xs[i] + bend, top, skin);
    // A second line beside the first makes the arm two pixels thick; it ends a row lower, which
    // leaves a one-pixel tip.
    line(l, xs[i] + 1, y, xs[i] + bend + 1, top + 1, skin);
    px(l, xs[i] + bend, top, tip);
    if (height >= 2) px(l, xs[i] + bend / 2, (y + top) / 2, tip);  // suckers
  }
  if (height == 3) px(l, x - 1, y - 3, P::Yellow), px(l, x + 1, y - 3, P::Yellow);  // eyes below
}

// Frames: shut, lid open, the tentacles a little, half and all the way up, and swaying.
Image monster(bool toilet, int frame) {
  // Indexed by frame without a range check, so it needs an entry for each of the six frames the
  // strips ask for. The last two share height 3 and differ only in sway.
  static constexpr int kHeight[] = {0, 0, 1, 2, 3, 3};
  return object(16, 24, [&](Image& l) {
    if (toilet)
      toilet_bowl(l, frame > 0);
    else
      trash_can(l, frame > 0);
    // The roots lie inside the opening already painted: rows 10 to 15 for the bowl, rows 6 to 9
    // for the bin.
    const int hole_y = toilet ? 13 : 8;
    tentacles(l, 7, hole_y, kHeight[frame], frame == 5 ? 1 : -1, toilet ? P::Magenta : P::Green,
              toilet ? P::Pink : P::Yellow);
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

}  // namespace

// Call it after the worktop is painted, since it only adds details on rows 1 to 7.
void counter_top(Image& l, int kind) {
  if (kind == 1) {  // stove
    rect(l, 2, 2, 12, 6, P::Night);
    for (int x : {3, 9})
      ellipse_outline(l, x, 2, 4, 3, P::Slate), ellipse_outline(l, x, 5, 4, 3, P::Red);
  } else if (kind == 2) {  // sink
    rect(l, 3, 2, 10, 5, P::Grey);
    rect(l, 4, 3, 8, 3, P::Cyan);
    px(l, 8, 1, P::Slate);
  }
}

void add_kitchen_and_bath(detail::Catalog& c) {
  const std::string d = "Level/Props/";
  c.add(d + "Fridge.png", fridge);
  c.add(d + "Counter.png", [] { return counter(0); });
  c.add(d + "Stove.png", [] { return counter(1); });
  c.add(d + "Sink.png", [] { return counter(2); });
  c.add(d + "Toilet.png", [] { return object(16, 24, [](Image& l) { toilet_bowl(l, false); }); });
  c.add(d + "Trash.png", [] { return object(16, 24, [](Image& l) { trash_can(l, false); }); });
  // The width given to add_strip equals the frame width given to strip; change them together.
  c.add_strip(d + "monster_toilet.png", 16,
              [] { return strip(16, 24, 6, [](int f) { return monster(true, f); }); });
  c.add_strip(d + "monster_trashbin.png", 16,
              [] { return strip(16, 24, 6, [](int f) { return monster(false, f); }); });
  c.add(d + "Bathtub.png", bathtub);
}

}  // namespace art::props
