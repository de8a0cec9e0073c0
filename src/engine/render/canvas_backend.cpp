/*
 * Turns a frame into primitives on the canvas and hands them to the virtual calls a backend
 * implements. draw() keeps a fixed order: the world commands once per view, then light or tint,
 * then glow, then the screen commands, which therefore stay unlit. draw_command() joins the view
 * and item transforms and picks a method by kind. The methods share clip_, which mirrors the clip
 * given to the backend, so that visible() can drop a shape before it costs a draw call.
 */
#include "engine/render/canvas_backend.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/light_map.h"
#include "engine/render/line_pixels.h"
#include "engine/render/render_frame.h"

namespace eng {

namespace {

int round_px(double v) {
  return int(std::lround(v));
}

Rgba to8(const Color& c) {
  return Rgba::from(c);
}

bool axis_aligned(const Transform2& t) {
  // The tolerance absorbs rounding from sines and cosines. A half turn still counts as aligned,
  // with negative scales; a quarter turn does not.
  return std::abs(t.x.y) < 1e-9 && std::abs(t.y.x) < 1e-9;
}

PixelRect to_rect(const Rect2& r) {
  return {round_px(r.position.x), round_px(r.position.y), round_px(r.size.x), round_px(r.size.y)};
}

Transform2 translation(Vec2 v) {
  Transform2 t;
  t.origin = v;
  return t;
}

bool white(const Color& c) {
  return c.r >= 1 && c.g >= 1 && c.b >= 1;
}

}  // namespace

CanvasBackend::CanvasBackend(int canvas_w, int canvas_h)
    : canvas_w_(canvas_w), canvas_h_(canvas_h) {}

CanvasBackend::~CanvasBackend() = default;

bool CanvasBackend::visible(const Vec2* corners, int n) const {
  double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, corners[i].x);
    y0 = std::min(y0, corners[i].y);
    x1 = std::max(x1, corners[i].x);
    y1 = std::max(y1, corners[i].y);
  }
  const int ix0 = int(std::floor(x0)), iy0 = int(std::floor(y0));
  // The extra pixel keeps flat shapes from having an empty box: a horizontal edge at y 5 has floor
  // and ceiling 5, which gives height 1 instead of 0.
  return visible(PixelRect{ix0, iy0, int(std::ceil(x1)) - ix0 + 1, int(std::ceil(y1)) - iy0 + 1});
}

void CanvasBackend::clip_to(const PixelRect& r) {
  clip_ = r.intersect({0, 0, canvas_w_, canvas_h_});
  // The backend gets the address of the member, not of a local, so the pointer stays good after
  // this returns.
  set_clip(&clip_);
}

void CanvasBackend::draw(const RenderFrame& frame) {
  begin(to8(frame.clear_color.with_alpha(1)));
  clip_ = {0, 0, canvas_w_, canvas_h_};
  std::vector<PixelRect> view_rects;
  for (const RenderView& view : frame.views) {
    const PixelRect clip = to_rect(view.screen_rect);
    if (clip.empty()) continue;
    clip_to(clip);
    view_rects.push_back(clip_);
    // The view transform applies first, then the shift to the view's place on the canvas. The
    // whole world list is drawn again for each view.
    const Transform2 base = translation(view.screen_rect.position) * view.view;
    for (const DrawCommand& cmd : frame.world)
      draw_command(cmd, base);
  }
  if (!frame.lights.empty()) {
    // Made on the first frame that has lights and kept for later ones.
    if (!light_) light_ = std::make_unique<LightMap>();
    light_->build(frame, canvas_w_, canvas_h_);
    ++stats_.draw_calls;
    apply_light(*light_);
  } else if (!white(frame.world_tint)) {
    // A tint alone is a plain multiply: the same picture as the light map with nothing lit.
    const Rgba tint = to8(frame.world_tint.with_alpha(1));
    for (const PixelRect& r : view_rects) {
      clip_to(r);
      ++stats_.draw_calls;
      multiply_rect(r, tint);
    }
  }
  // Both halves of the clip go back to the whole canvas: clip_ for the visibility tests and
  // set_clip() for the backend. Otherwise screen commands outside the last view would be dropped.
  clip_ = {0, 0, canvas_w_, canvas_h_};
  set_clip(nullptr);
  if (frame.glow && frame.glow_strength > 0 && !view_rects.empty()) {
    ++stats_.draw_calls;
    glow(frame.glow_strength, view_rects);
    // The screen commands must start without a clip, whatever glow() left set.
    set_clip(nullptr);
  }
  const Transform2 identity;
  for (const DrawCommand& cmd : frame.screen)
    draw_command(cmd, identity);
  end();
}

void CanvasBackend::draw_command(const DrawCommand& cmd, const Transform2& base) {
  if (cmd.color.a <= 0) return;
  const Transform2 t = base * cmd.xform;
  switch (cmd.kind) {
    case DrawCommand::Kind::Texture:
      draw_texture(cmd, t);
      break;
    case DrawCommand::Kind::Rect:
      draw_rect(cmd, t);
      break;
    case DrawCommand::Kind::Circle:
      draw_circle(cmd, t);
      break;
    case DrawCommand::Kind::Line:
      draw_line(cmd, t);
      break;
    case DrawCommand::Kind::Text:
      draw_text(cmd, t);
      break;
  }
}

void CanvasBackend::draw_texture(const DrawCommand& cmd, const Transform2& t) {
  const PixelRect src = to_rect(cmd.src);
  if (src.empty()) return;
  bool fh = cmd.flip_h, fv = cmd.flip_v;
  if (axis_aligned(t)) {
    const Vec2 p0 = t.xform(cmd.dst.position), p1 = t.xform(cmd.dst.end());
    // A mirroring transform swaps the corners. Toggling the flag instead of setting it lets a
    // flipped sprite under a mirrored parent come out unflipped.
    if (p1.x < p0.x) fh = !fh;
    if (p1.y < p0.y) fv = !fv;
    // Whole pixels: the corner and the size round separately, so a sprite never changes size
    // as it moves.
    const PixelRect dst{round_px(std::min(p0.x, p1.x)), round_px(std::min(p0.y, p1.y)),
                        round_px(std::abs(p1.x - p0.x)), round_px(std::abs(p1.y - p0.y))};
    if (!visible(dst)) return;
    PictureInfo pic;
    if (!picture(cmd.texture, pic)) return;
    // Floors and walls are opaque: a plain copy is much cheaper than blending.
    const bool blend = !(pic.opaque && cmd.color.a >= 1);
    ++stats_.draw_calls;
    copy(cmd.texture, src, dst, to8(cmd.color), blend, (fh ? kFlipH : 0) | (fv ? kFlipV : 0));
    return;
  }
  Vec2 xcol = t.x;
  // A rotation cannot express a mirror, so it becomes a horizontal flip and the x axis is turned
  // back before the angle is taken. With axes x (0,1) and y (1,0) the determinant is -1, xcol
  // becomes (0,-1), and the sprite is drawn flipped at -90 degrees.
  if (t.determinant() < 0) {
    fh = !fh;
    xcol = -xcol;
  }
  const double w = cmd.dst.size.x * t.x.length(), h = cmd.dst.size.y * t.y.length();
  const Vec2 c = t.xform(cmd.dst.center());
  const Rect2 dst{std::round(c.x - w / 2), std::round(c.y - h / 2), std::round(w), std::round(h)};
  // Half the diagonal reaches the corners at any angle, so the visibility box needs no rotation.
  const double radius = std::hypot(dst.size.x, dst.size.y) / 2;
  const Vec2 centre = dst.center();
  const Vec2 box[2] = {centre - Vec2{radius, radius}, centre + Vec2{radius, radius}};
  if (!visible(box, 2)) return;
  PictureInfo pic;
  if (!picture(cmd.texture, pic)) return;
  const double degrees = std::atan2(xcol.y, xcol.x) * 180.0 / std::numbers::pi;
  const bool blend = !(pic.opaque && cmd.color.a >= 1);
  ++stats_.draw_calls;
  copy_rotated(cmd.texture, src, dst, degrees, to8(cmd.color), blend,
               (fh ? kFlipH : 0) | (fv ? kFlipV : 0));
}

void CanvasBackend::draw_quad(const Vec2 (&q)[4], Rgba c) {
  Vec2 r[4];
  // Rounding comes before the visibility test, so the test sees the same corners as fill_quad().
  for (int i = 0; i < 4; ++i)
    r[i] = {std::round(q[i].x), std::round(q[i].y)};
  if (!visible(r, 4)) return;
  ++stats_.draw_calls;
  fill_quad(r, c);
}

void CanvasBackend::draw_thick_line(Vec2 a, Vec2 b, double width, Rgba c) {
  const Vec2 d = (b - a).normalized();
  // The normal, half the width long, pushes the corners out to both sides: from (0,0) to (10,0)
  // with width 4, n is (0,2) and the quad spans y -2 to 2.
  const Vec2 n = Vec2{-d.y, d.x} * (width / 2);
  const Vec2 q[4] = {a + n, b + n, b - n, a - n};
  draw_quad(q, c);
}

void CanvasBackend::draw_rect(const DrawCommand& cmd, const Transform2& t) {
  const Rgba c = to8(cmd.color);
  const Rect2& r = cmd.dst;
  if (axis_aligned(t)) {
    const Vec2 p0 = t.xform(r.position), p1 = t.xform(r.end());
    // Here the edges round, not the size as for textures, so two rectangles that share an edge at
    // 10.4 both put it at 10 and meet without a gap.
    const int x0 = round_px(std::min(p0.x, p1.x)), y0 = round_px(std::min(p0.y, p1.y));
    const int x1 = round_px(std::max(p0.x, p1.x)), y1 = round_px(std::max(p0.y, p1.y));
    const PixelRect whole{x0, y0, x1 - x0, y1 - y0};
    if (!visible(whole)) return;
    ++stats_.draw_calls;
    if (cmd.filled) {
      fill_rects(&whole, 1, c);
      return;
    }
    // An outline inside the rectangle, its width in whole pixels.
    const int w = std::max(1, round_px(cmd.width * std::abs(t.x.x)));
    const int ww = std::min(w, (x1 - x0 + 1) / 2), wh = std::min(w, (y1 - y0 + 1) / 2);
    // Top and bottom take the full width and the sides fit between them. In a 10 by 10 rectangle
    // with width 2 the sides are 6 high, so a translucent colour does not blend twice in the
    // corners.
    const PixelRect sides[4] = {{x0, y0, x1 - x0, wh},
                                {x0, y1 - wh, x1 - x0, wh},
                                {x0, y0 + wh, ww, y1 - y0 - 2 * wh},
                                {x1 - ww, y0 + wh, ww, y1 - y0 - 2 * wh}};
    fill_rects(sides, 4, c);
    return;
  }
  const Vec2 q[4] = {t.xform(r.position), t.xform({r.end().x, r.position.y}), t.xform(r.end()),
                     t.xform({r.position.x, r.end().y})};
  if (cmd.filled) {
    draw_quad(q, c);
    return;
  }
  const double w = cmd.width * t.x.length();
  for (int i = 0; i < 4; ++i)
    draw_thick_line(q[i], q[(i + 1) % 4], w, c);
}

void CanvasBackend::draw_circle(const DrawCommand& cmd, const Transform2& t) {
  const Vec2 centre = t.xform(cmd.a);
  // The mean of the two axis scales: a disc stays round even under uneven scaling.
  const double r = cmd.radius * (t.x.length() + t.y.length()) / 2;
  if (r <= 0) return;
  // Pixel-art disc: every pixel whose centre lies inside, one span per row.
  rects_.clear();
  // The 0.5 moves the test to pixel centres. With centre (5,5) and radius 2 the rows are 3 to 6;
  // in row 3 dy is -1.5 and half about 1.32, which covers pixels 4 and 5.
  const int y0 = int(std::ceil(centre.y - r - 0.5)), y1 = int(std::floor(centre.y + r - 0.5));
  for (int y = y0; y <= y1; ++y) {
    const double dy = y + 0.5 - centre.y;
    // Rounding can make the difference slightly negative at the top or bottom row; the max keeps
    // the square root from giving NaN.
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    const int x0 = int(std::ceil(centre.x - half - 0.5)),
              x1 = int(std::floor(centre.x + half - 0.5));
    if (x1 >= x0) rects_.push_back({x0, y, x1 - x0 + 1, 1});
  }
  if (rects_.empty() ||
      !visible({int(std::floor(centre.x - r)), y0, int(std::ceil(2 * r)) + 2, y1 - y0 + 1}))
    return;
  ++stats_.draw_calls;
  fill_rects(rects_.data(), rects_.size(), to8(cmd.color));
}

void CanvasBackend::draw_line(const DrawCommand& cmd, const Transform2& t) {
  const Vec2 a = t.xform(cmd.a), b = t.xform(cmd.b);
  const double w = cmd.width * (t.x.length() + t.y.length()) / 2;
  // Wider lines become a quad; the rest are drawn as single points.
  if (w > 1.5) {
    draw_thick_line(a, b, w, to8(cmd.color));
    return;
  }
  // Pixel centres: a line from (0,0) to (4,0) in canvas units lights pixels 0..4 of row 0.
  line_pixels(int(std::floor(a.x)), int(std::floor(a.y)), int(std::floor(b.x)),
              int(std::floor(b.y)), {0, 0, canvas_w_, canvas_h_}, points_);
  if (points_.empty()) return;
  ++stats_.draw_calls;
  fill_points(points_.data(), points_.size(), to8(cmd.color));
}

void CanvasBackend::draw_text(const DrawCommand& cmd, const Transform2& t) {
  const TextHandle tt = text(cmd.font_size, cmd.text);
  if (!tt.ref) return;
  const Vec2 p = t.xform(cmd.a);
  // Only the axis lengths are used, so text scales with its item but stays upright when the item
  // is rotated.
  const double sx = t.x.length(), sy = t.y.length();
  const int w = std::max(1, round_px(tt.w * sx)), h = std::max(1, round_px(tt.h * sy));
  const int x = round_px(p.x), y = round_px(p.y);
  // The box is one pixel larger on each side to make room for the outline.
  if (!visible(PixelRect{x - 1, y - 1, w + 2, h + 2})) return;
  if (cmd.outline) {
    // One pixel of outline all around, in whole canvas pixels like the art's outlines.
    const Rgba o = to8(cmd.outline_color.with_alpha(cmd.outline_color.a * cmd.color.a));
    // Eight shifted copies go down first and the text itself last, on top of them, so an outlined
    // text costs nine draw calls.
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        ++stats_.draw_calls;
        copy_text(tt, {x + dx, y + dy, w, h}, o);
      }
    }
  }
  ++stats_.draw_calls;
  copy_text(tt, {x, y, w, h}, to8(cmd.color));
}

}  // namespace eng
