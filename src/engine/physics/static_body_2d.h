#pragma once

#include <string>

#include "engine/physics/collision_object_2d.h"

namespace eng {

// A solid body that does not move by itself (walls, furniture, a parked chair). Setting its
// position teleports it.
class StaticBody2D : public CollisionObject2D {
 public:
  explicit StaticBody2D(std::string name = "StaticBody2D")
      : CollisionObject2D(std::move(name), BodyKind::Static) {}
};

}  // namespace eng
