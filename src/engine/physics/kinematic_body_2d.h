#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collision_object_2d.h"

namespace eng {

// A solid body moved by code: sweeps against the solid bodies in its mask and slides along
// them. Top-down: no floor, no gravity.
class KinematicBody2D : public CollisionObject2D {
 public:
  explicit KinematicBody2D(std::string name = "KinematicBody2D")
      : CollisionObject2D(std::move(name), BodyKind::Kinematic) {}

  // Moves by velocity × delta (the physics step unless given) and returns the velocity with
  // each contact's normal part removed; the caller keeps it if it wants to. May be called more
  // than once in a step (a move, then a push), each with the full step.
  Vec2 move_and_slide(Vec2 velocity, double delta = -1);
  // Moves by `motion`, stopping at the first contact.
  std::optional<Collision> move_and_collide(Vec2 motion);
  // Whether moving by `motion` would hit something; moves nothing.
  bool test_move(Vec2 motion, Collision* hit = nullptr);

  // Contacts of the last move_and_slide.
  size_t get_slide_count() const { return slides_.size(); }
  const Collision& get_slide_collision(size_t i) const { return slides_.at(i); }
  // The node a contact met, or nullptr.
  static Node* collider_node(const Collision& c);

 private:
  void write_back(Vec2 before);
  std::vector<Collision> slides_;
};

}  // namespace eng
