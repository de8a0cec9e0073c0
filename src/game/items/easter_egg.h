#pragma once

#include <memory>
#include <string>

#include "engine/physics/static_body_2d.h"

namespace eng {
class Area2D;
class Sprite2D;
}  // namespace eng

namespace game {

// An Easter egg lying out for the egg hunt: a static body that blocks nothing, with a pickup
// area. In the hunt the first player to touch it gathers it; it is gathered at most once, by one
// player, even when both touch it in one step. Outside the hunt it is scenery.
class Easter_egg : public eng::StaticBody2D {
 public:
  explicit Easter_egg(std::string name = "Easter_egg");

  eng::Area2D* Pickup = nullptr;
  eng::Sprite2D* top = nullptr;
  eng::Sprite2D* bottom = nullptr;
  eng::Sprite2D* pattern = nullptr;

  bool taken() const { return taken_; }

  void _ready() override;
  void _on_Pickup_body_entered(eng::Node* body);

 private:
  bool taken_ = false;
};

// The egg with its three shell sprites, its pickup area and its bob.
std::unique_ptr<Easter_egg> make_easter_egg(std::string name = "Easter_egg");

}  // namespace game
