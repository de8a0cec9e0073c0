#pragma once

#include "engine/core/node2d.h"

namespace eng {

// Centres a view on its global position. The current camera of the scene drives the main view;
// in split screen each view names its own camera.
class Camera2D : public Node2D {
 public:
  using Node2D::Node2D;
  bool current = false;
  Vec2 zoom{1, 1};
  Vec2 offset;
  // World rectangle the view may not leave (ignored when empty).
  Rect2 limit;
  // World → view transform for a view of the given size.
  Transform2 view_transform(Vec2 view_size) const;
};

}  // namespace eng
