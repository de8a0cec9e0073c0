#pragma once

#include <memory>
#include <string>

#include "engine/physics/static_body_2d.h"

namespace eng {
class Area2D;
class CollisionShape2D;
}  // namespace eng

namespace game {

// A Christmas present: a solid box with a pickup area. In the present hunt the racers drive
// through it (its solid shape goes off at start-up) and the first player to touch it gathers it,
// once; in every other mode it stays solid and cannot be gathered.
class XMas_present : public eng::StaticBody2D {
 public:
  explicit XMas_present(std::string name = "XMas_present");

  eng::Area2D* Pickup = nullptr;
  eng::CollisionShape2D* solid = nullptr;

  bool taken() const { return taken_; }

  void _ready() override;
  void _on_Pickup_body_entered(eng::Node* body);

 private:
  bool taken_ = false;
};

// The present with its picture, solid box and pickup area.
std::unique_ptr<XMas_present> make_xmas_present(std::string name = "XMas_present");

}  // namespace game
