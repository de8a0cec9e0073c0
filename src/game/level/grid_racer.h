#pragma once

#include <memory>
#include <string>

#include "engine/physics/kinematic_body_2d.h"
#include "game/player/racer_body.h"

namespace eng {
class Path2D;
class Sprite2D;
}  // namespace eng

namespace game {

// An opponent of the map as a racer body that stands on its grid spot: lines, zones, chairs,
// hazards and pushes see a complete racer (layers 1 and 6, id, boost fields, fear), and the
// level prunes and shuffles it like any racer. The opponents' own driving replaces it through
// the level's class table.
class GridRacer : public eng::KinematicBody2D, public RacerBody {
 public:
  explicit GridRacer(std::string name = "Opponent");

  // The race lines the map gives this opponent (easy, normal, hard).
  eng::Path2D* raceLineEasy = nullptr;
  eng::Path2D* raceLineNormal = nullptr;
  eng::Path2D* raceLineHard = nullptr;

  bool afraid = false;
  eng::Sprite2D* sprite = nullptr;

  void fear() override { afraid = true; }
  void noFear() override { afraid = false; }
  void _ready() override;
};

// A standing opponent with its body shape and sprite, racer id 3 to 7.
std::unique_ptr<GridRacer> make_grid_racer(int id, std::string name);

}  // namespace game
