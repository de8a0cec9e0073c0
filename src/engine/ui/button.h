#pragma once

#include <optional>
#include <string>

#include "engine/render/picture_library.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"

namespace eng::ui {

// A button with a text, an icon or both. A press is a pointer going down and coming up again
// over it (dragging off before letting go cancels), or ui_accept while it has the focus.
// In toggle mode each press flips its pressed state and reports `toggled`.
class Button : public Control {
 public:
  explicit Button(std::string name = {}, std::string text = {});

  std::string text;
  std::string font;  // empty: the theme's font
  TextureId icon = 0;
  bool flat = false;  // no background: an icon button such as the page arrows
  bool disabled = false;
  bool toggle_mode = false;
  HAlign align = HAlign::Center;
  std::optional<ButtonLook> look;  // else the theme's

  Signal<> pressed;
  Signal<bool> toggled;
  Signal<> button_down;
  Signal<> button_up;

  void set_icon(std::string_view picture) { icon = pictures().get(picture); }
  bool is_disabled() const override { return disabled; }
  void set_disabled(bool d);

  // Toggle state. set_pressed reports the change through `toggled`; set_pressed_no_signal sets it
  // silently (a screen showing a stored setting).
  bool is_pressed() const { return pressed_; }
  void set_pressed(bool p);
  void set_pressed_no_signal(bool p) { pressed_ = p; }
  // Held down right now by a pointer.
  bool is_held_down() const { return holding_; }

  // What a completed press does: flip a toggle, then report the press.
  void press();

  void _draw(Canvas& canvas) override;

 protected:
  bool _pointer_event(const PointerEvent& event) override;
  bool _focused_input(const InputEvent& event) override;
  const ButtonLook& current_look() const { return look ? *look : theme().button; }
  // Space left for the text after the box or icon a subclass draws.
  virtual double content_left() const { return 0.0; }
  void draw_text_and_icon(Canvas& canvas, double left);
  // What the focus ring goes round: the button and an icon that reaches past it.
  Rect2 focus_rect() const;
  // Whether the focus look shows now: focused, enabled, and the keys or a pad used last.
  bool shows_focus() const;

 private:
  // Where the icon and the text go, `left` pixels in from the button's left edge.
  struct Content {
    Rect2 icon;
    Vec2 text_at;
    Vec2 text_size;
  };
  Content content_layout(double left) const;

  bool pressed_ = false;
  bool holding_ = false;
  int64_t holder_ = kMousePointer;
  bool holder_inside_ = false;
};

// A button that stays in or out.
class ToggleButton : public Button {
 public:
  explicit ToggleButton(std::string name = {}, std::string label = {})
      : Button(std::move(name), std::move(label)) {
    toggle_mode = true;
  }
};

// A toggle drawn as a tick box with its text beside it.
class CheckButton : public ToggleButton {
 public:
  explicit CheckButton(std::string name = {}, std::string label = {})
      : ToggleButton(std::move(name), std::move(label)) {
    flat = true;
    align = HAlign::Left;
  }
  std::optional<CheckLook> check_look;
  void _draw(Canvas& canvas) override;

 protected:
  double content_left() const override;
};

}  // namespace eng::ui
