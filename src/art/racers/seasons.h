#pragma once

#include "art/racer.h"
#include "art/racers/look.h"

namespace art::racers {

// The character's look in a season; one without a drawing for that season keeps their
// everyday look.
Look season_look(const Character& c, SeasonLook season);

}  // namespace art::racers
