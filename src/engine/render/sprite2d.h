#pragma once

#include <string>

#include "engine/core/node2d.h"
#include "engine/render/picture_library.h"

namespace eng {

// A picture, or one frame of a picture cut into an hframes × vframes grid.
class Sprite2D : public Node2D {
 public:
  using Node2D::Node2D;

  void set_texture(std::string_view resource_name) { texture = pictures().get(resource_name); }
  TextureId texture = 0;
  bool centered = true;
  Vec2 offset;
  bool flip_h = false;
  bool flip_v = false;
  int hframes = 1;
  int vframes = 1;
  int frame = 0;
  // Draws only this part of the picture when its size is not zero.
  Rect2 region;

  Vec2 frame_size() const;
  void _draw(Canvas& canvas) override;
};

}  // namespace eng
