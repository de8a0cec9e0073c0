#pragma once

#include <memory>
#include <string>

#include "engine/physics/static_body_2d.h"
#include "game/level/props/prop_objects.h"

namespace eng {
class AnimatedSprite2D;
class AnimationPlayer;
class Area2D;
}  // namespace eng

namespace game {

// A toilet or a trash bin with something living in it. The players' passes count together: the
// first opens the lid, the second brings the tentacles up and frightens, the third frightens
// again, and leaving after that sends them down and starts the count afresh. Every player that
// leaves loses its fear at once. Opponents are of no interest to it.
class TentacleProp : public eng::StaticBody2D {
 public:
  static constexpr PropFrame kFrame{{16, 24}, {8, 20}};

  TentacleProp(std::string name, std::string sprite_name);

  int encounter = 0;
  const std::string sprite_name;
  eng::AnimatedSprite2D* sprite = nullptr;
  eng::AnimationPlayer* animationPlayer = nullptr;
  eng::Area2D* playerDetection = nullptr;

  void _ready() override;

  // Called by the prop's own animations.
  void lurking();
  void hanging_around();

  void _on_playerDetection_body_entered(eng::Node* body);
  void _on_playerDetection_body_exited(eng::Node* body);
};

class toilet_tentacles : public TentacleProp {
 public:
  explicit toilet_tentacles(std::string name = "toilet_tentacles")
      : TentacleProp(std::move(name), "monster_toilet") {}
};

class trash_tentacles : public TentacleProp {
 public:
  explicit trash_tentacles(std::string name = "trash_tentacles")
      : TentacleProp(std::move(name), "monster_trashbin") {}
};

std::unique_ptr<toilet_tentacles> make_toilet_tentacles(std::string name = "toilet_tentacles");
std::unique_ptr<trash_tentacles> make_trash_tentacles(std::string name = "trash_tentacles");

}  // namespace game
