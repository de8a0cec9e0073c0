#pragma once

#include <optional>
#include <string>

#include "engine/physics/area_2d.h"

namespace game {

// A creature's eyes for the players: it remembers one player racer (id 1 or 2) inside it, the
// last one that came in, until that same racer goes out. It counts nobody, so a player still
// inside after the other one left is seen again only when it next comes in. (The trick-or-treat
// ghost sees with a zone of its own that forgets on any body's exit.)
class PlayerDetectionZone : public eng::Area2D {
 public:
  explicit PlayerDetectionZone(std::string name = "PlayerDetectionZone");

  // The player racer seen and its id; set together and cleared together.
  eng::Node* player = nullptr;
  std::optional<int> player_id;

  bool can_see_player() const { return player != nullptr; }

  void _ready() override;
  void _on_PlayerDetectionZone_body_entered(eng::Node* body);
  void _on_PlayerDetectionZone_body_exited(eng::Node* body);
};

}  // namespace game
