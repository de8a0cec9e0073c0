#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/math/rect2.h"
#include "engine/render/canvas_item.h"

namespace eng::ui {

// Which focus a control takes: none, only when clicked or touched, or also by keyboard and
// joypad navigation.
enum class FocusMode { None, Click, All };

// What a control does with the pointer: takes it (nothing under the control sees a press on
// it), reacts but lets it through, or ignores it altogether.
enum class MouseFilter { Stop, Pass, Ignore };

enum class Side { Top, Bottom, Left, Right };

// The mouse and each finger, as one kind of pointer. The mouse has id kMousePointer.
inline constexpr int64_t kMousePointer = -1;

struct PointerEvent {
  enum class Kind { Press, Release, Move };
  Kind kind = Kind::Move;
  int64_t pointer = kMousePointer;
  Vec2 position;  // canvas pixels
  bool inside = false;
};

// The pointer part of a raw event: the left mouse button, mouse motion, touches and drags.
// Other buttons and the wheel give nothing.
std::optional<PointerEvent> pointer_event(const InputEvent& event);

// A rectangle on the screen that can draw, be pointed at and hold the focus.
//
// Position is relative to the parent control (or to the screen layer for a top-level control);
// pointer positions arrive in canvas pixels, and the control compares them with its global rect,
// which includes the offset of the screen layer it sits in.
//
// Raw input reaches a control through `_input`. The control sorts it out and hands it on:
// pointer events to `_pointer_event`, keys, joypad and text to `_focused_input` while it has the
// focus. What a focused control does not use moves the focus by ui_up / ui_down / ui_left /
// ui_right to the explicit neighbour of that side or else to the nearest control that way.
class Control : public CanvasItem {
 public:
  using CanvasItem::CanvasItem;
  ~Control() override;

  Vec2 position;
  Vec2 size;
  FocusMode focus_mode = FocusMode::None;
  MouseFilter mouse_filter = MouseFilter::Stop;
  // A dialog or panel over a screen: while it shows, the focus moves only among its own
  // controls and a press outside it reaches nothing behind it, so the screen under it stays
  // untouched until it closes.
  bool modal = false;

  Signal<> focus_entered;
  Signal<> focus_exited;
  Signal<> mouse_entered;
  Signal<> mouse_exited;

  Transform2 get_transform() const override;
  void set_rect(Rect2 r) {
    position = r.position;
    size = r.size;
  }
  Rect2 rect() const { return {position, size}; }
  // In canvas pixels, the same space as pointer positions.
  Rect2 global_rect() const;

  // --- focus ----------------------------------------------------------------------------------
  // Takes the focus from whichever control holds it. Only controls inside the tree can.
  void grab_focus();
  void release_focus();
  bool has_focus() const;
  // The control that holds the focus, if it is still alive and in the tree.
  static Control* focus_owner();

  // Explicit neighbours win over the nearest control when the focus moves that way.
  void set_focus_neighbour(Side side, Control* neighbour);
  Control* focus_neighbour(Side side) const;
  // The control the focus would move to from here (nullptr: stays).
  Control* find_focus_neighbour(Side side) const;
  // The topmost modal control showing in this control's tree, if any.
  const Control* open_modal() const;
  // Whether navigation may land here: visible, in the tree, able to process, focus mode All,
  // and not disabled.
  bool can_take_navigation_focus() const;
  virtual bool is_disabled() const { return false; }

  // --- pointer --------------------------------------------------------------------------------
  bool is_hovered() const;

  // Whether this control, while it has the focus, keeps `event` from the input map's actions
  // (a text field keeps the letters typed into it from steering player 2). Asked before the map
  // sees the event; see ui::deliver_input.
  virtual bool takes_input(const InputEvent& /*event*/) const { return false; }

  void _input(const InputEvent& event) override;
  void _exit_tree() override;

 protected:
  // A pointer event, with `inside` telling whether it is over this control. Called for presses
  // over the control and for every move and release, so a control that holds a pointer can
  // follow it off its rect. Return true to mark the event handled.
  virtual bool _pointer_event(const PointerEvent& /*event*/) { return false; }
  // Keys, joypad and text while this control has the focus; true marks it handled and keeps
  // the focus from moving.
  virtual bool _focused_input(const InputEvent& /*event*/) { return false; }

 private:
  void update_hover(const PointerEvent& p);
  bool navigate(const InputEvent& event);

  struct Neighbour {
    Control* node = nullptr;
    LifeWatch watch;
  };
  Neighbour neighbours_[4];
};

// Moves the focus from the focus owner as if the player pressed that direction; true if it moved.
bool move_focus(Side side);

// Which device the player used last: the pointer (a mouse that moved or clicked, a touch) or
// the keys and joypads. Only that device's highlight shows, so the hovered control and the
// focused one never light up together. Keys lead at the start; the mouse's first report only
// tells where it rests (a window opening under it), not that the player picked it up.
void note_input_device(const InputEvent& event);
bool pointer_leads();

// Forgets the focus, the hovered control, the device that leads and the stick pushes seen, as
// at the start of the program. The pushes are kept by frame number, and a new scene tree counts its
// frames from 0.
void reset_ui_state();

}  // namespace eng::ui
