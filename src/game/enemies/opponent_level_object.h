#pragma once

namespace game {

// Makes every opponent object of the maps built from now on a computer opponent that drives
// itself, in place of the level's standing grid racer: `Opponent` the current opponent, and the
// classes `Enemies/OpponentBlendSpace_pre0.3.1.5` and `Enemies/OpponentBlendSpace - backup` its
// two earlier revisions. Call once before the first level loads.
void register_opponent_class();

}  // namespace game
