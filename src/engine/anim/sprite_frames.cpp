#include "engine/anim/sprite_frames.h"

#include <algorithm>
#include <cmath>

namespace eng {

Rect2 SpriteSheet::frame_rect(int f) const {
  if (!has_frame(f)) return {};
  return Rect2{double((f % columns) * frame_width), double((f / columns) * frame_height),
               double(frame_width), double(frame_height)};
}

const FrameAnimation* SpriteFrames::find(std::string_view name) const {
  const auto it = anims_.find(name);
  return it == anims_.end() ? nullptr : &it->second;
}

void FramePlayer::set_frames(const SpriteFrames* frames) {
  frames_ = frames;
  if (!anim()) {
    current_.clear();
    playing_ = false;
  }
  set_frame(frame_);
}

const FrameAnimation* FramePlayer::anim() const {
  return frames_ && !current_.empty() ? frames_->find(current_) : nullptr;
}

bool FramePlayer::set_animation(std::string_view name) {
  if (!frames_ || !frames_->has(name)) return false;
  if (current_ != name) {
    current_ = std::string(name);
    set_frame(0);
  }
  return true;
}

bool FramePlayer::play(std::string_view name) {
  const bool same = current_ == name;
  if (!set_animation(name)) return false;
  if (same && finished_) set_frame(0);
  playing_ = true;
  return true;
}

void FramePlayer::set_frame(int f) {
  const FrameAnimation* a = anim();
  const int count = a ? int(a->frames.size()) : 0;
  frame_ = std::clamp(f, 0, std::max(0, count - 1));
  time_in_frame_ = 0.0;
  finished_ = false;
}

int FramePlayer::sheet_frame() const {
  const FrameAnimation* a = anim();
  if (!a || a->frames.empty()) return -1;
  return a->frames[size_t(frame_)];
}

bool FramePlayer::advance(double dt) {
  // The cheap flags first: most sprites of a level stand still, and finding the animation
  // by name costs more than the rest of a step of theirs.
  if (!playing_ || finished_ || !(dt > 0.0)) return false;
  const FrameAnimation* a = anim();
  if (!a || a->frames.empty() || !(a->fps > 0.0)) return false;
  const double duration = 1.0 / a->fps;
  const int count = int(a->frames.size());
  time_in_frame_ += dt;
  // A whole number of trips round a loop changes nothing; skip them after a long stall.
  if (a->loop && time_in_frame_ >= duration * count) {
    time_in_frame_ = std::fmod(time_in_frame_, duration * count);
  }
  // Frame times add up from many small steps; a hair short of a frame's time counts as there.
  constexpr double kSlack = 1e-9;
  while (time_in_frame_ >= duration - kSlack) {
    time_in_frame_ = std::max(0.0, time_in_frame_ - duration);
    if (frame_ + 1 < count) {
      ++frame_;
    } else if (a->loop) {
      frame_ = 0;
    } else {
      time_in_frame_ = 0.0;
      finished_ = true;
      playing_ = false;
      return true;
    }
  }
  return false;
}

}  // namespace eng
