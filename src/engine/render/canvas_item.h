#pragma once

#include "engine/core/node.h"
#include "engine/math/color.h"
#include "engine/math/transform2.h"
#include "engine/render/canvas.h"

namespace eng {

// A node that can draw. Visibility and modulate pass down to children; z_index orders items
// within a layer (relative to the parent's unless z_as_relative is off); a parent with y_sort
// draws its children ordered by their global y (the racers' depth-sorted layer).
class CanvasItem : public Node {
 public:
  using Node::Node;

  const CanvasItem* as_canvas_item() const final { return this; }

  bool visible = true;
  Color modulate{1, 1, 1, 1};
  Color self_modulate{1, 1, 1, 1};
  int z_index = 0;
  bool z_as_relative = true;
  bool y_sort = false;
  // Drawn before (under) the parent instead of after it.
  bool show_behind_parent = false;

  void show() { visible = true; }
  void hide() { visible = false; }
  bool is_visible_in_tree() const;

  // Local → layer space. Plain canvas items have no transform of their own.
  virtual Transform2 get_transform() const { return {}; }
  Transform2 get_global_transform() const;

  // Draws the item in its own coordinates; called every frame for visible items.
  virtual void _draw(Canvas& /*canvas*/) {}
};

}  // namespace eng
