#pragma once

#include <map>
#include <string>

#include "game/level/level_builder.h"

namespace game {

// The level classes of the floor hazards and pickups: Carpet, water_puddle, LeechingArea,
// Collectible and Collectible2. Hazards take the object's shape; pickups stand at its point (or
// the centre of its rectangle).
void add_racing_rules_classes(std::map<std::string, LevelClassFactory, std::less<>>& table);

}  // namespace game
