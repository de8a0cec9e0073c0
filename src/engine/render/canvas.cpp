/*
 * Records drawing calls as commands in a list the caller passes in; no pixel is touched here. Each
 * draw method goes through push(), which stamps the command with the canvas's transform and
 * modulated colour, and then fills in the fields its kind needs.
 */
#include "engine/render/canvas.h"

#include "engine/render/fonts.h"

namespace eng {

DrawCommand& Canvas::push(DrawCommand::Kind k, Color c) {
  // The reference points into the vector and may dangle after the next push, so callers fill it in
  // at once.
  DrawCommand& d = out_.emplace_back();
  d.kind = k;
  d.xform = xform_;
  d.color = c * modulate_;
  return d;
}

void Canvas::draw_texture(TextureId tex, Vec2 top_left, Color mod) {
  const Image* img = pictures().image(tex);
  // The picture's size is needed for both rectangles, so an unknown picture draws nothing.
  if (!img) return;
  const Rect2 src{0, 0, double(img->width()), double(img->height())};
  draw_texture_region(tex, src, Rect2{top_left, src.size}, mod);
}

void Canvas::draw_texture_region(TextureId tex, Rect2 src, Rect2 dst, Color mod, bool flip_h,
                                 bool flip_v) {
  if (tex == 0) return;
  DrawCommand& d = push(DrawCommand::Kind::Texture, mod);
  d.texture = tex;
  d.src = src;
  d.dst = dst;
  d.flip_h = flip_h;
  d.flip_v = flip_v;
}

void Canvas::draw_rect(Rect2 r, Color c, bool filled, double width) {
  DrawCommand& d = push(DrawCommand::Kind::Rect, c);
  d.dst = r;
  d.filled = filled;
  d.width = width;
}

void Canvas::draw_circle(Vec2 centre, double radius, Color c) {
  DrawCommand& d = push(DrawCommand::Kind::Circle, c);
  d.a = centre;
  d.radius = radius;
}

void Canvas::draw_line(Vec2 a, Vec2 b, Color c, double width) {
  DrawCommand& d = push(DrawCommand::Kind::Line, c);
  d.a = a;
  d.b = b;
  d.width = width;
}

void Canvas::draw_text(std::string_view font, Vec2 pos, std::string_view utf8, Color c,
                       bool outline) {
  const Fonts::Font f = fonts().get(font);
  // A named font can switch the outline on, but the caller cannot switch it off.
  draw_text_sized(f.size, pos, utf8, c, outline || f.outline);
}

void Canvas::draw_text_sized(int size, Vec2 pos, std::string_view utf8, Color c, bool outline) {
  if (utf8.empty()) return;
  DrawCommand& d = push(DrawCommand::Kind::Text, c);
  d.a = pos;
  d.text = std::string(utf8);
  d.font_size = size;
  d.outline = outline;
}

}  // namespace eng
