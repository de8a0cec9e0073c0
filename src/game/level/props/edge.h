#pragma once

#include <string>

#include "engine/physics/static_body_2d.h"

namespace game {

// A kerb, a garden border or a fence piece: a low solid edge of the route in a garden or a yard.
// Racers bump along it like along furniture; it is its own class so that the map checks can
// tell a soft outdoor border from a house wall.
class edge : public eng::StaticBody2D {
 public:
  explicit edge(std::string name = "edge") : eng::StaticBody2D(std::move(name)) {}
};

}  // namespace game
