#pragma once

#include <string_view>
#include <vector>

#include "engine/render/draw_command.h"

namespace eng {

// What a canvas item draws with in its `_draw`: coordinates are the item's own.
class Canvas {
 public:
  Canvas(std::vector<DrawCommand>& out, const Transform2& xform, Color modulate)
      : out_(out), xform_(xform), modulate_(modulate) {}

  void draw_texture(TextureId tex, Vec2 top_left, Color mod = {});
  // Draws the `src` pixels of a picture into `dst`.
  void draw_texture_region(TextureId tex, Rect2 src, Rect2 dst, Color mod = {}, bool flip_h = false,
                           bool flip_v = false);
  void draw_rect(Rect2 r, Color c, bool filled = true, double width = 1.0);
  void draw_circle(Vec2 centre, double radius, Color c);
  void draw_line(Vec2 a, Vec2 b, Color c, double width = 1.0);
  // One line of text with its top-left at `pos`, in the named font.
  void draw_text(std::string_view font, Vec2 pos, std::string_view utf8, Color c = {},
                 bool outline = false);
  void draw_text_sized(int size, Vec2 pos, std::string_view utf8, Color c = {},
                       bool outline = false);

  const Transform2& transform() const { return xform_; }

 private:
  DrawCommand& push(DrawCommand::Kind k, Color c);
  std::vector<DrawCommand>& out_;
  Transform2 xform_;
  Color modulate_;
};

}  // namespace eng
