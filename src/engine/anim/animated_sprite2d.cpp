/*
 * Feeds process time to a FramePlayer and draws the sheet cell it selects, looking the texture up
 * again only when its name changes.
 */
#include "engine/anim/animated_sprite2d.h"

namespace eng {

void AnimatedSprite2D::set_frames(std::shared_ptr<const SpriteFrames> frames) {
  frames_ = std::move(frames);
  // The player holds a bare pointer while frames_ shares ownership, so the two must change
  // together.
  player_.set_frames(frames_.get());
}

void AnimatedSprite2D::_ready() {
  if (!autoplay.empty()) play(autoplay);
}

void AnimatedSprite2D::_process(double delta) {
  if (player_.advance(delta * speed_scale)) animation_finished.emit();
}

TextureId AnimatedSprite2D::texture_id() {
  if (sheet.texture != cached_texture_) {
    cached_texture_ = sheet.texture;
    cached_id_ = cached_texture_.empty() ? 0 : pictures().get(cached_texture_);
  }
  return cached_id_;
}

void AnimatedSprite2D::_draw(Canvas& canvas) {
  const int f = sheet_frame();
  if (!sheet.has_frame(f)) return;
  const TextureId tex = texture_id();
  if (tex == 0) return;
  const Rect2 src = sheet.frame_rect(f);
  // With centered set, a 24 x 24 frame starts at (-12, -12) plus offset.
  const Vec2 top_left = (centered ? src.size * -0.5 : Vec2{}) + offset;
  canvas.draw_texture_region(tex, src, Rect2{top_left, src.size}, {}, flip_h, flip_v);
}

}  // namespace eng
