/*
 * Holds the one shared look of the controls and draws their common parts: stretched picture
 * frames, flat boxes and focus rings. The picture drawing reports failure, so a caller can draw a
 * flat box instead.
 */
#include "engine/ui/theme.h"

#include <algorithm>

#include "engine/render/picture_library.h"

namespace eng::ui {

Theme& theme() {
  static Theme t;
  return t;
}

bool draw_nine_slice(Canvas& canvas, std::string_view picture, Rect2 dst, double slice,
                     Color modulate) {
  if (picture.empty()) return false;
  const TextureId tex = pictures().get(picture);
  const Image* img = pictures().image(tex);
  if (!img) return false;
  const double w = img->width(), h = img->height();
  // Slices never overlap, also on a control smaller than the picture's borders.
  const double sx = std::min({slice, w / 2, dst.size.x / 2});
  const double sy = std::min({slice, h / 2, dst.size.y / 2});
  // Four cut positions per axis; each neighbouring pair bounds one column or row of the nine
  // cells.
  const double src_x[4] = {0, sx, w - sx, w};
  const double src_y[4] = {0, sy, h - sy, h};
  const double dst_x[4] = {dst.position.x, dst.position.x + sx, dst.end().x - sx, dst.end().x};
  const double dst_y[4] = {dst.position.y, dst.position.y + sy, dst.end().y - sy, dst.end().y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const Rect2 s{src_x[i], src_y[j], src_x[i + 1] - src_x[i], src_y[j + 1] - src_y[j]};
      const Rect2 d{dst_x[i], dst_y[j], dst_x[i + 1] - dst_x[i], dst_y[j + 1] - dst_y[j]};
      // On a target 4 wide with a slice of 3, sx shrinks to 2 and the middle column has no width,
      // so it is skipped.
      if (s.size.x <= 0 || s.size.y <= 0 || d.size.x <= 0 || d.size.y <= 0) continue;
      canvas.draw_texture_region(tex, s, d, modulate);
    }
  return true;
}

void draw_box(Canvas& canvas, Rect2 r, Color fill, Color border) {
  // The fill goes first, or it would cover the frame.
  canvas.draw_rect(r, fill);
  canvas.draw_rect(r, border, false, 1.0);
}

void draw_focus_ring(Canvas& canvas, Rect2 r, Color ring, Color outline) {
  canvas.draw_rect(r.grow(1.0), ring, false, 1.0);
  canvas.draw_rect(r.grow(2.0), outline, false, 1.0);
}

}  // namespace eng::ui
