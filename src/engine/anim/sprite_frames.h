#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect2.h"

namespace eng {

// A picture cut into a grid of equal frames, numbered row by row from the top left. Racer sheets
// all share one grid, so swapping the picture (another character, a season look) keeps every
// animation's frame numbers valid.
struct SpriteSheet {
  std::string texture;  // resource name of the picture
  int frame_width = 24;
  int frame_height = 24;
  int columns = 8;
  int rows = 8;

  int frame_count() const { return columns > 0 && rows > 0 ? columns * rows : 0; }
  bool has_frame(int f) const { return f >= 0 && f < frame_count(); }
  // Pixels of frame f in the picture; an empty rect for a frame outside the grid.
  Rect2 frame_rect(int f) const;
  // Same grid, another picture.
  SpriteSheet with_texture(std::string name) const {
    SpriteSheet s = *this;
    s.texture = std::move(name);
    return s;
  }
};

// One named frame animation: sheet frame numbers shown in order at `fps`.
struct FrameAnimation {
  std::vector<int> frames;
  double fps = 5.0;
  bool loop = true;
};

// The named frame animations of one animated sprite.
class SpriteFrames {
 public:
  void add(std::string name, FrameAnimation anim) { anims_[std::move(name)] = std::move(anim); }
  bool has(std::string_view name) const { return find(name) != nullptr; }
  const FrameAnimation* find(std::string_view name) const;
  size_t size() const { return anims_.size(); }

 private:
  std::map<std::string, FrameAnimation, std::less<>> anims_;
};

// Plays the frame animations of a SpriteFrames. `frame` is the position within the current
// animation's frame list (frame 0 is its first picture), as the game sets and reads it.
class FramePlayer {
 public:
  explicit FramePlayer(const SpriteFrames* frames = nullptr) : frames_(frames) {}
  void set_frames(const SpriteFrames* frames);

  // Plays `name`. The animation already playing goes on undisturbed; another one (or one that has
  // finished) starts from its first frame. An unknown name changes nothing and returns false.
  bool play(std::string_view name);
  // Resumes the current animation where it stands (replays it once it has finished).
  void play() {
    if (!current_.empty()) play(std::string(current_));
  }
  // Stops where it stands; the frame stays on screen.
  void stop() { playing_ = false; }
  bool is_playing() const { return playing_; }

  const std::string& animation() const { return current_; }
  // Chooses the animation without playing it; the frame goes back to 0 when it changes.
  bool set_animation(std::string_view name);

  int frame() const { return frame_; }
  // Clamped to the animation's frames; restarts that frame's time and clears `finished`.
  void set_frame(int f);
  // The sheet frame on show, or -1 without an animation.
  int sheet_frame() const;

  // Advances by dt seconds. Returns true when a non-looping animation reached its last frame in
  // this call (exactly once per play-through).
  bool advance(double dt);
  // A non-looping animation has shown its last frame for its full time.
  bool finished() const { return finished_; }

 private:
  const FrameAnimation* anim() const;

  const SpriteFrames* frames_ = nullptr;
  std::string current_;
  int frame_ = 0;
  double time_in_frame_ = 0.0;
  bool playing_ = false;
  bool finished_ = false;
};

}  // namespace eng
