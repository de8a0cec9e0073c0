#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/physics/static_body_2d.h"
#include "game/level/props/prop_objects.h"

namespace eng {
class AnimatedSprite2D;
class Area2D;
}  // namespace eng

namespace game {

// The streamer's desk with its three monitors. A player standing at it and using it gets a new
// follower: every monitor cheers once, then goes back to its stream.
class Computer_Rozezer : public eng::StaticBody2D {
 public:
  static constexpr PropFrame kFrame{{48, 24}, {24, 12}};

  explicit Computer_Rozezer(std::string name = "Computer_Rozezer");

  bool playerNear = false;
  std::array<eng::AnimatedSprite2D*, 3> monitors{};
  eng::Area2D* area = nullptr;

  void _ready() override;
  void new_follower();

 private:
  void _on_body_entered(eng::Node* body);
  void _on_body_exited(eng::Node* body);
  void _on_monitor_animation_finished(eng::AnimatedSprite2D* monitor);
};

std::unique_ptr<Computer_Rozezer> make_computer_rozezer(std::string name = "Computer_Rozezer");

}  // namespace game
