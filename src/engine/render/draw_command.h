#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2.h"
#include "engine/render/picture_library.h"

namespace eng {

// One drawing operation in the space of its layer (world or screen). `xform` maps the item's
// local coordinates to that space; the backend applies the view on top.
struct DrawCommand {
  enum class Kind { Texture, Rect, Circle, Line, Text };
  Kind kind = Kind::Rect;
  Transform2 xform;
  Color color{1, 1, 1, 1};  // modulate for textures, fill/stroke otherwise

  // Texture: `src` in pixels of the picture, drawn into `dst` (local units).
  TextureId texture = 0;
  Rect2 src;
  Rect2 dst;
  bool flip_h = false;
  bool flip_v = false;

  // Rect uses dst; Circle uses a (centre) and radius; Line uses a, b and width.
  bool filled = true;
  Vec2 a, b;
  double radius = 0.0;
  double width = 1.0;

  // Text: drawn with its top-left at a.
  std::string text;
  int font_size = 8;
  bool outline = false;
  Color outline_color{0, 0, 0, 1};
};

}  // namespace eng
