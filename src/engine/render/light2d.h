#pragma once

#include "engine/core/node2d.h"

namespace eng {

// A soft round light added over the world (after the world tint).
class PointLight2D : public Node2D {
 public:
  using Node2D::Node2D;
  bool enabled = true;
  Color color{1, 1, 1, 1};
  double energy = 1.0;
  // Radius of the light in pixels before the node's scale.
  double radius = 48.0;
};

// Multiplies everything in the world (not the screen layers) by a colour: night, seasons.
class CanvasModulate : public CanvasItem {
 public:
  using CanvasItem::CanvasItem;
  Color color{1, 1, 1, 1};
};

// Turns on the soft glow post-effect for the views of the world.
class GlowEnvironment : public Node {
 public:
  using Node::Node;
  bool enabled = false;
  double strength = 1.0;
};

}  // namespace eng
