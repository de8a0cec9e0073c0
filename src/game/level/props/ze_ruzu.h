#pragma once

#include <memory>
#include <string>

#include "engine/physics/static_body_2d.h"
#include "game/level/props/prop_objects.h"

namespace eng {
class AnimatedSprite2D;
class Area2D;
class PointLight2D;
}  // namespace eng

namespace game {

// The fast-food stand. Its employee dozes until a player steps up to the counter; each use
// there puts one food portion on the floor 32 px below the stand, at most six lying out at once.
class ZeRUZU : public eng::StaticBody2D {
 public:
  static constexpr PropFrame kFrame{{48, 32}, {24, 16}};
  // Where a portion lands, from the stand's position; the floor there must be clear.
  static constexpr eng::Vec2 kServeSpot{0, 32};
  static constexpr int kMostOut = 6;

  explicit ZeRUZU(std::string name = "ZeRUZU");

  bool playerEntered = false;
  int foodCount = 0;

  eng::Area2D* orderArea = nullptr;
  eng::AnimatedSprite2D* Employee = nullptr;
  eng::AnimatedSprite2D* bubble_sleep = nullptr;
  eng::AnimatedSprite2D* bubble_exclamation = nullptr;
  eng::AnimatedSprite2D* bubble_talk = nullptr;
  eng::PointLight2D* light = nullptr;

  void _ready() override;

  void giveFood();
  void foodCollected();

 private:
  void _on_orderArea_body_entered(eng::Node* body);
  void _on_orderArea_body_exited(eng::Node* body);
  void fall_asleep();
};

std::unique_ptr<ZeRUZU> make_ze_ruzu(std::string name = "ZeRUZU");

}  // namespace game
