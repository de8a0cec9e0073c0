/*
 * Works out which part of its picture a sprite shows and draws it unscaled at `offset`, centred on
 * it or starting from it. A region with a size takes precedence over the frame grid.
 */
#include "engine/render/sprite2d.h"

#include <algorithm>

namespace eng {

Vec2 Sprite2D::frame_size() const {
  if (region.size.x > 0 && region.size.y > 0) return region.size;
  const Image* img = pictures().image(texture);
  if (!img) return {};
  return {double(img->width() / std::max(1, hframes)),
          double(img->height() / std::max(1, vframes))};
}

void Sprite2D::_draw(Canvas& canvas) {
  const Vec2 size = frame_size();
  if (size.x <= 0 || size.y <= 0) return;
  Rect2 src = region;
  if (src.size.x <= 0 || src.size.y <= 0) {
    const int cols = std::max(1, hframes);
    // In a 4 × 2 grid frame 6 is column 2, row 1, and frame 9 is held at 7.
    const int f = std::clamp(frame, 0, cols * std::max(1, vframes) - 1);
    src = Rect2{{double(f % cols) * size.x, double(f / cols) * size.y}, size};
  }
  const Vec2 top_left = (centered ? size * -0.5 : Vec2{}) + offset;
  canvas.draw_texture_region(texture, src, Rect2{top_left, size}, {}, flip_h, flip_v);
}

}  // namespace eng
