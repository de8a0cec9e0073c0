#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/math/vec2.h"

namespace eng {

// Any joypad slot.
inline constexpr int kAnySlot = -1;

// A key, optionally as a chord with modifiers (Alt+Enter). A plain binding ignores Shift and Ctrl,
// since players sharing a keyboard hold them as use keys while steering, but not Alt or Meta:
// those make system chords, and Alt+Enter must not also press whatever Enter is bound to.
struct KeyBinding {
  Key key = Key::Unknown;
  uint8_t mods = kModNone;  // required modifiers
  bool operator==(const KeyBinding&) const = default;
};

struct JoyButtonBinding {
  JoyButton button = JoyButton::A;
  int slot = kAnySlot;
  bool operator==(const JoyButtonBinding&) const = default;
};

// One direction of an axis: direction +1 takes the positive half, -1 the negative half.
struct JoyAxisBinding {
  JoyAxis axis = JoyAxis::LeftX;
  int direction = 1;
  int slot = kAnySlot;
  bool operator==(const JoyAxisBinding&) const = default;
};

struct MouseButtonBinding {
  MouseButton button = MouseButton::Left;
  bool operator==(const MouseButtonBinding&) const = default;
};

using Binding = std::variant<KeyBinding, JoyButtonBinding, JoyAxisBinding, MouseButtonBinding>;

// How a stick's dead zone is measured for an action. Per axis, each half of an axis must pass the
// dead zone by itself (menus: a stick pushed right must not also press down with its noise).
// Radial, the whole stick must be pushed past it, and then every axis gives its own value, so a
// small or a slanting push keeps its direction (steering).
enum class DeadZoneShape { PerAxis, Radial };

// What an event means for one action.
struct ActionEventMatch {
  bool pressed = false;
  double strength = 0.0;  // 0..1
  bool repeat = false;    // an automatic key repeat
};

// Named actions fed by input events and by code.
//
// An action is pressed while any of its bindings is held (or code pressed it); its strength is
// the largest of their strengths: 1 for keys and buttons, an axis's value above the action's dead
// zone and 0 at or below it (see DeadZoneShape for what "above" means for a stick).
//
// Two kinds of "just pressed":
// - physics: latched by the press until `end_physics_step()` consumes it, so a press counts in
//   exactly one physics step, also a press and release inside one frame and also when a frame runs
//   several steps or none (then the next frame's first step sees it);
// - frame: a press since the last `end_frame()`, for menus.
// Automatic key repeats never change an action; `match_event` reports them for menus that want
// to scroll while a key is held.
//
// A press that a menu took for itself (see `consume`) holds nothing until it is let go: a player
// who chooses Continue with the use key does not also use in the race that resumes.
//
// An unknown action name does nothing and reads as released; it is reported once on stderr.
class InputMap {
 public:
  static constexpr double kDefaultDeadzone = 0.5;

  // Adding an action that exists only changes its dead zone.
  void add_action(std::string_view action, double deadzone = kDefaultDeadzone,
                  DeadZoneShape shape = DeadZoneShape::PerAxis);
  void erase_action(std::string_view action);
  bool has_action(std::string_view action) const;
  std::vector<std::string> actions() const;  // in the order they were added
  void clear();

  void set_deadzone(std::string_view action, double deadzone);
  double deadzone(std::string_view action) const;

  // Bindings. An action never holds the same binding twice; erasing one it does not hold does
  // nothing. A held binding that is taken away stops holding the action.
  void add_binding(std::string_view action, const Binding& binding);
  void erase_binding(std::string_view action, const Binding& binding);
  void set_bindings(std::string_view action, const std::vector<Binding>& bindings);
  bool has_binding(std::string_view action, const Binding& binding) const;
  std::vector<Binding> bindings(std::string_view action) const;

  // Updates every action the event concerns.
  void feed(const InputEvent& event);
  // The press `event` (just fed) was taken by a menu: what it did to the actions is undone, as
  // if it had never arrived, and the bindings it pressed hold nothing until they are released.
  // Releases and events that pressed nothing are ignored.
  void consume(const InputEvent& event);

  // Press and release from code (the on-screen joystick). Code counts as one more binding: a
  // release from code leaves a held key holding the action. A strength of 0 or less releases.
  void action_press(std::string_view action, double strength = 1.0);
  void action_release(std::string_view action);

  // Lets go of everything held, e.g. when the window loses focus and releases never arrive.
  void release_all();

  bool is_action_pressed(std::string_view action) const;
  double get_action_strength(std::string_view action) const;
  bool is_action_just_pressed_physics(std::string_view action) const;
  bool is_action_just_released_physics(std::string_view action) const;
  bool is_action_just_pressed(std::string_view action) const;
  bool is_action_just_released(std::string_view action) const;

  // Strength of `positive` minus strength of `negative`.
  double get_axis(std::string_view negative, std::string_view positive) const;
  // (right - left, down - up), not normalised.
  Vec2 get_vector(std::string_view left, std::string_view right, std::string_view up,
                  std::string_view down) const;

  void end_physics_step();
  void end_frame();

  // Raw events (controls, the typed-code detector). A key press matches when a binding of the
  // action takes it; a release of a bound key matches whatever modifiers are held. An axis event
  // matches on a bound axis in either direction and says whether it presses.
  std::optional<ActionEventMatch> match_event(const InputEvent& event,
                                              std::string_view action) const;
  bool event_matches(const InputEvent& event, std::string_view action) const {
    return match_event(event, action).has_value();
  }
  // The event presses the action now: a press (not a repeat) of one of its bindings. Every axis
  // event beyond the dead zone presses; edges of axes come from the map's "just pressed".
  bool event_presses(const InputEvent& event, std::string_view action) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Eq {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
  };

  // What an action showed before the last event that touched it, to undo a consumed press.
  struct Shown {
    bool pressed = false;
    double strength = 0.0;
    bool physics_pressed = false, physics_released = false;
    bool frame_pressed = false, frame_released = false;
  };

  struct Action {
    std::string name;
    double deadzone = kDefaultDeadzone;
    DeadZoneShape shape = DeadZoneShape::PerAxis;
    std::vector<Binding> bindings;
    std::vector<double> held;    // strength per binding, 0 = not held
    std::vector<bool> consumed;  // per binding: taken by a menu, waits for its release
    double code = 0.0;           // strength pressed from code
    bool pressed = false;
    double strength = 0.0;
    bool physics_pressed = false;
    bool physics_released = false;
    bool frame_pressed = false;
    bool frame_released = false;
    Shown before_last;
    uint64_t last_event = 0;  // the feed that touched it last
  };

  Action* find(std::string_view action);
  const Action* find(std::string_view action) const;
  void report_unknown(std::string_view action) const;
  static void update(Action& a);
  static double stick_strength(const Action& a, const JoyAxisBinding& b, double own, double other);
  std::optional<ActionEventMatch> match(const Action& a, const Binding& b,
                                        const InputEvent& event) const;
  double axis_value(int slot, JoyAxis axis) const;
  void set_axis(const JoypadAxisEvent& e);

  std::vector<Action> actions_;
  // The last value of every axis, per joypad slot: a radial dead zone needs both of a stick's.
  std::vector<std::array<double, size_t(JoyAxis::Count)>> axes_;
  uint64_t events_fed_ = 0;
  std::unordered_map<std::string, size_t, Hash, Eq> index_;
  mutable std::unordered_set<std::string, Hash, Eq> reported_;
};

}  // namespace eng
