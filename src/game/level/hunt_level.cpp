/*
 * Finds the scene's level first, so one-player and split-screen scenes are handled alike.
 */
#include "game/level/hunt_level.h"

#include "game/level/home_level.h"
#include "game/level/home_level_split.h"

namespace game {

eng::Node2D* hunt_racers_layer(eng::Node* scene) {
  Home_Level* level = level_of_scene(scene);
  return level ? level->racers_layer() : nullptr;
}

}  // namespace game
