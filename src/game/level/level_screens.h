#pragma once

#include <cstdint>
#include <string>

#include "engine/render/canvas_item.h"

namespace eng {
class Node;
}

namespace game {

// The film grain of the Halloween night: a sparse scatter of dim dots that changes every frame.
// It keeps its own small generator so the race's shared random numbers stay untouched.
class NoiseOverlay : public eng::CanvasItem {
 public:
  explicit NoiseOverlay(std::string name = "Noise") : eng::CanvasItem(std::move(name)) {}
  int dots = 90;
  void _process(double) override { ++frame_; }
  void _draw(eng::Canvas& canvas) override;

 private:
  uint32_t frame_ = 0;
};

// The race screens, energy bars, pause menu, results screen and touch layer of the one-player
// level: EnergyUI on CanvasLayer; RaceUI, RaceUI_AI, RaceUI_egghunt, RaceUI_trick_or_treat,
// RaceUI_Xmas_present_madness on RaceScreens; CanvasLayerEnd with Pause and Finish (with its three
// confetti effects); Touchcontrols; and the noise overlay CanvasLayer_Noise. A hunt lasts
// `hunt_length` seconds.
void add_level_screens(eng::Node& level, double hunt_length);

// The same for the split-screen scene, for two players.
void add_split_screens(eng::Node& split, double hunt_length);

}  // namespace game
