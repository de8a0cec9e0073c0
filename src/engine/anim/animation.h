#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace eng {

// A value a property track can drive.
using AnimValue = std::variant<double, Vec2, Color, bool, int>;

enum class Interpolation { Step, Linear };

struct PropertyKey {
  double time = 0.0;
  AnimValue value;
};

// Keyed values of one named property (a sprite's "frame", a light's "energy" ...).
struct PropertyTrack {
  std::string property;
  // Linear blends doubles, vectors and colours; ints blend and round; bools always step.
  Interpolation interpolation = Interpolation::Linear;
  std::vector<PropertyKey> keys;  // kept sorted by time

  // A key at a time that already has one replaces it.
  void add_key(double time, AnimValue value);
  // Before the first key holds the first value, after the last the last; nothing without keys.
  std::optional<AnimValue> sample(double time) const;
};

// A call the animation makes when playback passes its time (the end of a "use" reach calling
// back into the racer).
struct MethodKey {
  double time = 0.0;
  std::string method;
};

// Keyframe animation: property tracks and method keys over `length` seconds.
class Animation {
 public:
  double length = 1.0;
  bool loop = false;

  PropertyTrack& add_property_track(std::string property,
                                    Interpolation interp = Interpolation::Linear);
  // Same as add_property_track(...).add_key(...), for a track that is there already or not.
  void add_property_key(std::string_view property, double time, AnimValue value);
  void add_method_key(double time, std::string method);

  const std::vector<PropertyTrack>& property_tracks() const { return tracks_; }
  const std::vector<MethodKey>& method_keys() const { return methods_; }

  // Appends the methods of keys with from <= time < to (and time == to when `include_to`).
  void collect_method_keys(double from, double to, bool include_to,
                           std::vector<std::string>& out) const;

 private:
  std::vector<PropertyTrack> tracks_;
  std::vector<MethodKey> methods_;  // sorted by time, keys at one time in the order added
};

// Named animations shared by a player and its state machine. Entries are shared pointers so a
// playback keeps the animation it started with even if the name is given a new one.
class AnimationLibrary {
 public:
  Animation& add(std::string name, Animation anim = {});
  std::shared_ptr<const Animation> find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  size_t size() const { return anims_.size(); }

 private:
  std::map<std::string, std::shared_ptr<Animation>, std::less<>> anims_;
};

// One animation being played: its position, looping and the method keys it passes.
//
// Every key fires once each time playback passes it: a key at 0 fires on the first advance after
// a start (or after each loop seam), a key at the very end fires as the end is reached, on every
// loop. Seeking jumps without firing anything; a later advance fires keys from the new position.
class AnimationPlayback {
 public:
  // Starts from 0 (an animation of 0 length just sits on its single pose).
  void start(std::shared_ptr<const Animation> anim);
  void stop() { playing_ = false; }
  // Resumes after stop(); nothing once a non-looping animation has ended.
  void resume() { playing_ = anim_ != nullptr && !ended_; }
  bool is_playing() const { return playing_; }
  // A non-looping animation reached its end.
  bool ended() const { return ended_; }
  const Animation* animation() const { return anim_.get(); }
  double position() const { return pos_; }
  void seek(double time);

  double speed_scale = 1.0;

  // Moves on by dt × speed_scale, appending every method key passed. Returns true when a
  // non-looping animation reached its end in this call.
  bool advance(double dt, std::vector<std::string>& crossed);

  // Calls fn(property, value) for every property track's value at the current position.
  template <class Fn>
  void for_each_property(Fn&& fn) const {
    if (!anim_) return;
    for (const PropertyTrack& t : anim_->property_tracks())
      if (auto v = t.sample(pos_)) fn(t.property, *v);
  }

 private:
  std::shared_ptr<const Animation> anim_;
  double pos_ = 0.0;
  bool playing_ = false;
  bool ended_ = false;
  bool fresh_ = false;  // nothing played since the last start or seek
};

}  // namespace eng
