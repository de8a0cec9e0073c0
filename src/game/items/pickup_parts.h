#pragma once

#include "engine/anim/animation.h"

namespace eng {
class Area2D;
class Node;
}  // namespace eng

namespace game {

// The bob of an item lying out: its "look_y" goes from 0 up by `height` px and back down over
// `period` seconds, forever.
eng::Animation bob_animation(double height, double period);

// Adds an item's "Pickup" area: a circle of `radius` that sees racer bodies and is on no layer.
eng::Area2D* add_pickup_area(eng::Node& item, double radius);

}  // namespace game
