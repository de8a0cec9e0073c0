#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/math/vec2.h"

namespace eng {

// Named states, each playing one animation, or a blend space that picks one of several
// animations by a 2D parameter (a racer's facing). The machine plays exactly one animation at a
// time and hands back the method keys it passes, for its owner to call.
//
// Blend spaces: each blend point sits at a 2D position with an animation. The point whose
// direction is nearest the parameter's direction wins; the parameter's length does not matter,
// and a zero parameter keeps the last choice (a racer that stops keeps facing where it went).
// When two points are equally near, the current choice stays if it is one of them, else the
// first added wins. Before any direction has been set the first point is chosen.
//
// Parameters are named "parameters/<state>/blend_position".
class AnimationStateMachine {
 public:
  explicit AnimationStateMachine(const AnimationLibrary* library = nullptr) : library_(library) {}
  void set_library(const AnimationLibrary* library) { library_ = library; }
  const AnimationLibrary* library() const { return library_; }

  // Switched off, advance() does nothing: no poses, no method calls.
  bool active = false;

  // --- building -------------------------------------------------------------------------------
  // Adding a state under a name that exists replaces it.
  void add_state(std::string name, std::string animation);
  void add_blend_space(std::string name);
  // False when `state` is not a blend space.
  bool add_blend_point(std::string_view state, Vec2 position, std::string animation);
  bool has_state(std::string_view name) const { return find(name) != nullptr; }

  // --- parameters -----------------------------------------------------------------------------
  bool set_blend_position(std::string_view state, Vec2 v);
  std::optional<Vec2> blend_position(std::string_view state) const;
  // "parameters/Walk/blend_position"; false for a name that names nothing.
  bool set_parameter(std::string_view name, Vec2 v);
  std::optional<Vec2> get_parameter(std::string_view name) const;
  // Index of the blend point a blend space shows (-1 without points or for a plain state).
  int blend_choice(std::string_view state) const;

  // --- playback -------------------------------------------------------------------------------
  // Goes to `state`, starting its animation from the start. Travelling to the current state
  // changes nothing and never restarts it. False (and nothing changes) for an unknown state.
  bool travel(std::string_view state);
  // Goes to `state` and restarts it even if it is the current one.
  bool start(std::string_view state);
  const std::string& current_state() const { return current_; }
  // The animation the current state shows ("" before the first travel).
  const std::string& current_animation() const;

  // Advances the current animation; appends the method keys passed, in order.
  void advance(double dt, std::vector<std::string>& crossed);
  const AnimationPlayback& playback() const { return playback_; }

 private:
  struct BlendPoint {
    Vec2 position;
    std::string animation;
  };
  struct State {
    std::string name;
    std::string animation;  // plain state
    bool blend_space = false;
    std::vector<BlendPoint> points;  // blend space
    Vec2 blend_position;
    int choice = -1;
  };

  State* find(std::string_view name);
  const State* find(std::string_view name) const;
  static int choose(const State& s, Vec2 v);
  static int choose_by_angles(const State& s, Vec2 v);
  void restart(const State& s);

  const AnimationLibrary* library_ = nullptr;
  std::vector<State> states_;
  std::string current_;
  AnimationPlayback playback_;
};

}  // namespace eng
