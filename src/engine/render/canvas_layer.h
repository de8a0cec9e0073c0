#pragma once

#include "engine/core/node.h"
#include "engine/math/vec2.h"

namespace eng {

// A screen layer: its children draw in screen space (the 320×180 canvas) over the world, in
// order of `layer`, and do not move with the cameras.
class CanvasLayer : public Node {
 public:
  using Node::Node;
  int layer = 1;
  bool visible = true;
  Vec2 offset;
};

}  // namespace eng
