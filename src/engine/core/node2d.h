#pragma once

#include "engine/render/canvas_item.h"

namespace eng {

// A canvas item with a position, rotation and scale. Setting a position teleports.
// Scaling a node scales its sprites, shapes and areas; speeds are the game's own business.
class Node2D : public CanvasItem {
 public:
  using CanvasItem::CanvasItem;

  Vec2 position;
  double rotation = 0.0;
  Vec2 scale{1, 1};

  Transform2 get_transform() const override { return Transform2::make(position, rotation, scale); }
  Vec2 global_position() const { return get_global_transform().origin; }
  void set_global_position(Vec2 p);
  double global_rotation() const { return get_global_transform().get_rotation(); }
  Vec2 global_scale() const { return get_global_transform().get_scale(); }
  Vec2 to_local(Vec2 global) const { return get_global_transform().xform_inv(global); }
  Vec2 to_global(Vec2 local) const { return get_global_transform().xform(local); }
};

}  // namespace eng
