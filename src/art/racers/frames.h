#pragma once

#include "art/racer.h"
#include "art/racers/figure.h"
#include "engine/render/image.h"

// One 24 x 24 frame of a racer sheet: the figure in the pose the frame table gives that index,
// lit, outlined and on its shadow, on the chair when rolling.
namespace art::racers {

eng::Image draw_frame(const Look& l, ChairLook chair, int index);

// The figure alone, flat (not yet lit or outlined).
eng::Image figure_layer(const Look& l, View v, const Stance& s);

}  // namespace art::racers
