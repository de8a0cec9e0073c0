#pragma once

#include <map>
#include <string>

#include "game/level/level_builder.h"

namespace game {

// The level classes of the scares: toilet_tentacles and trash_tentacles; trap_spider (settings
// idleTime, and its trigger: triggerX, triggerY, triggerWidth, triggerHeight relative to the
// trap, triggerMask); Spider_anim_track4, a polyline (the spider's course from its rest position,
// down first, then on) naming its `trap`, at `speed` px/s.
void add_scare_classes(std::map<std::string, LevelClassFactory, std::less<>>& table);

}  // namespace game
