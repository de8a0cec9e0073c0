#pragma once

#include <map>
#include <string>

#include "game/level/level_builder.h"

namespace game {

// The level classes of the seasonal hunts' items, each a point or a tile object standing at its
// middle: Easter_egg (in the map's `Easter` group), Halloween_Sweets (`halloween`) and
// XMas_present (`Xmas/PresentMadness`). The level keeps only the season's group.
void add_hunt_classes(std::map<std::string, LevelClassFactory, std::less<>>& table);

}  // namespace game
