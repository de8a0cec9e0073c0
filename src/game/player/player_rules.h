#pragma once

#include "game/player/chair_types.h"
#include "game/player/character_sheets.h"
#include "game/player/racer_body.h"

namespace game {

// What a revision of the player racer does its own way. The defaults are the current racer; an
// earlier revision (Player_pre0_2_2) brings its own numbers and leaves some steps out.
struct PlayerRules {
  // The chair-type row of a type; nullptr for a number that names none.
  const ChairHandling* (*chair_handling)(int type) = game::chair_handling;
  // Added to the rolling acceleration while out of energy.
  double tired_accel_penalty = -25;
  // The drain and its gameOver follow the run's `difficultyAI` instead of the saved Difficulty.
  bool drains_by_ai_difficulty = false;
  // The highest character id whose sheet the racer wears; above it the scene's sheet stays.
  int last_character = kRosterSize;
  // Hears `chairOnOil` and slides on oil (its OilTimer is part of the scene).
  bool slides_on_oil = true;
  // Hears the direction zones' checkpoints and reports driving the wrong way.
  bool detects_wrong_way = true;
  // Writes the players' names into the markers (their labels are part of the scene).
  bool writes_name_labels = true;
  // Gives its push-away area its racer id at start-up and its chair power while riding; without
  // it the area keeps its start values (id 1, power 3).
  bool tells_push_area = true;
  // Takes a chair at the chair's own spot, learning the spots from the chairs' announcements;
  // without it the racer takes the chair where it stands.
  bool mounts_at_chair = true;
  // Steps 8 px down off a chair it leaves; without it the chair reappears under the racer.
  bool steps_off_chair = true;
  // How long a finished racer rolls on before it stops; 0 stops it in the step of its finish.
  double finish_stop_delay = kFinishStopDelay;
};

}  // namespace game
