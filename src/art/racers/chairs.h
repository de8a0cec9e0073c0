#pragma once

#include "art/racer.h"
#include "art/racers/figure.h"
#include "engine/render/image.h"

// The chair under a rolling racer, in two layers: the back goes behind the sitter, the seat,
// armrests and wheels in front.
namespace art::racers {

struct ChairPaint {
  P base, shade;
};

// The paint of a chair look in a desk chair colour (0-5); the plain colour gives each model
// its natural finish.
ChairPaint chair_paint(ChairLook look, int colour);

void chair_back(eng::Image& img, ChairLook look, View v, ChairPaint p);
// `wob` 1 is the wobble frame: the wheels shift a pixel.
void chair_front(eng::Image& img, ChairLook look, View v, ChairPaint p, int wob);

// The glow of the light-up wheels goes on the frame before anything opaque, so it only ever
// tints the floor around the chair.
void wheel_glow(eng::Image& frame, View v, bool mirrored);

}  // namespace art::racers
