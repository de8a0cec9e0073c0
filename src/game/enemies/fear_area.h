#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/physics/area_2d.h"
#include "game/state/stats_signals.h"

namespace game {

// The big spider's fear area. A racer inside is frightened and pushed far harder: its
// powerModifier reads 800 until it leaves, then it gets back the value it came in with. It
// pushes nobody itself and cares only for racer bodies.
class FearArea : public eng::Area2D {
 public:
  static constexpr int kFrightenedModifier = 800;

  explicit FearArea(std::string name = "FearArea");

  // Per racer (index id − 1): the powerModifier it had when it came in, while it is inside.
  std::array<std::optional<int>, kRacerCount> kept{};

  void _ready() override;
  void _on_FearArea_body_entered(eng::Node* body);
  void _on_FearArea_body_exited(eng::Node* body);
};

}  // namespace game
