/*
 * Turns raw input events into the state of named actions. `feed` stores axis values, works out
 * what the event means for each binding and writes that strength into the action's `held` list;
 * `update` then merges the list with the strength from code and latches the edges. Queries only
 * read that result, and the two `end_` calls clear their own set of latches. `consume` takes back
 * a press and has to follow the `feed` of the same event, because it relies on the snapshot and
 * event number left there. `match_event` stands apart: it judges an event against the bindings
 * without changing any action.
 */
#include "engine/input/input_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

// The modifier bit a modifier key sets by itself, so that a binding of Left Alt is not refused
// for "Alt held".
uint8_t own_mod(Key key) {
  switch (key) {
    case Key::LeftShift:
    case Key::RightShift:
      return kModShift;
    case Key::LeftCtrl:
    case Key::RightCtrl:
      return kModCtrl;
    case Key::LeftAlt:
    case Key::RightAlt:
      return kModAlt;
    case Key::LeftMeta:
    case Key::RightMeta:
      return kModMeta;
    default:
      return kModNone;
  }
}

// Modifiers that make a key press fail a binding which does not ask for them. Shift and Ctrl are
// left out, so they never block a plain binding.
constexpr uint8_t kChordMods = kModAlt | kModMeta;

bool slot_ok(int bound, int slot) {
  return bound == kAnySlot || bound == slot;
}

double clamp_deadzone(double dz) {
  // Tested first because std::clamp would let a NaN through, and no comparison with a NaN dead
  // zone is ever true.
  if (!std::isfinite(dz)) return InputMap::kDefaultDeadzone;
  // The upper limit stays below 1 so that a fully pushed axis can still pass the dead zone.
  return std::clamp(dz, 0.0, 0.99);
}

double finite_or_zero(double v) {
  return std::isfinite(v) ? v : 0.0;
}

// The other axis of the same stick; the triggers stand alone.
std::optional<JoyAxis> partner(JoyAxis axis) {
  switch (axis) {
    case JoyAxis::LeftX:
      return JoyAxis::LeftY;
    case JoyAxis::LeftY:
      return JoyAxis::LeftX;
    case JoyAxis::RightX:
      return JoyAxis::RightY;
    case JoyAxis::RightY:
      return JoyAxis::RightX;
    default:
      return std::nullopt;
  }
}

bool same_stick(JoyAxis a, JoyAxis b) {
  // The equality covers the triggers, which have no partner.
  return a == b || partner(a) == b;
}

bool is_press(const InputEvent& event) {
  if (const auto* k = std::get_if<KeyEvent>(&event)) return k->pressed && !k->repeat;
  if (const auto* b = std::get_if<JoypadButtonEvent>(&event)) return b->pressed;
  if (const auto* m = std::get_if<MouseButtonEvent>(&event)) return m->pressed;
  // An axis event counts as a possible press whatever its value; `consume` then looks at `held` to
  // see whether it really pressed something.
  return std::holds_alternative<JoypadAxisEvent>(event);
}

}  // namespace

// `own` is the bound axis, `other` the second axis of its stick.
double InputMap::stick_strength(const Action& a, const JoyAxisBinding& b, double own,
                                double other) {
  // Flips the axis so that the bound direction is positive: -0.6 bound with direction -1 becomes
  // 0.6, and a push the other way ends at 0 below.
  const double v = own * (b.direction < 0 ? -1.0 : 1.0);
  if (v <= 0.0) return 0.0;
  // With own 0.3, other 0.6 and a dead zone of 0.5, Radial measures about 0.67 and gives 0.3,
  // while PerAxis measures 0.3 and gives 0. The value is not rescaled past the dead zone, so
  // strength jumps from 0 to just over 0.5 on a single axis.
  const double reach = a.shape == DeadZoneShape::Radial ? std::hypot(own, other) : v;
  return reach > a.deadzone ? std::min(v, 1.0) : 0.0;
}

double InputMap::axis_value(int slot, JoyAxis axis) const {
  // A slot that has sent no axis event yet reads as a centred stick.
  if (slot < 0 || size_t(slot) >= axes_.size()) return 0.0;
  return axes_[size_t(slot)][size_t(axis)];
}

void InputMap::set_axis(const JoypadAxisEvent& e) {
  if (e.slot < 0 || e.axis >= JoyAxis::Count) return;
  // Slots skipped on the way are filled with zeros, so they read as centred too.
  if (size_t(e.slot) >= axes_.size()) axes_.resize(size_t(e.slot) + 1, {});
  axes_[size_t(e.slot)][size_t(e.axis)] = finite_or_zero(e.value);
}

// Returns nullopt when the event does not concern the binding, and a match with `pressed` false
// when it does but lets go. `feed` depends on the difference: the first leaves `held` alone, the
// second sets it to 0.
std::optional<ActionEventMatch> InputMap::match(const Action& a, const Binding& b,
                                                const InputEvent& event) const {
  if (const auto* k = std::get_if<KeyEvent>(&event)) {
    const auto* kb = std::get_if<KeyBinding>(&b);
    if (!kb || kb->key != k->key || k->key == Key::Unknown) return std::nullopt;
    // Comes before the modifier tests so that letting go of Alt first and Enter second still
    // releases an Alt+Enter binding.
    if (!k->pressed) return ActionEventMatch{};
    const uint8_t held = k->mods & ~own_mod(k->key);
    if ((held & kb->mods) != kb->mods) return std::nullopt;
    // Extra Shift or Ctrl is accepted: for Alt+Enter with Shift also down, held is 5 and the
    // required bits 4, and 5 & 12 & ~4 is 0, so the press matches. Plain Enter fails here, as 5 &
    // 12 leaves 4.
    if ((held & kChordMods & ~kb->mods) != 0) return std::nullopt;
    return ActionEventMatch{true, 1.0, k->repeat};
  }
  if (const auto* jb = std::get_if<JoypadButtonEvent>(&event)) {
    const auto* bb = std::get_if<JoyButtonBinding>(&b);
    if (!bb || bb->button != jb->button || !slot_ok(bb->slot, jb->slot)) return std::nullopt;
    return ActionEventMatch{jb->pressed, jb->pressed ? 1.0 : 0.0, false};
  }
  if (const auto* ja = std::get_if<JoypadAxisEvent>(&event)) {
    const auto* ab = std::get_if<JoyAxisBinding>(&b);
    if (!ab || ab->axis != ja->axis || !slot_ok(ab->slot, ja->slot)) return std::nullopt;
    const auto other = partner(ab->axis);
    // The moved axis is taken from the event and only its partner from the stored values, so the
    // answer follows the event itself even if it has not been fed.
    const double s = stick_strength(a, *ab, finite_or_zero(ja->value),
                                    other ? axis_value(ja->slot, *other) : 0.0);
    if (s > 0.0) return ActionEventMatch{true, s, false};
    return ActionEventMatch{};
  }
  if (const auto* mb = std::get_if<MouseButtonEvent>(&event)) {
    const auto* bb = std::get_if<MouseButtonBinding>(&b);
    if (!bb || bb->button != mb->button) return std::nullopt;
    return ActionEventMatch{mb->pressed, mb->pressed ? 1.0 : 0.0, false};
  }
  return std::nullopt;
}

InputMap::Action* InputMap::find(std::string_view action) {
  const auto it = index_.find(action);
  if (it == index_.end()) {
    report_unknown(action);
    return nullptr;
  }
  // The pointer is good only until an action is added or erased, as either may move the elements
  // of `actions_`.
  return &actions_[it->second];
}

const InputMap::Action* InputMap::find(std::string_view action) const {
  const auto it = index_.find(action);
  if (it == index_.end()) {
    report_unknown(action);
    return nullptr;
  }
  return &actions_[it->second];
}

void InputMap::report_unknown(std::string_view action) const {
  // Names stay in the set for the life of the map, even through `clear`, so a query repeated in
  // every frame prints one line in total.
  if (reported_.find(action) != reported_.end()) return;
  reported_.emplace(action);
  std::fprintf(stderr, "input: unknown action \"%.*s\"\n", int(action.size()), action.data());
}

// Latches are only ever set here, on a change between held and not held. A second key going down
// while the first holds the action changes no latch, and letting go of one of the two is no
// release.
void InputMap::update(Action& a) {
  double s = a.code;
  for (double h : a.held)
    s = std::max(s, h);
  const bool now = s > 0.0;
  if (now && !a.pressed) a.physics_pressed = a.frame_pressed = true;
  if (!now && a.pressed) a.physics_released = a.frame_released = true;
  a.pressed = now;
  a.strength = s;
}

void InputMap::add_action(std::string_view action, double deadzone, DeadZoneShape shape) {
  const auto it = index_.find(action);
  // An existing action keeps its bindings, its held state and its latches.
  if (it != index_.end()) {
    actions_[it->second].deadzone = clamp_deadzone(deadzone);
    actions_[it->second].shape = shape;
    return;
  }
  Action a;
  a.name = std::string(action);
  a.deadzone = clamp_deadzone(deadzone);
  a.shape = shape;
  index_.emplace(a.name, actions_.size());
  actions_.push_back(std::move(a));
}

void InputMap::erase_action(std::string_view action) {
  const auto it = index_.find(action);
  if (it == index_.end()) return;
  actions_.erase(actions_.begin() + std::ptrdiff_t(it->second));
  // Every action behind the erased one moved down by one, so the stored indices are rebuilt as a
  // whole.
  index_.clear();
  for (size_t i = 0; i < actions_.size(); ++i)
    index_.emplace(actions_[i].name, i);
}

bool InputMap::has_action(std::string_view action) const {
  return index_.find(action) != index_.end();
}

std::vector<std::string> InputMap::actions() const {
  std::vector<std::string> names;
  names.reserve(actions_.size());
  for (const auto& a : actions_)
    names.push_back(a.name);
  return names;
}

void InputMap::clear() {
  actions_.clear();
  index_.clear();
}

void InputMap::set_deadzone(std::string_view action, double deadzone) {
  if (Action* a = find(action)) a->deadzone = clamp_deadzone(deadzone);
}

double InputMap::deadzone(std::string_view action) const {
  const Action* a = find(action);
  return a ? a->deadzone : kDefaultDeadzone;
}

void InputMap::add_binding(std::string_view action, const Binding& binding) {
  Action* a = find(action);
  if (!a) return;
  if (std::find(a->bindings.begin(), a->bindings.end(), binding) != a->bindings.end()) return;
  a->bindings.push_back(binding);
  // `bindings`, `held` and `consumed` share one index, so whatever adds or removes a binding must
  // change all three together.
  a->held.push_back(0.0);
  a->consumed.push_back(false);
}

void InputMap::erase_binding(std::string_view action, const Binding& binding) {
  Action* a = find(action);
  if (!a) return;
  const auto it = std::find(a->bindings.begin(), a->bindings.end(), binding);
  if (it == a->bindings.end()) return;
  const auto i = it - a->bindings.begin();
  a->bindings.erase(it);
  a->held.erase(a->held.begin() + i);
  a->consumed.erase(a->consumed.begin() + i);
  // If the erased binding was the last one holding the action, this releases it and latches the
  // release.
  update(*a);
}

void InputMap::set_bindings(std::string_view action, const std::vector<Binding>& bindings) {
  Action* a = find(action);
  if (!a) return;
  std::vector<Binding> next;
  std::vector<double> held;
  std::vector<bool> consumed;
  for (const auto& b : bindings) {
    if (std::find(next.begin(), next.end(), b) != next.end()) continue;
    // A binding that stays keeps holding the action (or keeps waiting for its release).
    const auto old = std::find(a->bindings.begin(), a->bindings.end(), b);
    const bool kept = old != a->bindings.end();
    const size_t i = kept ? size_t(old - a->bindings.begin()) : 0;
    held.push_back(kept ? a->held[i] : 0.0);
    consumed.push_back(kept && a->consumed[i]);
    next.push_back(b);
  }
  a->bindings = std::move(next);
  a->held = std::move(held);
  a->consumed = std::move(consumed);
  // Runs once, after the whole swap, so an action held by a binding that stays sees no release and
  // new press in between.
  update(*a);
}

bool InputMap::has_binding(std::string_view action, const Binding& binding) const {
  const Action* a = find(action);
  return a && std::find(a->bindings.begin(), a->bindings.end(), binding) != a->bindings.end();
}

std::vector<Binding> InputMap::bindings(std::string_view action) const {
  const Action* a = find(action);
  return a ? a->bindings : std::vector<Binding>{};
}

void InputMap::feed(const InputEvent& event) {
  ++events_fed_;
  const auto* axis = std::get_if<JoypadAxisEvent>(&event);
  // Stored before the loop, because the strengths below read both axes of the stick from `axes_`.
  if (axis) set_axis(*axis);
  for (auto& a : actions_) {
    // Taken before any binding changes, so that `consume` can put the action back.
    const Shown before{a.pressed,          a.strength,      a.physics_pressed,
                       a.physics_released, a.frame_pressed, a.frame_released};
    bool touched = false;
    for (size_t i = 0; i < a.bindings.size(); ++i) {
      double strength = 0.0;
      if (axis) {
        // Either axis of a stick moves every binding on it: the dead zone may be radial.
        const auto* ab = std::get_if<JoyAxisBinding>(&a.bindings[i]);
        if (!ab || !slot_ok(ab->slot, axis->slot) || !same_stick(ab->axis, axis->axis)) continue;
        const auto other = partner(ab->axis);
        strength = stick_strength(a, *ab, axis_value(axis->slot, ab->axis),
                                  other ? axis_value(axis->slot, *other) : 0.0);
      } else {
        const auto m = match(a, a.bindings[i], event);
        // Repeats are skipped entirely, so a key still down after `release_all` does not press its
        // actions again until it is really pressed anew.
        if (!m || m->repeat) continue;
        strength = m->strength;
      }
      // A consumed binding holds nothing until it is let go.
      if (a.consumed[i]) {
        // Still pushed: the binding keeps waiting. Once its strength is 0 the mark is cleared, and
        // the next press counts as usual.
        if (strength > 0.0) continue;
        a.consumed[i] = false;
      }
      a.held[i] = strength;
      touched = true;
    }
    if (touched) {
      a.before_last = before;
      // Lets `consume` tell whether the snapshot belongs to the latest event or to an older one.
      a.last_event = events_fed_;
      update(a);
    }
  }
}

void InputMap::consume(const InputEvent& event) {
  if (!is_press(event)) return;
  const auto* axis = std::get_if<JoypadAxisEvent>(&event);
  for (auto& a : actions_) {
    bool hit = false;
    for (size_t i = 0; i < a.bindings.size(); ++i) {
      bool pressed_by_it = false;
      if (axis) {
        const auto* ab = std::get_if<JoyAxisBinding>(&a.bindings[i]);
        // For an axis, `held` was already worked out by `feed`, so a stick inside the dead zone
        // marks nothing as consumed.
        pressed_by_it = ab && a.held[i] > 0.0 && slot_ok(ab->slot, axis->slot) &&
                        same_stick(ab->axis, axis->axis);
      } else {
        const auto m = match(a, a.bindings[i], event);
        pressed_by_it = m && m->pressed && !m->repeat;
      }
      if (!pressed_by_it) continue;
      a.held[i] = 0.0;
      a.consumed[i] = true;
      hit = true;
    }
    if (!hit) continue;
    // The same maximum as in `update`, worked out here first because calling `update` would latch
    // a release for a press that is about to be undone.
    double s = a.code;
    for (double h : a.held)
      s = std::max(s, h);
    // Undoing is right only if nothing else holds the action, the latest event touched it and it
    // was up before. An action that code holds at 0.4 takes the other path and simply falls back
    // to strength 0.4.
    const bool undo = s <= 0.0 && a.last_event == events_fed_ && !a.before_last.pressed;
    if (!undo) {
      update(a);
      continue;
    }
    // The press never happened: back to what the action showed before it.
    a.pressed = false;
    a.strength = 0.0;
    // Latches return to their earlier values instead of false, so a genuine tap earlier in the
    // same frame is still reported.
    a.physics_pressed = a.before_last.physics_pressed;
    a.physics_released = a.before_last.physics_released;
    a.frame_pressed = a.before_last.frame_pressed;
    a.frame_released = a.before_last.frame_released;
  }
}

void InputMap::action_press(std::string_view action, double strength) {
  Action* a = find(action);
  if (!a) return;
  // A strength that is not finite counts as 0 and so releases, like a negative one.
  a->code = std::isfinite(strength) ? std::clamp(strength, 0.0, 1.0) : 0.0;
  update(*a);
}

void InputMap::action_release(std::string_view action) {
  Action* a = find(action);
  if (!a) return;
  a->code = 0.0;
  update(*a);
}

void InputMap::release_all() {
  for (auto& axes : axes_)
    axes.fill(0.0);
  for (auto& a : actions_) {
    a.code = 0.0;
    std::fill(a.held.begin(), a.held.end(), 0.0);
    // Marks are dropped as well, since a release that never arrives could not clear them and the
    // binding would stay dead for its next press.
    std::fill(a.consumed.begin(), a.consumed.end(), false);
    // Actions that were held latch a release here. A press latched earlier stays until its `end_`
    // call.
    update(a);
  }
}

bool InputMap::is_action_pressed(std::string_view action) const {
  const Action* a = find(action);
  return a && a->pressed;
}

double InputMap::get_action_strength(std::string_view action) const {
  const Action* a = find(action);
  return a ? a->strength : 0.0;
}

bool InputMap::is_action_just_pressed_physics(std::string_view action) const {
  const Action* a = find(action);
  return a && a->physics_pressed;
}

bool InputMap::is_action_just_released_physics(std::string_view action) const {
  const Action* a = find(action);
  return a && a->physics_released;
}

bool InputMap::is_action_just_pressed(std::string_view action) const {
  const Action* a = find(action);
  return a && a->frame_pressed;
}

bool InputMap::is_action_just_released(std::string_view action) const {
  const Action* a = find(action);
  return a && a->frame_released;
}

double InputMap::get_axis(std::string_view negative, std::string_view positive) const {
  // Opposite inputs cancel: 0.8 against 0.3 gives 0.5, and two held keys give 0.
  return get_action_strength(positive) - get_action_strength(negative);
}

Vec2 InputMap::get_vector(std::string_view left, std::string_view right, std::string_view up,
                          std::string_view down) const {
  // Down is positive, as on the screen. Right and down keys together give (1, 1), which is about
  // 1.41 long, so a caller that needs unit length must limit it.
  return {get_axis(left, right), get_axis(up, down)};
}

void InputMap::end_physics_step() {
  // Frame latches are left alone: when a frame runs three steps, only the first sees the physics
  // press, while `is_action_just_pressed` reports it until `end_frame`.
  for (auto& a : actions_)
    a.physics_pressed = a.physics_released = false;
}

void InputMap::end_frame() {
  for (auto& a : actions_)
    a.frame_pressed = a.frame_released = false;
}

std::optional<ActionEventMatch> InputMap::match_event(const InputEvent& event,
                                                      std::string_view action) const {
  const Action* a = find(action);
  if (!a) return std::nullopt;
  std::optional<ActionEventMatch> best;
  for (const auto& b : a->bindings) {
    const auto m = match(*a, b, event);
    // The strongest match wins and a tie keeps the earlier binding. A match that lets go has
    // strength 0, so it is returned only if no binding is pressed by the event. Consumed marks
    // play no part here.
    if (m && (!best || m->strength > best->strength)) best = m;
  }
  return best;
}

bool InputMap::event_presses(const InputEvent& event, std::string_view action) const {
  const auto m = match_event(event, action);
  return m && m->pressed && !m->repeat;
}

}  // namespace eng
