/*
 * Turns a playback's position into calls on setters and methods bound by name. Each process step
 * advances the playback, which collects the keys it passed, and apply() then sets properties
 * before calling methods, so a method already sees the new pose.
 */
#include "engine/anim/animation_player.h"

#include <cstdio>

#include <fmt/core.h>

namespace eng {

void AnimationPlayer::bind_property(std::string name, PropertySetter setter) {
  properties_[std::move(name)] = std::move(setter);
}

void AnimationPlayer::bind_method(std::string name, Method fn) {
  methods_[std::move(name)] = std::move(fn);
}

bool AnimationPlayer::play(std::string_view name) {
  // A stopped or ended animation fails this test, so playing its name again starts it from 0.
  if (name == current_ && playback_.is_playing()) return true;
  auto anim = library_.find(name);
  if (!anim) {
    // The prefix keeps an animation, a property and a method of the same name as separate entries,
    // each reported once.
    if (reported_.insert("animation:" + std::string(name)).second)
      fmt::print(stderr, "anim: {} has no animation '{}'\n", this->name(), name);
    return false;
  }
  current_ = std::string(name);
  playback_.start(std::move(anim));
  return true;
}

void AnimationPlayer::seek(double time) {
  playback_.seek(time);
  apply(playback_, {});
}

void AnimationPlayer::apply(const AnimationPlayback& playback,
                            const std::vector<std::string>& crossed) {
  playback.for_each_property([&](const std::string& property, const AnimValue& v) {
    const auto it = properties_.find(property);
    if (it != properties_.end()) {
      it->second(v);
    } else if (reported_.insert("property:" + property).second) {
      fmt::print(stderr, "anim: {} drives property '{}', which nothing bound\n", name(), property);
    }
  });
  for (const std::string& m : crossed) {
    const auto it = methods_.find(m);
    if (it != methods_.end()) {
      // A copy: the method may bind or rebind methods on this player.
      const Method fn = it->second;
      fn();
    } else if (reported_.insert("method:" + m).second) {
      fmt::print(stderr, "anim: {} calls method '{}', which nothing bound\n", name(), m);
    }
  }
}

void AnimationPlayer::_ready() {
  if (!autoplay.empty()) play(autoplay);
}

void AnimationPlayer::_process(double delta) {
  // An idle player sets nothing, so it does not overwrite poses an AnimationTree applies through
  // the same bindings.
  if (!playback_.is_playing()) return;
  playback_.speed_scale = speed_scale;
  std::vector<std::string> crossed;
  const bool ended = playback_.advance(delta, crossed);
  // Copied before apply(), because a bound method may call play() and change current_, while the
  // signal must name the animation that ended.
  const std::string finished_name = current_;
  apply(playback_, crossed);
  if (ended) animation_finished.emit(finished_name);
}

}  // namespace eng
