#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/ui/label.h"

namespace game {

// The trick-or-treat warning after the start text: "Escape the ghosts!" shaking within 2 px of
// its place. Every 0.075 s of frames it jumps to a new spot; the time over is dropped. The jitter
// comes from a generator of its own: how many frames a window draws must not change what the
// race's shared generator gives the sweets.
class Escape_Ghost_label : public eng::ui::Label {
 public:
  explicit Escape_Ghost_label(std::string name = "Escape_Ghost");

  static constexpr eng::Vec2 kHome{32, 64};
  static constexpr double kShakeEvery = 0.075;
  static constexpr double kShakeReach = 2.0;

  double shake_timer = 0.0;

  void _ready() override;
  void _process(double delta) override;

 private:
  eng::Random jitter_;
};

}  // namespace game
