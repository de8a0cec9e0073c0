#pragma once

#include <memory>
#include <string>

#include "game/effects/confetti.h"
#include "game/state/race_mode.h"
#include "game/ui/race/finish.h"
#include "game/ui/race/pause.h"
#include "game/ui/race/race_ui.h"
#include "game/ui/race/race_ui_2players.h"
#include "game/ui/race/race_ui_2players_ai.h"
#include "game/ui/race/race_ui_ai.h"
#include "game/ui/race/touch_controls.h"

namespace eng {
class Node;
}

namespace game {

// Factories of the race screens, pause menu, results screen and touch layer, each built whole
// with its children named as the game looks them up:
//   make_RaceUI(), make_RaceUI2Players()  race_ui.h, race_ui_2players.h
//   make_RaceUI_AI(), make_RaceUI2Players_AI()  race_ui_ai.h, race_ui_2players_ai.h
//   make_Pause()                          pause.h
//   make_Finish()                         finish.h (holds its three confetti effects)
//   make_Touchcontrols()                  touch_controls.h (a screen layer of its own)
std::unique_ptr<FakeConfettiParticles> make_FakeConfettiParticles(
    std::string name = "FakeConfettiParticles");

// Connects the racing screens' own signals in `scene` (RaceScreens/RaceUI,
// RaceScreens/RaceUI2Players, RaceScreens/RaceUI_AI, RaceScreens/RaceUI2Players_AI) to its
// results screen CanvasLayerEnd/Finish. Call once the scene is
// built, before it enters the tree. Returns how many screens were connected.
int connect_race_screens(eng::Node& scene);

}  // namespace game
