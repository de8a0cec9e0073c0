#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"

namespace eng::ui {

namespace {

// One focus and one hovered control for the whole game: there is one mouse and one set of menu
// keys, also in split screen.
struct UiState {
  Control* focus = nullptr;
  LifeWatch focus_watch;
  Control* hovered = nullptr;
  LifeWatch hovered_watch;
  Vec2 hover_pos;  // where the hovered control last saw the mouse
  bool pointer_leads = false;
  std::optional<Vec2> mouse_at;  // where the mouse was last reported
  // A stick pushed past the menu dead zone moves the focus once, not on every axis event that
  // follows in the same frame: the frame (plus one) of the last move per direction.
  uint64_t axis_move_frame[4] = {0, 0, 0, 0};
};

UiState& state() {
  static UiState s;
  return s;
}

Control* alive(Control* c, const LifeWatch& w) {
  return c && !w.expired() ? c : nullptr;
}

constexpr const char* kNavActions[4] = {"ui_up", "ui_down", "ui_left", "ui_right"};

Vec2 direction(Side side) {
  switch (side) {
    case Side::Top:
      return {0, -1};
    case Side::Bottom:
      return {0, 1};
    case Side::Left:
      return {-1, 0};
    case Side::Right:
      return {1, 0};
  }
  return {};
}

// How far `to` lies from `from` going towards `side`; nothing when it is not that way at all.
// The gap across the direction counts double, so the control straight ahead beats a nearer one
// off to the side.
std::optional<double> nav_score(const Rect2& from, const Rect2& to, Side side) {
  const Vec2 d = direction(side);
  const Vec2 delta = to.center() - from.center();
  const double along = delta.x * d.x + delta.y * d.y;
  if (along <= 0.5) return std::nullopt;
  const bool vertical = side == Side::Top || side == Side::Bottom;
  double edge_gap;
  if (side == Side::Bottom)
    edge_gap = to.position.y - from.end().y;
  else if (side == Side::Top)
    edge_gap = from.position.y - to.end().y;
  else if (side == Side::Right)
    edge_gap = to.position.x - from.end().x;
  else
    edge_gap = from.position.x - to.end().x;
  const double a0 = vertical ? from.position.x : from.position.y;
  const double a1 = vertical ? from.end().x : from.end().y;
  const double b0 = vertical ? to.position.x : to.position.y;
  const double b1 = vertical ? to.end().x : to.end().y;
  const double cross_gap = std::max(0.0, std::max(a0, b0) - std::min(a1, b1));
  return std::max(0.0, edge_gap) + 2.0 * cross_gap + 0.001 * delta.length();
}

}  // namespace

void reset_ui_state() {
  state() = UiState{};
}

void note_input_device(const InputEvent& event) {
  // A stick this far off centre is a push, not the drift of a pad lying on the desk.
  constexpr double kStickPush = 0.5;
  UiState& s = state();
  if (const auto* m = std::get_if<MouseMotionEvent>(&event)) {
    if (s.mouse_at && *s.mouse_at != m->position) s.pointer_leads = true;
    s.mouse_at = m->position;
  } else if (const auto* b = std::get_if<MouseButtonEvent>(&event)) {
    if (b->pressed) s.pointer_leads = true;
  } else if (std::holds_alternative<TouchEvent>(event) ||
             std::holds_alternative<TouchDragEvent>(event)) {
    s.pointer_leads = true;
  } else if (const auto* k = std::get_if<KeyEvent>(&event)) {
    if (k->pressed) s.pointer_leads = false;
  } else if (const auto* j = std::get_if<JoypadButtonEvent>(&event)) {
    if (j->pressed) s.pointer_leads = false;
  } else if (const auto* a = std::get_if<JoypadAxisEvent>(&event)) {
    if (std::abs(a->value) >= kStickPush) s.pointer_leads = false;
  }
}

bool pointer_leads() {
  return state().pointer_leads;
}

std::optional<PointerEvent> pointer_event(const InputEvent& event) {
  using K = PointerEvent::Kind;
  if (const auto* m = std::get_if<MouseButtonEvent>(&event)) {
    if (m->button != MouseButton::Left) return std::nullopt;
    return PointerEvent{m->pressed ? K::Press : K::Release, kMousePointer, m->position, false};
  }
  if (const auto* m = std::get_if<MouseMotionEvent>(&event))
    return PointerEvent{K::Move, kMousePointer, m->position, false};
  if (const auto* t = std::get_if<TouchEvent>(&event))
    return PointerEvent{t->pressed ? K::Press : K::Release, t->finger, t->position, false};
  if (const auto* t = std::get_if<TouchDragEvent>(&event))
    return PointerEvent{K::Move, t->finger, t->position, false};
  return std::nullopt;
}

Control::~Control() {
  UiState& s = state();
  if (s.focus == this) s.focus = nullptr;
  if (s.hovered == this) s.hovered = nullptr;
}

Transform2 Control::get_transform() const {
  Transform2 t;
  t.origin = position;
  return t;
}

Rect2 Control::global_rect() const {
  const Transform2 t = get_global_transform();
  Vec2 origin = t.origin;
  for (const Node* n = parent(); n; n = n->parent()) {
    if (const auto* layer = dynamic_cast<const CanvasLayer*>(n)) {
      origin += layer->offset;
      break;
    }
  }
  return {origin, {size.x * t.x.length(), size.y * t.y.length()}};
}

// --- focus ------------------------------------------------------------------------------------

Control* Control::focus_owner() {
  UiState& s = state();
  Control* c = alive(s.focus, s.focus_watch);
  return c && c->is_inside_tree() ? c : nullptr;
}

bool Control::has_focus() const {
  return focus_owner() == this;
}

void Control::grab_focus() {
  if (!is_inside_tree() || has_focus()) return;
  UiState& s = state();
  Control* old = focus_owner();
  s.focus = this;
  s.focus_watch = watch();
  LifeWatch self = watch();
  if (old) old->focus_exited.emit();
  if (!self.expired() && has_focus()) focus_entered.emit();
}

void Control::release_focus() {
  if (!has_focus()) return;
  state().focus = nullptr;
  focus_exited.emit();
}

void Control::set_focus_neighbour(Side side, Control* neighbour) {
  neighbours_[int(side)] = {neighbour, neighbour ? neighbour->watch() : LifeWatch()};
}

Control* Control::focus_neighbour(Side side) const {
  const Neighbour& n = neighbours_[int(side)];
  return alive(n.node, n.watch);
}

bool Control::can_take_navigation_focus() const {
  return is_inside_tree() && !is_queued_for_deletion() && can_process() && is_visible_in_tree() &&
         focus_mode == FocusMode::All && !is_disabled();
}

const Control* Control::open_modal() const {
  if (!tree()) return nullptr;
  const Control* top = nullptr;
  for_each_in_tree(tree()->root(), [&](Node* n) {
    const auto* c = dynamic_cast<const Control*>(n);
    if (c && c->modal && c->is_visible_in_tree() && c->can_process() &&
        !c->is_queued_for_deletion())
      top = c;  // later in tree order draws and hears input first
  });
  return top;
}

Control* Control::find_focus_neighbour(Side side) const {
  const Control* scope = open_modal();
  auto inside_scope = [scope](const Control* c) {
    return !scope || c == scope || scope->is_ancestor_of(c);
  };
  if (Control* n = focus_neighbour(side))
    return n->can_take_navigation_focus() && inside_scope(n) ? n : nullptr;
  if (!tree()) return nullptr;
  const Rect2 from = global_rect();
  Control* best = nullptr;
  double best_score = std::numeric_limits<double>::infinity();
  for_each_in_tree(tree()->root(), [&](Node* n) {
    auto* c = dynamic_cast<Control*>(n);
    if (!c || c == this || !c->can_take_navigation_focus() || !inside_scope(c)) return;
    const auto score = nav_score(from, c->global_rect(), side);
    if (score && *score < best_score) {  // ties keep the earlier control in tree order
      best_score = *score;
      best = c;
    }
  });
  return best;
}

bool move_focus(Side side) {
  Control* from = Control::focus_owner();
  if (!from) return false;
  Control* to = from->find_focus_neighbour(side);
  if (!to) return false;
  to->grab_focus();
  return true;
}

bool Control::navigate(const InputEvent& event) {
  const InputMap& map = tree()->input();
  const bool is_axis = std::holds_alternative<JoypadAxisEvent>(event);
  for (int i = 0; i < 4; ++i) {
    const auto m = map.match_event(event, kNavActions[i]);
    if (!m) continue;
    if (!m->pressed) continue;  // a release; repeats of a held key do scroll through a menu
    if (is_axis) {
      // Only the push past the dead zone moves, as the map's edge of the action tells.
      if (!map.is_action_just_pressed(kNavActions[i])) continue;
      uint64_t& stamp = state().axis_move_frame[i];
      if (stamp == tree()->frames_drawn() + 1) continue;
      stamp = tree()->frames_drawn() + 1;
    }
    if (move_focus(Side(i))) return true;
  }
  return false;
}

// --- pointer ----------------------------------------------------------------------------------

bool Control::is_hovered() const {
  UiState& s = state();
  return alive(s.hovered, s.hovered_watch) == this;
}

// The mouse hovers one control: the first in input order (the topmost) that it is over. Motion
// is never marked handled, so every control hears it; a control under the hovered one sees
// that the hovered one has already confirmed this position and leaves it the hover.
void Control::update_hover(const PointerEvent& p) {
  UiState& s = state();
  Control* current = alive(s.hovered, s.hovered_watch);
  const bool inside = mouse_filter != MouseFilter::Ignore && p.inside;
  if (!inside) {
    if (current == this) {
      s.hovered = nullptr;
      mouse_exited.emit();
    }
    return;
  }
  if (current == this) {
    s.hover_pos = p.position;
    return;
  }
  if (current && current->is_inside_tree() && current->is_visible_in_tree() &&
      s.hover_pos == p.position && current->global_rect().has_point(p.position))
    return;
  // A passing parent does not take the hover from a child that is still under the mouse.
  if (mouse_filter == MouseFilter::Pass && current && is_ancestor_of(current) &&
      current->global_rect().has_point(p.position))
    return;
  s.hovered = this;
  s.hovered_watch = watch();
  s.hover_pos = p.position;
  LifeWatch self = watch();
  if (current) current->mouse_exited.emit();
  if (!self.expired()) mouse_entered.emit();
}

void Control::_input(const InputEvent& event) {
  if (!tree()) return;
  if (!is_visible_in_tree()) {
    if (is_hovered()) {
      state().hovered = nullptr;
      mouse_exited.emit();
    }
    return;
  }
  if (auto p = pointer_event(event)) {
    p->inside = global_rect().has_point(p->position);
    if (p->kind == PointerEvent::Kind::Move && p->pointer == kMousePointer) update_hover(*p);
    if (mouse_filter == MouseFilter::Ignore) return;
    if (modal && p->kind == PointerEvent::Kind::Press && !p->inside) {
      tree()->set_input_as_handled();  // nothing behind an open dialog takes a press
      return;
    }
    const bool press_here = p->kind == PointerEvent::Kind::Press && p->inside;
    if (press_here && focus_mode != FocusMode::None && !is_disabled()) grab_focus();
    if (p->kind == PointerEvent::Kind::Press && !p->inside) return;
    LifeWatch self = watch();
    const bool used = _pointer_event(*p);
    if (self.expired() || !tree()) return;
    if (used || (press_here && mouse_filter == MouseFilter::Stop)) tree()->set_input_as_handled();
    return;
  }
  if (!has_focus()) return;
  LifeWatch self = watch();
  if (_focused_input(event)) {
    if (!self.expired() && tree()) tree()->set_input_as_handled();
    return;
  }
  if (self.expired() || !tree()) return;
  if (navigate(event)) tree()->set_input_as_handled();
}

void Control::_exit_tree() {
  UiState& s = state();
  if (s.focus == this) s.focus = nullptr;
  if (s.hovered == this) s.hovered = nullptr;
}

}  // namespace eng::ui
