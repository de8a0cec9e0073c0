#pragma once

#include <optional>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/theme.h"

namespace eng::ui {

// An on-screen stick for touch screens (the mouse works the same). A finger that goes down on it
// holds it until lifted; the tip follows the finger up to the clamp radius around the base.
// Inside the dead zone the stick gives nothing; beyond it the output grows from 0 at the dead
// zone's edge to length 1 at the clamp radius, and its x and y parts press the four actions with
// that strength (right or left, down or up; the opposite one is let go).
class VirtualJoystick : public Control {
 public:
  enum class Mode {
    Fixed,      // the base stays where it is; a touch must land on it
    Dynamic,    // the base jumps to where the finger lands anywhere on the control
    Following,  // like Dynamic, and the base is dragged along past the clamp radius
  };

  explicit VirtualJoystick(std::string name = {});

  Mode mode = Mode::Fixed;
  double deadzone = 10.0;   // pixels from the base centre
  double clampzone = 40.0;  // pixels: how far the tip travels
  bool use_input_actions = true;
  std::string action_left = "ui_left";
  std::string action_right = "ui_right";
  std::string action_up = "ui_up";
  std::string action_down = "ui_down";
  // Where the base rests, in the control's coordinates; by default its centre.
  std::optional<Vec2> base_rest;
  std::optional<JoystickLook> look;

  // Length 0 to 1, y down.
  Vec2 output() const { return output_; }
  bool is_pressed() const { return pressed_; }
  bool is_held() const { return holding_; }
  Vec2 base_position() const { return base_; }  // centre, own coordinates
  Vec2 tip_position() const { return tip_; }

  // Lets go: the four actions are released, the output is zero, the touch that held the stick is
  // forgotten and base and tip are back at rest (after a pause, whatever happened to the finger).
  void reset();

  void _ready() override;
  void _draw(Canvas& canvas) override;

 protected:
  bool _pointer_event(const PointerEvent& event) override;

 private:
  Vec2 rest() const { return base_rest ? *base_rest : size * 0.5; }
  Vec2 to_local(Vec2 canvas_pos) const { return canvas_pos - global_rect().position; }
  void follow(Vec2 local);
  void apply_actions();

  bool holding_ = false;
  int64_t holder_ = kMousePointer;
  bool pressed_ = false;
  Vec2 output_;
  Vec2 base_;
  Vec2 tip_;
};

}  // namespace eng::ui
