/*
 * Adds headgear, face wear and chest wear over a head and torso that are already drawn. Face items
 * are placed from the head box and share the eye row hy + 5 with face(), so moving the eyes means
 * moving the lenses too. Chest items are placed from the torso box, whose columns tx0 and tx1 are
 * both inside it.
 */
#include "art/draw.h"
#include "art/racers/figure.h"

// What a racer wears on the face and chest, drawn over the head and torso.
namespace art::racers {

void Figure::hat() {
  draw_hat(img_, l_.hat, l_, v_, g_.hx, g_.hy);
}

void Figure::face_extras() {
  const int hx = g_.hx, hy = g_.hy;
  const uint32_t e = l_.extras;
  if (v_ == View::Back) {
    // Only the glasses' arms show from behind.
    if (e & (kGlasses | kSunglasses | kPartyGlasses)) {
      px(img_, hx - 1, hy + 5, P::Black);
      px(img_, hx + 10, hy + 5, P::Black);
    }
    return;
  }
  const int ey = hy + 5;
  // The beard goes first because its top row, hy + 6, is also the bottom rim of the plain glasses,
  // which should stay visible.
  if (e & kBeard) beard();
  if (e & (kGlasses | kSunglasses)) glasses(ey);
  if (e & kPartyGlasses) party_glasses(ey);
  if ((e & kMonocle) && v_ != View::Side) {
    outline_rect(img_, hx + 6, ey - 1, 3, 3, P::Gold);
    vline(img_, hx + 8, ey + 2, 3, P::Gold);  // its chain
  }
}

void Figure::beard() {
  const int hx = g_.hx, hy = g_.hy;
  const P c = l_.hair;
  if (v_ == View::Side) {
    rect(img_, hx, hy + 6, 5, 3, c);
    rect(img_, hx + 4, hy + 4, 2, 3, c);
    return;
  }
  rect(img_, hx, hy + 6, 10, 3, c);
  rect(img_, hx, hy + 4, 1, 2, c);
  rect(img_, hx + 9, hy + 4, 1, 2, c);
  // The fill above covers the rows where mouth() draws, so a bearded racer shows this same mouth
  // from the front whatever the expression.
  hline(img_, hx + 4, hy + 7, 2, darker(skin(), 2));  // the mouth in the beard
  img_.set(hx, hy + 8, {});
  img_.set(hx + 9, hy + 8, {});
}

void Figure::glasses(int ey) {
  const int hx = g_.hx;
  // Sunglasses win when both bits are set.
  const bool sun = l_.extras & kSunglasses;
  const P frame = sun ? P::Black : P::DarkSlate;
  if (v_ == View::Side) {
    rect(img_, hx + 1, ey, 3, 1, frame);
    hline(img_, hx + 4, ey, 2, frame);
  } else if (sun) {
    rect(img_, hx + 1, ey - 1, 3, 2, frame);
    rect(img_, hx + 6, ey - 1, 3, 2, frame);
    hline(img_, hx + 4, ey - 1, 2, frame);
    px(img_, hx + 1, ey - 1, P::Slate);  // glints
    px(img_, hx + 6, ey - 1, P::Slate);
  } else {
    outline_rect(img_, hx + 1, ey - 1, 3, 3, frame);
    outline_rect(img_, hx + 6, ey - 1, 3, 3, frame);
    hline(img_, hx + 4, ey - 1, 2, frame);
  }
}

void Figure::party_glasses(int ey) {
  const int hx = g_.hx;
  if (v_ == View::Side) {
    rect(img_, hx, ey - 1, 4, 2, P::HotPink);
    px(img_, hx + 1, ey, P::Black);
    px(img_, hx + 1, ey - 2, P::Yellow);
    return;
  }
  rect(img_, hx, ey - 1, 4, 3, P::HotPink);
  rect(img_, hx + 6, ey - 1, 4, 3, P::HotPink);
  hline(img_, hx + 4, ey - 1, 2, P::HotPink);
  px(img_, hx + 2, ey, P::Black);
  px(img_, hx + 7, ey, P::Black);
  px(img_, hx - 1, ey - 2, P::Yellow);
  px(img_, hx + 10, ey - 2, P::Yellow);
}

void Figure::torso_extras() {
  const uint32_t e = l_.extras;
  // Rounds down, so on a torso of even width the middle is the pair cx and cx + 1: columns 7 to 16
  // give cx = 11 and a centre of 11 and 12. The tie and the necklace both rely on that pair.
  const int cx = (g_.tx0 + g_.tx1) / 2;
  if ((e & kTie) && v_ == View::Front) {
    vline(img_, cx, g_.ty0 + 1, 3, l_.accent);
    vline(img_, cx + 1, g_.ty0 + 1, 4, l_.accent);
  }
  if (e & kScarf) {
    const P c = l_.accent;
    hline(img_, g_.tx0, g_.ty0, g_.tx1 - g_.tx0 + 1, c);
    if (v_ == View::Front) {
      vline(img_, g_.tx0 + 1, g_.ty0 + 1, 3, c);
      px(img_, g_.tx0 + 1, g_.ty0 + 2, P::White);
    } else if (v_ == View::Side) {
      vline(img_, g_.tx1, g_.ty0 + 1, 2, c);
      px(img_, g_.tx1 + 1, g_.ty0 + 2, c);
    }
  }
  // With cx = 11 the beads sit on columns 10 to 13, the outer two on row ty0 + 1 and the inner two
  // one row lower.
  if ((e & kNecklace) && v_ == View::Front) {
    // A string of beads that dips in the middle.
    for (int x = cx - 1; x <= cx + 2; ++x)
      px(img_, x, g_.ty0 + 1 + ((x == cx || x == cx + 1) ? 1 : 0), P::White);
  }
}

}  // namespace art::racers
