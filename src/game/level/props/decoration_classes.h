#pragma once

#include <map>
#include <string>

#include "game/level/level_builder.h"

namespace game {

// The level classes of the decoration: Tree1 to Tree5, Hedge, GrassBackground, Car_light,
// Lamp_blue, fireplace, Burning_Pumpkin, TV_QLM, TV_on_table_game, XMas_tree, Vehicle, Cars_anim,
// Skater, Skaters_anim_left_home4 and dry_grass; and the group class Vehicles.
void add_decoration_classes(std::map<std::string, LevelClassFactory, std::less<>>& table);
void add_decoration_groups(std::map<std::string, LevelGroupFactory, std::less<>>& table);

}  // namespace game
