/*
 * Draws a racer's chair as two layers with the sitter between them. Both layer calls pick a pair
 * of drawing functions from one table by chair look, and the view decides which pieces those
 * functions paint. The back functions draw nothing for the view from behind, where the front
 * functions paint the whole backrest instead. Colours come from the paint the caller passes in,
 * except for fixed parts such as frames, stripes and porcelain, while wheel colours and wobble are
 * worked out from the look.
 */
#include "art/racers/chairs.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "art/draw.h"

namespace art::racers {
namespace {

// --- Backs: behind the sitter; seen from behind the front layer covers them ----------------

void office_back(eng::Image& img, View v, ChairPaint p) {
  if (v == View::Front)
    lit_box(img, 3, 8, 18, 9, p.base);
  else if (v == View::Side)
    lit_box(img, 15, 7, 3, 10, p.base);
}

void gaming_back(eng::Image& img, View v, ChairPaint p) {
  if (v == View::Front) {
    // The dark shell goes down first, so the trim in the chosen colour stays visible on top of it.
    lit_box(img, 3, 1, 18, 16, P::Night);
    rect(img, 7, 1, 10, 2, p.base);
    rect(img, 4, 3, 2, 13, p.base);
    rect(img, 18, 3, 2, 13, p.base);
  } else if (v == View::Side) {
    lit_box(img, 15, 1, 4, 16, P::Night);
    rect(img, 16, 2, 2, 14, p.base);
  }
}

void racing_back(eng::Image& img, View v, ChairPaint p) {
  if (v == View::Front) {
    lit_box(img, 4, 9, 16, 10, p.base);
    rect(img, 8, 6, 8, 4, p.base);
    vline(img, 11, 6, 12, P::White);  // racing stripes
    vline(img, 12, 6, 12, P::White);
  } else if (v == View::Side) {
    lit_box(img, 15, 6, 4, 12, p.base);
    vline(img, 16, 6, 12, P::White);
  }
}

// Buttoned leather: a dot of the shade every three pixels.
void boss_back(eng::Image& img, View v, ChairPaint p) {
  // Buttons land on columns 6, 9, 12, 15 and 18 and on rows 4, 7, 10 and 13, which keeps them
  // inside the box.
  if (v == View::Front) {
    lit_box(img, 4, 2, 16, 15, p.base);
    for (int y = 4; y < 15; y += 3)
      for (int x = 6; x < 19; x += 3)
        px(img, x, y, p.shade);
  } else if (v == View::Side) {
    lit_box(img, 15, 2, 5, 15, p.base);
    for (int y = 4; y < 15; y += 3)
      px(img, 17, y, p.shade);
  }
}

void glowing_back(eng::Image& img, View v, ChairPaint p) {
  if (v == View::Front) {
    lit_box(img, 4, 7, 16, 10, p.base);
    hline(img, 5, 8, 14, P::Cyan);
  } else if (v == View::Side) {
    lit_box(img, 15, 7, 3, 10, p.base);
    vline(img, 16, 8, 8, P::Cyan);
  }
}

void toilet_back(eng::Image& img, View v, ChairPaint p) {
  if (v == View::Front) {
    lit_box(img, 6, 2, 12, 9, P::White);
    rect(img, 7, 3, 10, 2, p.base);  // lid of the tank
  } else if (v == View::Side) {
    lit_box(img, 15, 4, 5, 10, P::White);
    rect(img, 15, 4, 5, 2, p.base);
  }
}

// --- Fronts: seat, armrests, base and wheels ----------------------------------------------

struct Wheels {
  P wheel, metal;
  int wob;
};

// Bundles what the front functions need for the wheels, so a chair with special wheels is handled
// here and not in each drawing.
Wheels wheels_of(ChairLook look, int wob) {
  const bool glow = look == ChairLook::Glowing;
  return {glow ? P::Cyan : P::Black, glow ? P::LightGrey : P::DarkSlate, wob};
}

void wheels(eng::Image& img, int y, std::initializer_list<int> xs, P c) {
  for (int x : xs)
    rect(img, x, y, 2, 1, c);
}

// The five-armed base of an office chair on its castors.
void star_base(eng::Image& img, View v, const Wheels& w) {
  if (v == View::Side) {
    vline(img, 12, 20, 1, w.metal);
    hline(img, 7, 21, 11, w.metal);
    // A wobble brings the outer castors in by a pixel while the middle one stays: 6, 11, 16
    // becomes 7, 11, 15.
    wheels(img, 22, {6 + w.wob, 11, 16 - w.wob}, w.wheel);
  } else {
    vline(img, 11, 20, 1, w.metal);
    vline(img, 12, 20, 1, w.metal);
    hline(img, 6, 21, 12, w.metal);
    wheels(img, 22, {5 + w.wob, 11, 17 - w.wob}, w.wheel);
  }
}

// The office, gaming and glowing chairs share a seat; seen from behind, their backs differ.
void office_front(eng::Image& img, ChairLook look, View v, ChairPaint p, const Wheels& w) {
  const bool glow = look == ChairLook::Glowing;
  if (v == View::Front) {
    lit_box(img, 6, 17, 12, 3, p.base);
    if (!glow) {
      rect(img, 4, 15, 2, 3, P::Night);  // armrests
      rect(img, 18, 15, 2, 3, P::Night);
    }
  } else if (v == View::Side) {
    lit_box(img, 7, 17, 10, 3, p.base);
    if (!glow) hline(img, 8, 15, 6, P::Night);
  } else if (look == ChairLook::Gaming) {
    // The tall back starts at row 1, as in the front view, and hides the sitter because this layer
    // is drawn over the figure.
    lit_box(img, 5, 1, 14, 17, P::Night);
    rect(img, 8, 1, 8, 2, p.base);
    vline(img, 6, 3, 14, p.base);
    vline(img, 17, 3, 14, p.base);
    rect(img, 9, 8, 6, 4, p.base);  // logo patch
  } else {
    lit_box(img, 5, 10, 14, 9, p.base);
    if (glow) hline(img, 6, 11, 12, P::Cyan);
  }
  // The base starts at row 20, right below the seat's last row, 19, so moving the seat would open
  // a gap or overlap the column.
  star_base(img, v, w);
}

void boss_front(eng::Image& img, ChairLook, View v, ChairPaint p, const Wheels& w) {
  if (v == View::Front) {
    lit_box(img, 5, 17, 14, 3, p.base);
    rect(img, 3, 13, 3, 5, p.base);
    rect(img, 18, 13, 3, 5, p.base);
    px(img, 4, 13, P::Gold);  // brass studs on the armrests
    px(img, 19, 13, P::Gold);
  } else if (v == View::Side) {
    lit_box(img, 6, 17, 12, 3, p.base);
    lit_box(img, 8, 14, 7, 2, p.base);
  } else {
    lit_box(img, 4, 3, 16, 16, p.base);
    for (int y = 5; y < 17; y += 3)
      for (int x = 6; x < 19; x += 3)
        px(img, x, y, p.shade);
  }
  star_base(img, v, w);
}

// A bucket seat on a low frame with four little tyres.
void racing_front(eng::Image& img, ChairLook, View v, ChairPaint p, const Wheels& w) {
  const int wob = w.wob;
  if (v == View::Side) {
    lit_box(img, 6, 17, 12, 3, p.base);
    hline(img, 5, 20, 15, w.metal);
    rect(img, 5 + wob, 20, 4, 3, w.wheel);
    rect(img, 15 - wob, 20, 4, 3, w.wheel);
    // Hubs shift with their tyres, staying one pixel in from each tyre's left edge.
    px(img, 6 + wob, 21, P::Grey);  // hubs
    px(img, 16 - wob, 21, P::Grey);
    // The side view has its own axle and wider tyres, so it must not go on to the shared ones
    // below.
    return;
  }
  if (v == View::Front) {
    rect(img, 4, 12, 3, 7, p.base);
    rect(img, 17, 12, 3, 7, p.base);
    lit_box(img, 6, 17, 12, 3, p.base);
  } else {
    lit_box(img, 4, 9, 16, 10, p.base);
    rect(img, 8, 6, 8, 4, p.base);
    vline(img, 11, 6, 13, P::White);
    vline(img, 12, 6, 13, P::White);
  }
  hline(img, 4, 20, 16, w.metal);
  // With a wobble of 1 the tyres move from columns 3 and 18 to 4 and 17.
  rect(img, 3 + wob, 20, 3, 3, w.wheel);
  rect(img, 18 - wob, 20, 3, 3, w.wheel);
}

void toilet_front(eng::Image& img, ChairLook, View v, ChairPaint p, const Wheels& w) {
  if (v == View::Front) {
    ellipse(img, 6, 16, 12, 6, P::White);
    hline(img, 6, 17, 12, p.base);  // the seat
    rect(img, 9, 20, 6, 1, P::LightGrey);
  } else if (v == View::Side) {
    lit_box(img, 7, 16, 10, 2, p.base);
    rect(img, 8, 18, 9, 3, P::White);
    rect(img, 9, 21, 6, 1, P::LightGrey);
  } else {
    lit_box(img, 6, 6, 12, 9, P::White);
    rect(img, 7, 6, 10, 2, p.base);
    ellipse(img, 6, 15, 12, 6, P::White);
  }
  // The bar covers columns 7 to 16, just the span of the two castors at rest; there is no star
  // base here.
  hline(img, 7, 21, 10, w.metal);
  wheels(img, 22, {7 + w.wob, 15 - w.wob}, w.wheel);
}

// One table row pairs both layers of a model. The front function also gets the look because
// office_front serves three models; the others leave that parameter unnamed.
struct ChairDrawing {
  void (*back)(eng::Image&, View, ChairPaint);
  void (*front)(eng::Image&, ChairLook, View, ChairPaint, const Wheels&);
};

// In the order of ChairLook.
constexpr std::array<ChairDrawing, 6> kChairs{{
    {office_back, office_front},
    {gaming_back, office_front},
    {racing_back, racing_front},
    {boss_back, boss_front},
    {glowing_back, office_front},
    {toilet_back, toilet_front},
}};

}  // namespace

ChairPaint chair_paint(ChairLook look, int colour) {
  // Only these three models have a finish of their own; the others fall through to entry 0 of the
  // colour table.
  if (colour == 0) {
    switch (look) {
      case ChairLook::Boss:
        return {P::DarkBrown, P::DeepBrown};
      case ChairLook::Toilet:
        return {P::LightGrey, P::Grey};
      case ChairLook::Racing:
        return {P::Night, P::Black};
      default:
        break;
    }
  }
  // Clamping keeps the index within 0 to 5, so a colour of 9 reads entry 5.
  const ChairColour c = kChairColours[size_t(std::clamp(colour, 0, 5))];
  return {c.base, c.shade};
}

void chair_back(eng::Image& img, ChairLook look, View v, ChairPaint p) {
  // The look is used as an index without a check, so a new ChairLook value needs its own row in
  // kChairs.
  kChairs[size_t(look)].back(img, v, p);
}

void chair_front(eng::Image& img, ChairLook look, View v, ChairPaint p, int wob) {
  kChairs[size_t(look)].front(img, look, v, p, wheels_of(look, wob));
}

void wheel_glow(eng::Image& frame, View v, bool mirrored) {
  // These are the resting columns of the castors in star_base and must change together with them.
  // The wobble is left out, so the glow stays still.
  const std::array<int, 3> xs = v == View::Side ? std::array{6, 11, 16} : std::array{5, 11, 17};
  for (int x : xs) {
    // A castor is two pixels wide, so its mirrored left edge is the width minus 2 minus x: in a
    // 24-pixel frame, column 6 becomes 16.
    const int gx = mirrored ? kRacerFrameSize - 2 - x : x;
    // Six pixels wide and starting two to the left, the glow is centred on its castor.
    ellipse(frame, gx - 2, 20, 6, 4, rgba(P::Cyan, 90));
  }
}

}  // namespace art::racers
