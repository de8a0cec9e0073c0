#pragma once

#include <string>

#include "engine/physics/area_2d.h"

namespace game::halloween {

// The trick-or-treat ghost's eyes: it follows whichever body entered last, and any body that
// leaves makes it lose sight, even while another is still inside. (The creatures' own detection
// zone keeps the player it holds until that one leaves; the two are not the same zone.)
class PlayerDetectionZone : public eng::Area2D {
 public:
  explicit PlayerDetectionZone(std::string name = "PlayerDetectionZone");

  // The body being followed, while it lives; nullptr when none.
  eng::Node* player() const;
  bool can_see_player() const { return player() != nullptr; }

  void _ready() override;
  void _on_PlayerDetectionZone_body_entered(eng::Node* body);
  void _on_PlayerDetectionZone_body_exited(eng::Node* body);

 private:
  eng::Node* player_ = nullptr;
  eng::LifeWatch watch_;
};

}  // namespace game::halloween
