#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

// Plays keyframe animations on its owner. The owner registers, by name, a setter for each
// property the tracks drive and each method the keys call:
//
//   anim->bind_property("frame", [this](const AnimValue& v) { sprite->frame = std::get<int>(v); });
//   anim->bind_method("use_animation_finished", [this] { use_animation_finished(); });
//
// Each process step: advance, set every bound property to its value at the new position, then
// call the methods of the keys passed, in time order. A key naming no bound method is reported
// once and skipped. An AnimationTree may drive the same bindings instead (apply()).
class AnimationPlayer : public Node {
 public:
  using Node::Node;
  using PropertySetter = std::function<void(const AnimValue&)>;
  using Method = std::function<void()>;

  AnimationLibrary& library() { return library_; }
  const AnimationLibrary& library() const { return library_; }
  Animation& add_animation(std::string name, Animation anim = {}) {
    return library_.add(std::move(name), std::move(anim));
  }

  void bind_property(std::string name, PropertySetter setter);
  void bind_method(std::string name, Method fn);

  // Plays `name` from its start; the animation already playing goes on undisturbed. False (and
  // nothing changes) for an unknown name.
  bool play(std::string_view name);
  void stop() { playback_.stop(); }
  bool is_playing() const { return playback_.is_playing(); }
  const std::string& current_animation() const { return current_; }
  double position() const { return playback_.position(); }
  // Jumps without calling any method key, and sets the properties at the new position.
  void seek(double time);

  double speed_scale = 1.0;
  // Played when the player starts up, if set.
  std::string autoplay;

  // Emitted with the name when a non-looping animation reaches its end.
  Signal<std::string> animation_finished;

  // Sets the properties of `playback`'s animation at its position, then calls `crossed`.
  void apply(const AnimationPlayback& playback, const std::vector<std::string>& crossed);

  void _ready() override;
  void _process(double delta) override;

 private:
  AnimationLibrary library_;
  std::map<std::string, PropertySetter, std::less<>> properties_;
  std::map<std::string, Method, std::less<>> methods_;
  std::set<std::string, std::less<>> reported_;
  AnimationPlayback playback_;
  std::string current_;
};

}  // namespace eng
