#pragma once

#include <array>
#include <string>

#include "engine/core/signal.h"
#include "engine/physics/area_2d.h"

namespace game {

class Desk_chair;

// The desk chairs an opponent can see, one slot per chair id. Only desk-chair bodies are taken,
// whatever the mask lets in, and a slot forgets its chair the moment the chair dies.
class ChairDetectionZone : public eng::Area2D {
 public:
  static constexpr int kSlots = 6;

  explicit ChairDetectionZone(std::string name = "ChairDetectionZone");

  // The chair seen under that id, or nullptr (empty slot, freed chair or id outside 0..5).
  Desk_chair* chair(int chair_id) const;

  void _ready() override;
  void _on_ChairDetectionZone_body_entered(eng::Node* body);
  void _on_ChairDetectionZone_body_exited(eng::Node* body);

 private:
  struct Slot {
    Desk_chair* chair = nullptr;
    eng::LifeWatch watch;
  };
  std::array<Slot, kSlots> slots_{};
};

}  // namespace game
