#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/anim/state_machine.h"
#include "engine/core/node.h"

namespace eng {

// Drives an AnimationPlayer's animations through a state machine: the racer sets its facing as
// "parameters/<state>/blend_position" and travels between states; the tree advances in the
// process step (held while paused) and hands poses and method calls to the player's bindings.
//
// The player is set directly or found at `anim_player` (a node path from the tree) at start-up.
// The tree starts switched off, as its scene leaves it until start-up switches it on.
class AnimationTree : public Node {
 public:
  using Node::Node;

  std::string anim_player;
  void set_player(AnimationPlayer* player);
  AnimationPlayer* player() const;

  bool active() const { return machine_.active; }
  void set_active(bool on) { machine_.active = on; }

  AnimationStateMachine& state_machine() { return machine_; }
  const AnimationStateMachine& state_machine() const { return machine_; }

  // "parameters/Walk/blend_position"; false for a name that names nothing.
  bool set(std::string_view parameter, Vec2 v) { return machine_.set_parameter(parameter, v); }
  std::optional<Vec2> get_parameter(std::string_view parameter) const {
    return machine_.get_parameter(parameter);
  }
  // Travelling to the current state changes nothing.
  bool travel(std::string_view state) { return machine_.travel(state); }
  const std::string& current_state() const { return machine_.current_state(); }

  void _ready() override;
  void _process(double delta) override;

 private:
  AnimationStateMachine machine_;
  AnimationPlayer* player_ = nullptr;
  LifeWatch player_watch_;
};

}  // namespace eng
