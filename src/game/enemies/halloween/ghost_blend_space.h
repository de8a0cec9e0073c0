#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/physics/kinematic_body_2d.h"

namespace eng {
class AnimationPlayer;
class AnimationTree;
class Area2D;
class Node2D;
class PointLight2D;
}  // namespace eng

namespace game {

namespace halloween {
class PlayerDetectionZone;
}

// The trick-or-treat ghost that a sweet lets out: it floats toward the racer its zone saw last,
// slows to a stop when it loses sight, and when it catches a player it reports the encounter
// once and vanishes. Its fade-in, its life and its fade-out are the animation `fade`, whose end
// calls death_end.
class GhostBlendSpace : public eng::KinematicBody2D {
 public:
  explicit GhostBlendSpace(std::string name = "Ghost");

  double ACCELERATION = 200;  // px/s² toward the chased body
  double MAX_SPEED = 75;      // px/s
  double FRICTION = 200;      // px/s² of slowing when nobody is chased
  eng::Vec2 velocity;

  eng::Node2D* GhostSprites = nullptr;
  eng::PointLight2D* light = nullptr;
  eng::AnimationPlayer* animationPlayer = nullptr;   // the float drawings, driven by the tree
  eng::AnimationPlayer* animationPlayer2 = nullptr;  // plays `fade`
  eng::AnimationTree* animationTree = nullptr;
  halloween::PlayerDetectionZone* PlayerDetectionZone = nullptr;
  eng::Area2D* CatchArea = nullptr;

  // The tint drawn at start-up, shared by the drawings and the light.
  eng::Color tint{1, 1, 1, 1};
  bool caught() const { return caught_; }

  void accelerate_towards_point(eng::Vec2 point, double delta);
  void death_end();
  void _on_CatchArea_body_entered(eng::Node* body);

  void _ready() override;
  void _physics_process(double delta) override;

 private:
  void set_alpha(double alpha);

  // The catch is reported once: the area's switch-off waits for the end of the step, and a
  // second player can touch the ghost in the same step.
  bool caught_ = false;
  double light_energy_ = 1.0;
};

// How long an uncaught ghost haunts the level, its fades included.
inline constexpr double kGhostLife = 12.0;

// The ghost with its drawings, light, animations, detection zone and catch area.
std::unique_ptr<GhostBlendSpace> make_ghost(std::string name = "Ghost");

}  // namespace game
