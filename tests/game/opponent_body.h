#pragma once

// An opponent as the floor hazards and the pickups see it: a body on the racer and opponent
// layers with an id, without the opponent's own steering, so that a test places it by hand.

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "game/player/racer_body.h"
#include "game/state/layers.h"

namespace arena {

class OpponentBody : public eng::KinematicBody2D, public game::RacerBody {
 public:
  explicit OpponentBody(int racer_id) : eng::KinematicBody2D("Opponent") {
    id = racer_id;
    collision_layer = game::layers::kRacer | game::layers::kOpponent;
    collision_mask = 0;
    add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(4));
  }
  void fear() override {}
  void noFear() override {}
};

}  // namespace arena
