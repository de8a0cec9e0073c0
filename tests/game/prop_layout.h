#pragma once

// The placement rules of the rest and service props and the scares, checked on a level as the
// builder made it (every season group still in it): at most one pool, couch, smoker, fast-food
// stand and spider trap; no couch in Eddy's home; clear floor where the stand serves; the
// couch's seat and getting-up spot free; walls that keep a swimmer inside the pool's area; a run
// for every spider trap.

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/tiled/tiled_map.h"

namespace prop_layout {

inline constexpr int kEddysHome = 1;

// One line per broken rule, empty when all hold. `map` gives the floor (its "Floor" tile layer,
// when it has one); `track` is the home's number, or -1 for a map that is no home.
std::vector<std::string> problems(eng::Node& level, const eng::tiled::Map& map, int track);

}  // namespace prop_layout
