/*
 * Draws pictures and panel backdrops, and stacks the children of a box in a column or row. Drawing
 * works in the control's own coordinates, with its top-left corner at 0,0.
 */
#include "engine/ui/panel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_size.h"
#include "engine/ui/theme.h"

namespace eng::ui {

void TextureRect::fit_to_texture() {
  // Without a picture the size stays as it was.
  if (const Image* img = pictures().image(texture))
    size = {double(img->width()), double(img->height())};
}

void TextureRect::_draw(Canvas& canvas) {
  const Image* img = pictures().image(texture);
  if (!img) return;
  const Vec2 pic{double(img->width()), double(img->height())};
  const Rect2 src{{0, 0}, pic};
  switch (stretch) {
    case Stretch::Scale:
      canvas.draw_texture_region(texture, src, {{0, 0}, size}, {}, flip_h, flip_v);
      break;
    case Stretch::Keep:
      canvas.draw_texture_region(texture, src, {{0, 0}, pic}, {}, flip_h, flip_v);
      break;
    case Stretch::KeepCentered:
      canvas.draw_texture_region(
          texture, src, {{std::floor((size.x - pic.x) / 2), std::floor((size.y - pic.y) / 2)}, pic},
          {}, flip_h, flip_v);
      break;
    case Stretch::Tile:
      for (double y = 0; y < size.y; y += pic.y)
        for (double x = 0; x < size.x; x += pic.x) {
          // Tiles at the right and bottom edges are cropped: a width of 25 with a 10 pixel picture
          // gives 10, 10 and 5.
          const Vec2 part{std::min(pic.x, size.x - x), std::min(pic.y, size.y - y)};
          canvas.draw_texture_region(texture, {{0, 0}, part}, {{x, y}, part}, {}, flip_h, flip_v);
        }
      break;
  }
}

void Panel::_draw(Canvas& canvas) {
  const Rect2 r{{0, 0}, size};
  // Subtracting the global position moves the rectangle back to the canvas corner: a panel at
  // 40,30 starts it at -40,-30.
  if (dim_behind.a > 0) canvas.draw_rect({-global_rect().position, kCanvasSize}, dim_behind);
  if (!draw_nine_slice(canvas, picture, r, slice)) draw_box(canvas, r, fill, border);
}

void BoxContainer::arrange() {
  double at = 0.0;
  double across = 0.0;
  // Centring needs the largest extent across the line, so it is found before any child is placed.
  for (size_t i = 0; i < child_count(); ++i) {
    const auto* c = dynamic_cast<const Control*>(child(i));
    if (c && c->visible) across = std::max(across, vertical ? c->size.x : c->size.y);
  }
  bool first = true;
  for (size_t i = 0; i < child_count(); ++i) {
    auto* c = dynamic_cast<Control*>(child(i));
    if (!c || !c->visible) continue;
    // Heights 10 and 20 with separation 2 land at 0 and 12, for a length of 32.
    if (!first) at += separation;
    first = false;
    const double off = center ? std::floor((across - (vertical ? c->size.x : c->size.y)) / 2) : 0;
    c->position = vertical ? Vec2{off, at} : Vec2{at, off};
    at += vertical ? c->size.y : c->size.x;
  }
  // Along the line the size follows the children, down to 0 when none shows; across it only grows.
  if (vertical)
    size = {std::max(size.x, across), at};
  else
    size = {at, std::max(size.y, across)};
}

}  // namespace eng::ui
