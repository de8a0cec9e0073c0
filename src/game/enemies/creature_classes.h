#pragma once

#include <map>
#include <string>

#include "game/level/level_builder.h"

namespace game {

// The map classes of the creatures' helpers. `Enemies/PlayerDetectionZone` is an object whose
// shape (rectangle, ellipse or polygon) is the zone. `Enemies/WanderController` is a point with
// `wander_range` (32) and its child timer's `wait_time` (1 s), `one_shot` and `autostart`. Both
// go under the creature that carries them: in the map, a group layer of the creature's own.
inline constexpr const char* kPlayerDetectionZoneClass = "Enemies/PlayerDetectionZone";
inline constexpr const char* kWanderControllerClass = "Enemies/WanderController";

void add_creature_classes(std::map<std::string, LevelClassFactory, std::less<>>& table);

}  // namespace game
