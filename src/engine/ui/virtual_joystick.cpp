/*
 * Turns one pointer's press, moves and release into a stick position, an output vector and the
 * strength of four input actions. Press and move both go through follow(), which places base and
 * tip, works out the output and passes it on to the actions; release goes through reset(). Drawing
 * only reads the resulting state.
 */
#include "engine/ui/virtual_joystick.h"

#include "engine/core/scene_tree.h"
#include "engine/render/picture_library.h"

namespace eng::ui {

VirtualJoystick::VirtualJoystick(std::string name) : Control(std::move(name)) {
  focus_mode = FocusMode::None;
}

void VirtualJoystick::_ready() {
  // The default rest depends on the control's size, so it is taken here and not in the
  // constructor.
  base_ = tip_ = rest();
}

void VirtualJoystick::reset() {
  holding_ = false;
  holder_ = kMousePointer;
  pressed_ = false;
  output_ = {};
  base_ = tip_ = rest();
  if (use_input_actions && tree()) {
    InputMap& map = tree()->input();
    for (const std::string* a : {&action_left, &action_right, &action_up, &action_down})
      map.action_release(*a);
  }
}

bool VirtualJoystick::_pointer_event(const PointerEvent& e) {
  using K = PointerEvent::Kind;
  switch (e.kind) {
    case K::Press: {
      // While held, a press by another pointer is refused and changes nothing.
      if (holding_) return e.pointer == holder_;
      const Vec2 local = to_local(e.position);
      if (mode == Mode::Fixed) {
        if ((local - base_).length() > clampzone) return false;
      } else {
        base_ = local;
      }
      holding_ = true;
      holder_ = e.pointer;
      follow(local);
      return true;
    }
    case K::Move:
      if (!holding_ || e.pointer != holder_) return false;
      follow(to_local(e.position));
      return true;
    case K::Release:
      if (!holding_ || e.pointer != holder_) return false;
      reset();
      return true;
  }
  return false;
}

void VirtualJoystick::follow(Vec2 local) {
  Vec2 v = local - base_;
  const double len = v.length();
  if (len > clampzone) {
    // The base moves by the excess only: with the finger 50 away and a clamp radius of 40 it moves
    // 10, leaving the finger exactly on the radius. This must come before the tip is placed from
    // the base.
    if (mode == Mode::Following) base_ += v.normalized() * (len - clampzone);
    v = v.normalized() * clampzone;
  }
  tip_ = base_ + v;
  const double range = clampzone - deadzone;
  // A dead zone as large as the clamp radius leaves no range; the stick then gives nothing, and
  // the division is never reached.
  if (v.length() > deadzone && range > 0.0) {
    pressed_ = true;
    // With a dead zone of 10 and a radius of 40, a finger 25 to the right gives (25 - 10) / 30 =
    // 0.5.
    output_ = (v - v.normalized() * deadzone) / range;
  } else {
    pressed_ = false;
    output_ = {};
  }
  apply_actions();
}

void VirtualJoystick::apply_actions() {
  if (!use_input_actions || !tree()) return;
  InputMap& map = tree()->input();
  auto axis = [&map](double value, const std::string& negative, const std::string& positive) {
    if (value > 0.0) {
      // The opposite action is let go first, so a swing across the centre never leaves both held.
      map.action_release(negative);
      map.action_press(positive, value);
    } else if (value < 0.0) {
      map.action_release(positive);
      map.action_press(negative, -value);
    } else {
      map.action_release(negative);
      map.action_release(positive);
    }
  };
  axis(output_.x, action_left, action_right);
  axis(output_.y, action_up, action_down);
}

void VirtualJoystick::_draw(Canvas& canvas) {
  const JoystickLook& l = look ? *look : theme().joystick;
  const Color mod = holding_ ? l.pressed_modulate : l.rest_modulate;
  auto picture = [&](const std::string& name, Vec2 centre) {
    if (name.empty()) return false;
    const TextureId tex = pictures().get(name);
    const Image* img = pictures().image(tex);
    if (!img) return false;
    const Vec2 s{double(img->width()), double(img->height())};
    canvas.draw_texture_region(tex, {{0, 0}, s}, {centre - s * 0.5, s}, mod);
    return true;
  };
  if (!picture(l.base, base_)) canvas.draw_circle(base_, clampzone, l.base_fill * mod);
  if (!picture(l.tip, tip_)) canvas.draw_circle(tip_, clampzone * 0.4, l.tip_fill * mod);
}

}  // namespace eng::ui
