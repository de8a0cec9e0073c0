/*
 * Paints a racer's headgear straight over the pixels already on the layer. draw_hat packs its
 * arguments into a Head and calls the kHats entry at the position of the Hat value, so table order
 * and enum order must agree. The drawings place their pixels relative to (hx, hy) and branch on
 * the view where the shape differs. The side view faces left and is mirrored later for a racer
 * facing right, so whatever hangs at the back goes towards larger x.
 */
#include <array>

#include "art/draw.h"
#include "art/racers/figure.h"

// Everything worn on the head, one drawing per hat; the head box is 10 x 9 at (hx, hy).
namespace art::racers {
namespace {

// Holds references to the image and the look, so it must not outlive the draw_hat call that builds
// it.
struct Head {
  eng::Image& img;
  const Look& l;
  View v;
  int hx, hy;
  bool side() const { return v == View::Side; }
  bool back() const { return v == View::Back; }
};

void no_hat(const Head&) {}

// Worn backwards: the brim shows behind the head.
void cap_back(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  const P c = h.l.accent;
  rect(h.img, hx, hy - 1, 10, 3, c);
  // The rect fills its whole 10 x 3 block, so the top corners are blanked afterwards to round it.
  // Writing {} stores an empty pixel, which also removes any hair drawn there earlier.
  h.img.set(hx, hy - 1, {});
  h.img.set(hx + 9, hy - 1, {});
  if (h.side())
    hline(h.img, hx + 9, hy + 1, 3, darker(c));
  else if (h.back())
    hline(h.img, hx - 1, hy + 2, 12, darker(c));
  else {
    px(h.img, hx + 4, hy + 2, darker(c));
    px(h.img, hx + 5, hy + 2, darker(c));
  }
}

void beanie(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  const P c = h.l.trim;
  rect(h.img, hx, hy - 2, 10, 4, c);
  h.img.set(hx, hy - 2, {});
  h.img.set(hx + 9, hy - 2, {});
  hline(h.img, hx, hy + 1, 10, darker(c));
  rect(h.img, hx + (h.side() ? 5 : 4), hy - 4, 2, 2, P::White);  // bobble
}

void santa(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  rect(h.img, hx + 1, hy - 3, 8, 3, P::Red);
  rect(h.img, hx + 3, hy - 5, 5, 2, P::Red);
  rect(h.img, hx + 7, hy - 5, 3, 1, P::Red);
  rect(h.img, hx + 10, hy - 4, 2, 2, P::White);  // bobble hangs to the back-right
  // The white rows must follow the red: the widest red rect reaches down to row hy - 1, which the
  // second line paints over.
  hline(h.img, hx - 1, hy, 12, P::White);
  hline(h.img, hx - 1, hy - 1, 12, P::White);
}

void bunny(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  // Left columns of the two ears. From the front, 1 and 7 put the 2-wide ears on columns 1-2 and
  // 7-8 of the 10-wide head, evenly spaced. From the side both shift towards the back, to 5 and 8.
  const int a = h.side() ? hx + 5 : hx + 1, b = h.side() ? hx + 8 : hx + 7;
  rect(h.img, a, hy - 7, 2, 7, P::White);
  rect(h.img, b, hy - 6, 2, 6, P::White);
  if (!h.back()) {
    vline(h.img, a + 1, hy - 6, 4, P::Pink);
    if (!h.side()) vline(h.img, b, hy - 5, 4, P::Pink);
  }
  hline(h.img, hx + 1, hy, 8, P::White);
}

void witch(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  hline(h.img, hx - 3, hy + 1, 16, P::Black);
  rect(h.img, hx + 1, hy - 2, 8, 3, P::Black);
  rect(h.img, hx + 2, hy - 4, 6, 2, P::Black);
  rect(h.img, hx + 4, hy - 6, 3, 2, P::Black);
  px(h.img, hx + 7, hy - 7, P::Black);
  px(h.img, hx + 8, hy - 7, P::Black);
  // Row hy is the bottom of the crown block, which spans hy - 2 to hy, so the band only shows if
  // drawn after it.
  hline(h.img, hx + 1, hy, 8, P::Purple);
}

void horns(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  rect(h.img, hx + 1, hy - 2, 2, 2, P::Red);
  rect(h.img, hx + 7, hy - 2, 2, 2, P::Red);
  px(h.img, hx + 1, hy - 3, P::Red);
  px(h.img, hx + 8, hy - 3, P::Red);
}

void headband(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  const P c = h.l.accent;
  hline(h.img, hx, hy + 3, 10, c);
  // The knot's loose ends.
  if (h.side()) {
    px(h.img, hx + 10, hy + 3, c);
    px(h.img, hx + 11, hy + 4, c);
    px(h.img, hx + 12, hy + 5, c);
  } else if (h.back()) {
    px(h.img, hx + 4, hy + 4, c);
    px(h.img, hx + 5, hy + 4, c);
    vline(h.img, hx + 3, hy + 5, 3, c);
    vline(h.img, hx + 6, hy + 5, 3, c);
  } else {
    px(h.img, hx + 10, hy + 4, c);
    px(h.img, hx + 11, hy + 5, c);
  }
}

void antennae(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  // From the front the stalks stand on columns 2 and 7 and the tips cover 1-2 and 7-8, so they
  // lean outwards evenly. The side view moves only the first stalk, to column 4.
  const int a = h.side() ? hx + 4 : hx + 2, b = hx + 7;
  vline(h.img, a, hy - 3, 3, darker(h.l.skin));
  vline(h.img, b, hy - 3, 3, darker(h.l.skin));
  rect(h.img, a - 1, hy - 5, 2, 2, P::Yellow);
  rect(h.img, b, hy - 5, 2, 2, P::Yellow);
}

void circlet(const Head& h) {
  hline(h.img, h.hx, h.hy + 2, 10, P::Gold);
  if (h.v == View::Front) {
    px(h.img, h.hx + 4, h.hy + 2, P::Cyan);
    px(h.img, h.hx + 5, h.hy + 2, P::Cyan);
  }
}

// The streamer's headset, with its microphone.
void headphones(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  const P c = P::Night;
  hline(h.img, hx + 1, hy - 1, 8, c);
  if (h.side()) {
    rect(h.img, hx + 4, hy + 3, 3, 4, c);
    px(h.img, hx + 5, hy + 4, h.l.accent);
    // The microphone runs down and to the left, towards the mouth of the left-facing head.
    // Returning here leaves one cup showing instead of two.
    line(h.img, hx + 4, hy + 6, hx + 1, hy + 8, c);
    return;
  }
  rect(h.img, hx - 1, hy + 3, 2, 4, c);
  rect(h.img, hx + 9, hy + 3, 2, 4, c);
  px(h.img, hx - 1, hy + 4, h.l.accent);
  px(h.img, hx + 10, hy + 4, h.l.accent);
  if (h.v == View::Front) line(h.img, hx, hy + 6, hx + 3, hy + 8, c);
}

void cat_ears(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  rect(h.img, hx, hy - 2, 3, 2, P::Black);
  rect(h.img, hx + 7, hy - 2, 3, 2, P::Black);
  px(h.img, hx, hy - 3, P::Black);
  px(h.img, hx + 9, hy - 3, P::Black);
  if (!h.back()) {
    px(h.img, hx + 1, hy - 1, P::Pink);
    px(h.img, hx + 8, hy - 1, P::Pink);
  }
}

// The monster's neck bolts and stitched brow.
void bolts(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  if (!h.side()) {
    rect(h.img, hx - 2, hy + 5, 2, 1, P::Grey);
    rect(h.img, hx + 10, hy + 5, 2, 1, P::Grey);
  } else {
    rect(h.img, hx + 5, hy + 5, 2, 1, P::Grey);
  }
  hline(h.img, hx, hy + 2, 10, P::Black);
}

void bone_hair(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  line(h.img, hx + 2, hy - 2, hx + 8, hy - 1, P::White);
  px(h.img, hx + 1, hy - 3, P::White);
  px(h.img, hx + 1, hy - 1, P::White);
  px(h.img, hx + 9, hy - 2, P::White);
  px(h.img, hx + 9, hy, P::White);
}

void wide_hat(const Head& h) {
  const int hx = h.hx, hy = h.hy;
  const P c = h.l.accent;
  hline(h.img, hx - 3, hy + 1, 16, c);
  rect(h.img, hx + 1, hy - 3, 8, 4, c);
  hline(h.img, hx + 1, hy, 8, P::DarkRed);  // band
}

// One drawing per Hat, in its order; the pumpkin, the sheet and the bandages replace the head
// itself, so the head drawing covers those.
using HatDrawing = void (*)(const Head&);
// Indexed by the Hat value with no range check. A new Hat needs its drawing at the same position
// and a larger array size; a position left without an initialiser would hold a null pointer. Hats
// drawn elsewhere still need an entry, hence no_hat for the last three.
constexpr std::array<HatDrawing, 18> kHats{
    no_hat,  cap_back,   beanie,   santa, bunny,     witch,    horns,  headband, antennae,
    circlet, headphones, cat_ears, bolts, bone_hair, wide_hat, no_hat, no_hat,   no_hat,
};

}  // namespace

void draw_hat(eng::Image& img, Hat hat, const Look& l, View v, int hx, int hy) {
  kHats[size_t(hat)](Head{img, l, v, hx, hy});
}

}  // namespace art::racers
