#pragma once

#include <map>
#include <string>

#include "game/level/level_builder.h"

namespace game {

// The level classes of the rest and service props: Pool_yellow and valentine_couch (setting
// healTime), Smoker (checkTime), ZeRUZU and Computer_Rozezer. Each stands at its object's point,
// or where its tile is drawn.
void add_rest_prop_classes(std::map<std::string, LevelClassFactory, std::less<>>& table);

}  // namespace game
