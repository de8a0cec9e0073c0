#pragma once

#include <array>

#include "engine/core/node2d.h"
#include "engine/render/canvas_size.h"

namespace game {

// Flakes drifting down over a rectangle, wrapping to the top again.
class SnowFlakes : public eng::Node2D {
 public:
  explicit SnowFlakes(std::string name = "Snow", eng::Vec2 area = eng::kCanvasSize);
  eng::Vec2 area;
  bool playing = true;
  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;

 private:
  struct Flake {
    eng::Vec2 p;
    double speed;
    double phase;
  };
  std::array<Flake, 48> flakes_{};
  double time_ = 0.0;
};

// The falling-snow decoration: it stays only in the Christmas season and frees itself at the
// end of its first frame otherwise. It decides once; a later change of season leaves it be.
class Falling_Snow : public SnowFlakes {
 public:
  explicit Falling_Snow(std::string name = "Falling_Snow", eng::Vec2 flake_area = eng::kCanvasSize)
      : SnowFlakes(std::move(name), flake_area) {}
  void _ready() override;
};

}  // namespace game
