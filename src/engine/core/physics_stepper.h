#pragma once

namespace eng {

// What the main loop asks of the physics world in every fixed step (see the step order in
// SceneTree::frame). The physics module implements it; the core only drives it.
class PhysicsStepper {
 public:
  virtual ~PhysicsStepper() = default;
  // Delivers the enter/exit events that the last movement and deferred switches caused.
  virtual void deliver_events() = 0;
  // Applies deferred shape, monitoring and collision switches.
  virtual void flush_deferred() = 0;
  // Finds overlap changes and queues their events for the next step.
  virtual void compute_overlaps() = 0;
  // While tearing a whole scene down, removed objects report nothing.
  virtual void set_teardown(bool on) = 0;
};

// Anything else that must hear the loop's fixed points (the input map consumes its per-step
// latches after each physics step and its per-frame ones at the end of the frame).
class LoopListener {
 public:
  virtual ~LoopListener() = default;
  virtual void after_physics_step() {}
  virtual void end_frame() {}
};

}  // namespace eng
