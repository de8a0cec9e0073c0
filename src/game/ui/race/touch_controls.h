#pragma once

#include <memory>
#include <string>

#include "engine/render/canvas_layer.h"
#include "game/state/race_mode.h"

namespace eng::ui {
class VirtualJoystick;
}

namespace game {

// The touch layer: an on-screen stick that steers player 1. It removes itself where touch
// control is off and in the two-player modes that have no room for it; after a pause it lets
// go of the stick.
class Touchcontrols : public eng::CanvasLayer {
 public:
  // Its screen layer: above the race screens and the energy bars, below the pause menu and the
  // results.
  static constexpr int kLayer = 3;

  explicit Touchcontrols(std::string name = "Touchcontrols");

  eng::ui::VirtualJoystick* joystick = nullptr;

  // Whether the layer stays for this race mode and Touch_active setting.
  static bool wanted(RaceMode race_mode, int64_t touch_active);

  void _ready() override;
};

std::unique_ptr<Touchcontrols> make_Touchcontrols();

}  // namespace game
