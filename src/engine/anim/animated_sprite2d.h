#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/sprite_frames.h"
#include "engine/core/node2d.h"
#include "engine/core/signal.h"
#include "engine/render/picture_library.h"

namespace eng {

// A sprite that plays frame animations from a sheet: mood bubbles, boost effects, markers.
// Its frames advance in the process step, so a paused game holds them (unless the sprite runs
// while paused). `show_behind_parent` (from CanvasItem) draws it under its parent.
class AnimatedSprite2D : public Node2D {
 public:
  using Node2D::Node2D;

  // The picture and its grid. Changing only the texture keeps every frame number valid.
  SpriteSheet sheet;
  void set_sheet_texture(std::string name) { sheet.texture = std::move(name); }

  // The named animations, usually shared by every sprite of one kind.
  void set_frames(std::shared_ptr<const SpriteFrames> frames);
  const SpriteFrames* frames() const { return frames_.get(); }

  bool centered = true;
  Vec2 offset;
  bool flip_h = false;
  bool flip_v = false;
  double speed_scale = 1.0;
  // Played when the sprite starts up, if set.
  std::string autoplay;

  // Emitted once when a non-looping animation has shown its last frame.
  Signal<> animation_finished;

  // See FramePlayer: the animation already playing goes on; another starts from frame 0.
  bool play(std::string_view name) { return player_.play(name); }
  void play() { player_.play(); }
  void stop() { player_.stop(); }
  bool is_playing() const { return player_.is_playing(); }
  const std::string& animation() const { return player_.animation(); }
  bool set_animation(std::string_view name) { return player_.set_animation(name); }
  int frame() const { return player_.frame(); }
  void set_frame(int f) { player_.set_frame(f); }
  // The frame of the sheet on show (-1 when there is none).
  int sheet_frame() const { return player_.sheet_frame(); }

  void _ready() override;
  void _process(double delta) override;
  void _draw(Canvas& canvas) override;

 private:
  TextureId texture_id();

  std::shared_ptr<const SpriteFrames> frames_;
  FramePlayer player_;
  std::string cached_texture_;
  TextureId cached_id_ = 0;
};

}  // namespace eng
