#include <algorithm>
#include <array>

#include "art/draw.h"
#include "art/racers/figure.h"

namespace art::racers {
namespace {

// One shape per hair style, in the order of Hair.
constexpr std::array<HairShape, 12> kHairShapes{{
    {.bald = true},                           // Bald
    {.side = 1, .fringe = 0},                 // Buzz
    {},                                       // Short
    {.fringe = 0, .shine = true},             // Slick
    {.spikes = true},                         // Spiky
    {.side = 5, .back = 5},                   // Long
    {.side = 6, .fringe = 2},                 // Bob
    {.side = 3, .fringe = 0, .bun = true},    // Bun
    {.volume = 2, .side = 4},                 // Afro
    {.volume = 1, .side = 4, .curls = true},  // Curly
    {.side = 3, .pigtails = true},            // Pigtails
    {.bald = true, .mohawk = true},           // Mohawk
}};

}  // namespace

HairShape Figure::hair_shape() const {
  // Hats that cover the whole head hide any hair that would poke through them.
  if (l_.hat == Hat::Pumpkin || l_.hat == Hat::Sheet) return HairShape{.bald = true};
  return kHairShapes[size_t(l_.hair_style)];
}

// Volume, long hair, pigtails and buns go behind the head so the face stays on top.
void Figure::hair_behind() {
  const HairShape h = hair_shape();
  if (h.bald && !h.mohawk) return;
  const int hx = g_.hx, hy = g_.hy;
  const bool side = v_ == View::Side;
  const P c = l_.hair;
  if (h.volume) {
    const int v = h.volume;
    ellipse(img_, hx + (side ? 1 : 0) - v, hy - v, 10 + 2 * v, 8 + 2 * v, c);
  }
  if (h.back) {
    if (side)
      rect(img_, hx + 5, hy + 3, 5, 6 + h.back, c);
    else
      rect(img_, hx - 1, hy + 3, 12, 6 + h.back - (v_ == View::Front ? 1 : 0), c);
  }
  if (h.pigtails) {
    if (side) {
      ellipse(img_, hx + 8, hy + 4, 4, 5, c);
    } else {
      ellipse(img_, hx - 3, hy + 3, 4, 5, c);
      ellipse(img_, hx + 9, hy + 3, 4, 5, c);
    }
  }
  if (h.bun) {
    if (side)
      ellipse(img_, hx + 7, hy - 2, 4, 4, c);
    else
      ellipse(img_, hx + 3, hy - 3, 4, 4, c);
  }
}

void Figure::hair_front() {
  const HairShape h = hair_shape();
  if (h.mohawk) return mohawk();
  if (h.bald) return bald_fringe();
  const int hx = g_.hx, hy = g_.hy;
  const P c = l_.hair;
  // Top of the head.
  rect(img_, hx + 1, hy, 8, 1, c);
  rect(img_, hx, hy + 1, 10, 1, c);
  hair_cover(h);
  if (h.spikes) {
    for (int i = 0; i < 5; ++i)
      px(img_, hx + 1 + 2 * i, hy - 1 - (i % 2), c);
    hline(img_, hx + 1, hy - 1, 8, c);
  }
  if (h.curls) {
    for (int y = hy - h.volume; y < hy + 2 + h.side; ++y)
      for (int x = hx - h.volume; x < hx + 10 + h.volume; ++x)
        if (((x + y * 3) % 4) == 0 && img_.get(x, y) == rgba(c)) px(img_, x, y, lighter(c));
  }
  if (h.shine) px(img_, hx + 2, hy, lighter(c));
}

// How far the hair comes down the face, the sides and the back in each view.
void Figure::hair_cover(const HairShape& h) {
  const int hx = g_.hx, hy = g_.hy;
  const P c = l_.hair;
  if (v_ == View::Front) {
    rect(img_, hx, hy + 2, 10, h.fringe, c);
    if (h.fringe) px(img_, hx + 6, hy + 1 + h.fringe, skin());  // parting
    rect(img_, hx, hy + 2, 1, h.side, c);
    rect(img_, hx + 9, hy + 2, 1, h.side, c);
    if (h.side >= 5) {
      rect(img_, hx + 1, hy + 2, 1, 2, c);
      rect(img_, hx + 8, hy + 2, 1, 2, c);
    }
  } else if (v_ == View::Side) {
    rect(img_, hx + 4, hy + 2, 6, std::max(h.side, 3), c);
    rect(img_, hx, hy + 2, 3, h.fringe, c);
    if (h.side < 4) skin_px(hx + 5, hy + 5);  // ear
  } else {
    const int rows = h.side <= 2 ? 5 : 7;
    rect(img_, hx, hy + 2, 10, rows, c);
    if (h.back) rect(img_, hx, hy + 8, 10, h.back, c);
  }
}

// What is left of the hair on a bald head: a tuft above each ear, unless a hat, a shell or a
// skull says there is none.
void Figure::bald_fringe() {
  if (l_.hat != Hat::None || (l_.extras & (kShell | kBones))) return;
  const int hx = g_.hx, hy = g_.hy;
  const P c = l_.hair;
  if (v_ != View::Side) {
    px(img_, hx, hy + 3, c);
    px(img_, hx + 9, hy + 3, c);
    px(img_, hx, hy + 4, c);
    px(img_, hx + 9, hy + 4, c);
  } else {
    rect(img_, hx + 7, hy + 3, 2, 2, c);
  }
}

// A tall crest, swept back.
void Figure::mohawk() {
  const int hx = g_.hx, hy = g_.hy;
  const P c = l_.hair;
  if (v_ == View::Side) {
    rect(img_, hx + 3, hy - 4, 7, 5, c);
    rect(img_, hx + 2, hy - 3, 1, 3, c);
    rect(img_, hx + 8, hy + 1, 2, 3, c);
  } else {
    rect(img_, hx + 3, hy - 4, 4, 6, c);
    rect(img_, hx + 2, hy - 2, 6, 3, c);
  }
}

}  // namespace art::racers
