#pragma once

namespace game {

// Makes every `Opponent` object of the maps built from now on a computer opponent that drives
// itself, in place of the level's standing grid racer. Call once before the first level loads.
void register_opponent_class();

}  // namespace game
