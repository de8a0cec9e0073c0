#include "engine/anim/state_machine.h"

#include <cmath>
#include <cstdio>

#include <fmt/core.h>

namespace eng {

namespace {

constexpr std::string_view kParamPrefix = "parameters/";
constexpr std::string_view kBlendSuffix = "/blend_position";

// "parameters/Walk/blend_position" → "Walk"; empty when the name has another shape.
std::string_view state_of_parameter(std::string_view name) {
  if (!name.starts_with(kParamPrefix) || !name.ends_with(kBlendSuffix)) return {};
  if (name.size() <= kParamPrefix.size() + kBlendSuffix.size()) return {};
  return name.substr(kParamPrefix.size(), name.size() - kParamPrefix.size() - kBlendSuffix.size());
}

// Two directions that differ by less than this are equally near (a keyboard diagonal lies
// exactly between two blend points, up to rounding).
constexpr double kAngleTie = 1e-9;

}  // namespace

AnimationStateMachine::State* AnimationStateMachine::find(std::string_view name) {
  for (State& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimationStateMachine::State* AnimationStateMachine::find(std::string_view name) const {
  for (const State& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

void AnimationStateMachine::add_state(std::string name, std::string animation) {
  State s;
  s.name = std::move(name);
  s.animation = std::move(animation);
  if (State* old = find(s.name))
    *old = std::move(s);
  else
    states_.push_back(std::move(s));
}

void AnimationStateMachine::add_blend_space(std::string name) {
  State s;
  s.name = std::move(name);
  s.blend_space = true;
  if (State* old = find(s.name))
    *old = std::move(s);
  else
    states_.push_back(std::move(s));
}

bool AnimationStateMachine::add_blend_point(std::string_view state, Vec2 position,
                                            std::string animation) {
  State* s = find(state);
  if (!s || !s->blend_space) return false;
  s->points.push_back({position, std::move(animation)});
  s->choice = choose(*s, s->blend_position);
  return true;
}

namespace {

// The angle between a blend point and the blend vector, made only when a comparison needs it.
// Most comparisons are settled by the cosines: the angle falls at least as fast as the cosine
// rises (|d acos / d cos| >= 1), so cosines further apart than a margin order the angles the
// same way, and by more than the tie when they differ by more than it; the margin covers the
// rounding of both the cosine and the angle many times over. Only a near tie makes the angle.
struct Direction {
  Vec2 p;
  double cosine;
  double angle = -1.0;
  double exact(Vec2 v) {
    if (angle < 0.0) angle = std::abs(std::atan2(p.cross(v), p.dot(v)));
    return angle;
  }
};
constexpr double kCosineMargin = 1e-12;

// angle(a) < angle(b) - tie
bool clearly_nearer(Direction& a, Direction& b, Vec2 v) {
  if (a.cosine > b.cosine + kAngleTie + kCosineMargin) return true;
  if (a.cosine < b.cosine - kCosineMargin) return false;
  return a.exact(v) < b.exact(v) - kAngleTie;
}

// angle(a) <= angle(b) + tie
bool about_as_near(Direction& a, Direction& b, Vec2 v) {
  if (a.cosine > b.cosine + kCosineMargin) return true;
  if (a.cosine < b.cosine - kAngleTie - kCosineMargin) return false;
  return a.exact(v) <= b.exact(v) + kAngleTie;
}

}  // namespace

// The nearest point by angle, the first of equally near ones; the current choice stays while
// it is as near as the best.
int AnimationStateMachine::choose(const State& s, Vec2 v) {
  if (s.points.empty()) return -1;
  if (!(v.length_squared() > 0.0) || !std::isfinite(v.x) || !std::isfinite(v.y))
    return s.choice >= 0 ? s.choice : 0;
  const double v_len = v.length();
  int best = -1, current = -1;
  Direction best_dir{}, current_dir{};
  for (size_t i = 0; i < s.points.size(); ++i) {
    const Vec2 p = s.points[i].position;
    if (p.length_squared() == 0.0) continue;  // a point at the centre has no direction
    Direction d{p, p.dot(v) / (p.length() * v_len)};
    if (!std::isfinite(d.cosine)) return choose_by_angles(s, v);  // lengths beyond squaring
    if (int(i) == s.choice) {
      current = int(i);
      current_dir = d;
    }
    if (best < 0 || clearly_nearer(d, best_dir, v)) {
      best = int(i);
      best_dir = d;
    }
  }
  if (best < 0) return s.choice >= 0 ? s.choice : 0;
  if (current >= 0 && (current == best || about_as_near(current_dir, best_dir, v))) return s.choice;
  return best;
}

// choose() with every angle made.
int AnimationStateMachine::choose_by_angles(const State& s, Vec2 v) {
  int best = -1;
  double best_angle = 0.0;
  double current_angle = -1.0;
  for (size_t i = 0; i < s.points.size(); ++i) {
    const Vec2 p = s.points[i].position;
    if (p.length_squared() == 0.0) continue;
    const double angle = std::abs(std::atan2(p.cross(v), p.dot(v)));
    if (int(i) == s.choice) current_angle = angle;
    if (best < 0 || angle < best_angle - kAngleTie) {
      best = int(i);
      best_angle = angle;
    }
  }
  if (best < 0) return s.choice >= 0 ? s.choice : 0;
  if (current_angle >= 0.0 && current_angle <= best_angle + kAngleTie) return s.choice;
  return best;
}

bool AnimationStateMachine::set_blend_position(std::string_view state, Vec2 v) {
  State* s = find(state);
  if (!s || !s->blend_space) return false;
  s->blend_position = v;
  const int choice = choose(*s, v);
  if (choice == s->choice) return true;
  s->choice = choice;
  // The state on show switches direction: the new direction's animation starts from its
  // beginning, so its keys (a wheel-wobble sound, an effect) fire again from the start.
  if (s->name == current_) restart(*s);
  return true;
}

std::optional<Vec2> AnimationStateMachine::blend_position(std::string_view state) const {
  const State* s = find(state);
  if (!s || !s->blend_space) return std::nullopt;
  return s->blend_position;
}

bool AnimationStateMachine::set_parameter(std::string_view name, Vec2 v) {
  const std::string_view state = state_of_parameter(name);
  return !state.empty() && set_blend_position(state, v);
}

std::optional<Vec2> AnimationStateMachine::get_parameter(std::string_view name) const {
  const std::string_view state = state_of_parameter(name);
  if (state.empty()) return std::nullopt;
  return blend_position(state);
}

int AnimationStateMachine::blend_choice(std::string_view state) const {
  const State* s = find(state);
  return s && s->blend_space ? s->choice : -1;
}

const std::string& AnimationStateMachine::current_animation() const {
  static const std::string none;
  const State* s = find(current_);
  if (!s) return none;
  if (!s->blend_space) return s->animation;
  if (s->choice < 0 || size_t(s->choice) >= s->points.size()) return none;
  return s->points[size_t(s->choice)].animation;
}

void AnimationStateMachine::restart(const State& s) {
  const std::string* name = &s.animation;
  if (s.blend_space) {
    if (s.choice < 0) {
      playback_.start(nullptr);
      return;
    }
    name = &s.points[size_t(s.choice)].animation;
  }
  auto anim = library_ ? library_->find(*name) : nullptr;
  if (!anim && !name->empty())
    fmt::print(stderr, "anim: state '{}' names animation '{}', which is missing\n", s.name, *name);
  playback_.start(std::move(anim));
}

bool AnimationStateMachine::travel(std::string_view state) {
  if (state == current_ && !current_.empty()) return true;
  return start(state);
}

bool AnimationStateMachine::start(std::string_view state) {
  const State* s = find(state);
  if (!s) return false;
  current_ = s->name;
  restart(*s);
  return true;
}

void AnimationStateMachine::advance(double dt, std::vector<std::string>& crossed) {
  if (!active) return;
  playback_.advance(dt, crossed);
}

}  // namespace eng
