/*
 * Paints the head and its features onto the layer, measured from the head box at (hx, hy). A
 * pumpkin or a sheet replaces everything and ends head() early; otherwise skin, ears or nose, and
 * bandage stripes go down first so that the eyes and mouth lie on top. face() hands the side view
 * to side_face() and otherwise runs eyes() and then mouth(), which both follow the expression in
 * s_.face. The back view stops before face().
 */
#include "art/draw.h"
#include "art/racers/figure.h"

namespace art::racers {

void Figure::head() {
  if (l_.hat == Hat::Pumpkin) return pumpkin_head();
  if (l_.hat == Hat::Sheet) return ghost_sheet();
  const int hx = g_.hx, hy = g_.hy;
  // Being invisible drops only the skin, ears and nose; the bandage stripes and the face are still
  // drawn.
  if (!invisible()) {
    // A 10 x 9 box with its corners cut reads as round at this size.
    rect(img_, hx, hy, 10, 9, skin());
    img_.set(hx, hy, {});
    img_.set(hx + 9, hy, {});
    img_.set(hx, hy + 8, {});
    img_.set(hx + 9, hy + 8, {});
    // Ears, unless long hair or bandages cover them.
    if (v_ == View::Front && l_.hair_style != Hair::Long && l_.hair_style != Hair::Bob &&
        l_.hat != Hat::Bandage) {
      px(img_, hx - 1, hy + 5, skin());
      px(img_, hx + 10, hy + 5, skin());
    }
    if (v_ == View::Side) px(img_, hx - 1, hy + 5, skin());  // nose
  }
  if (l_.hat == Hat::Bandage) {
    // Five stripes, on rows hy, hy + 2 and so on to hy + 8, with the skin rows left between them.
    for (int y = hy; y < hy + 9; y += 2)
      hline(img_, hx, y, 10, P::Tan);
  }
  if (v_ == View::Back) return;
  face();
}

// The carved pumpkin replaces the head, face and all.
void Figure::pumpkin_head() {
  const int hx = g_.hx, hy = g_.hy;
  ellipse(img_, hx - 1, hy, 12, 9, P::Orange);
  vline(img_, hx + 3, hy + 1, 7, P::Terracotta);
  vline(img_, hx + 6, hy + 1, 7, P::Terracotta);
  rect(img_, hx + 4, hy - 2, 2, 2, P::MidGreen);
  if (v_ == View::Front) {
    px(img_, hx + 2, hy + 4, P::Gold);
    px(img_, hx + 7, hy + 4, P::Gold);
    hline(img_, hx + 3, hy + 6, 4, P::Gold);
    px(img_, hx + 4, hy + 7, P::Gold);
  } else if (v_ == View::Side) {
    px(img_, hx + 1, hy + 4, P::Gold);
    hline(img_, hx, hy + 6, 3, P::Gold);
  }
}

// Ghost costume: one sheet from head to feet, with two eye holes.
void Figure::ghost_sheet() {
  const int hx = g_.hx, hy = g_.hy;
  ellipse(img_, hx, hy, 10, 10, P::White);
  // Reaches one pixel past the torso on both sides: with tx0 = 7 and tx1 = 16 it starts at 6 and
  // is 12 wide, ending at 17. The height makes row 20 - lift the last full row, so the ragged hem
  // below lands on the next one, 21 - lift.
  rect(img_, g_.tx0 - 1, hy + 5, g_.tx1 - g_.tx0 + 3, 21 - s_.lift - hy - 5, P::White);
  if (!s_.sitting)
    for (int x = g_.tx0 - 1; x <= g_.tx1 + 1; x += 2)
      px(img_, x, 21 - s_.lift, P::White);
  if (v_ == View::Front) {
    rect(img_, hx + 2, hy + 4, 2, 2, P::Black);
    rect(img_, hx + 6, hy + 4, 2, 2, P::Black);
  } else if (v_ == View::Side) {
    rect(img_, hx + 1, hy + 4, 2, 2, P::Black);
  }
}

void Figure::face() {
  if (v_ == View::Side) return side_face();
  const int ex0 = g_.hx + 2, ex1 = g_.hx + 7, ey = g_.hy + 5;
  eyes(ex0, ex1, ey);
  if (l_.extras & kBlush) {
    px(img_, ex0 - 1, ey + 1, P::Pink);
    px(img_, ex1 + 1, ey + 1, P::Pink);
  }
  mouth();
}

void Figure::side_face() {
  const int hx = g_.hx, hy = g_.hy;
  const P eye = P::Black;
  // Big eyes win over the expression, as they do in eyes(). Otherwise only Tired moves the eye,
  // one pixel forward.
  if (l_.extras & kBigEyes)
    rect(img_, hx + 1, hy + 4, 2, 2, eye);
  else if (s_.face == Face::Tired)
    px(img_, hx + 1, hy + 5, eye);
  else
    px(img_, hx + 2, hy + 5, eye);
  if (s_.face == Face::Happy || s_.face == Face::Scared) px(img_, hx, hy + 7, darker(skin(), 2));
}

// ex0 and ex1 are the columns of the left and right eye. Wider eyes grow outwards from them, to
// ex0 - 1 and ex1 + 1, which keeps the face symmetric.
void Figure::eyes(int ex0, int ex1, int ey) {
  const P eye = P::Black;
  if (l_.extras & kBigEyes) {
    rect(img_, ex0 - 1, ey - 1, 2, 2, eye);
    rect(img_, ex1, ey - 1, 2, 2, eye);
    // A skull's nose holes.
    if (l_.extras & kBones) {
      px(img_, g_.hx + 4, g_.hy + 7, eye);
      px(img_, g_.hx + 5, g_.hy + 7, eye);
    }
    return;
  }
  switch (s_.face) {
    case Face::Scared:
      vline(img_, ex0, ey - 1, 2, eye);
      vline(img_, ex1, ey - 1, 2, eye);
      break;
    case Face::Tired:
      hline(img_, ex0 - 1, ey, 2, eye);
      hline(img_, ex1, ey, 2, eye);
      break;
    default:
      px(img_, ex0, ey, eye);
      px(img_, ex1, ey, eye);
  }
}

void Figure::mouth() {
  const int hx = g_.hx, hy = g_.hy;
  const P lips = darker(skin(), 2);
  switch (s_.face) {
    case Face::Happy:
      hline(img_, hx + 4, hy + 7, 2, P::DarkRed);
      px(img_, hx + 3, hy + 6, lips);
      px(img_, hx + 6, hy + 6, lips);
      break;
    case Face::Sad:
      hline(img_, hx + 4, hy + 7, 2, lips);
      px(img_, hx + 3, hy + 8, lips);
      px(img_, hx + 6, hy + 8, lips);
      break;
    case Face::Scared:
      rect(img_, hx + 4, hy + 7, 2, 1, P::Black);
      break;
    // Tired also lands here, as only its eyes differ. Skipping bones keeps the line off the nose
    // holes that eyes() may have put on the same two pixels.
    default:
      // A beard or a bare skull has no resting mouth to show.
      if (!(l_.extras & (kBeard | kBones))) hline(img_, hx + 4, hy + 7, 2, lips);
  }
}

}  // namespace art::racers
