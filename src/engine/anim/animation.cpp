#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace eng {

namespace {

// Blends two values of the same kind; values of different kinds (a badly built track) step.
AnimValue blend(const AnimValue& a, const AnimValue& b, double t) {
  if (a.index() != b.index()) return a;
  return std::visit(
      [&](const auto& x) -> AnimValue {
        using T = std::decay_t<decltype(x)>;
        const T& y = std::get<T>(b);
        if constexpr (std::is_same_v<T, double>) {
          return x + (y - x) * t;
        } else if constexpr (std::is_same_v<T, Vec2>) {
          return x + (y - x) * t;
        } else if constexpr (std::is_same_v<T, Color>) {
          return x.lerp(y, float(t));
        } else if constexpr (std::is_same_v<T, int>) {
          return int(std::lround(x + (y - x) * t));
        } else {
          return x;  // bools have nothing in between
        }
      },
      a);
}

}  // namespace

void PropertyTrack::add_key(double time, AnimValue value) {
  auto it = std::lower_bound(keys.begin(), keys.end(), time,
                             [](const PropertyKey& k, double t) { return k.time < t; });
  if (it != keys.end() && it->time == time)
    it->value = std::move(value);
  else
    keys.insert(it, PropertyKey{time, std::move(value)});
}

std::optional<AnimValue> PropertyTrack::sample(double time) const {
  if (keys.empty()) return std::nullopt;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // keys[i].time <= time < keys[i + 1].time
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](double t, const PropertyKey& k) { return t < k.time; });
  const PropertyKey& b = *next;
  const PropertyKey& a = *(next - 1);
  if (interpolation == Interpolation::Step) return a.value;
  return blend(a.value, b.value, (time - a.time) / (b.time - a.time));
}

PropertyTrack& Animation::add_property_track(std::string property, Interpolation interp) {
  for (PropertyTrack& t : tracks_) {
    if (t.property == property) {
      t.interpolation = interp;
      return t;
    }
  }
  PropertyTrack& t = tracks_.emplace_back();
  t.property = std::move(property);
  t.interpolation = interp;
  return t;
}

void Animation::add_property_key(std::string_view property, double time, AnimValue value) {
  for (PropertyTrack& t : tracks_) {
    if (t.property == property) {
      t.add_key(time, std::move(value));
      return;
    }
  }
  PropertyTrack& t = tracks_.emplace_back();
  t.property = std::string(property);
  t.add_key(time, std::move(value));
}

void Animation::add_method_key(double time, std::string method) {
  auto it = std::upper_bound(methods_.begin(), methods_.end(), time,
                             [](double t, const MethodKey& k) { return t < k.time; });
  methods_.insert(it, MethodKey{time, std::move(method)});
}

void Animation::collect_method_keys(double from, double to, bool include_to,
                                    std::vector<std::string>& out) const {
  auto it = std::lower_bound(methods_.begin(), methods_.end(), from,
                             [](const MethodKey& k, double t) { return k.time < t; });
  for (; it != methods_.end(); ++it) {
    if (it->time > to || (it->time == to && !include_to)) break;
    out.push_back(it->method);
  }
}

Animation& AnimationLibrary::add(std::string name, Animation anim) {
  auto& slot = anims_[std::move(name)];
  slot = std::make_shared<Animation>(std::move(anim));
  return *slot;
}

std::shared_ptr<const Animation> AnimationLibrary::find(std::string_view name) const {
  const auto it = anims_.find(name);
  return it == anims_.end() ? nullptr : it->second;
}

void AnimationPlayback::start(std::shared_ptr<const Animation> anim) {
  anim_ = std::move(anim);
  pos_ = 0.0;
  ended_ = false;
  fresh_ = true;
  playing_ = anim_ != nullptr;
}

void AnimationPlayback::seek(double time) {
  if (!anim_ || !std::isfinite(time)) return;
  const double len = std::max(0.0, anim_->length);
  if (anim_->loop && len > 0.0) {
    pos_ = std::fmod(time, len);
    if (pos_ < 0.0) pos_ += len;
  } else {
    pos_ = std::clamp(time, 0.0, len);
  }
  ended_ = false;
  fresh_ = true;
}

bool AnimationPlayback::advance(double dt, std::vector<std::string>& crossed) {
  if (!playing_ || !anim_) return false;
  const double step = dt * std::max(0.0, speed_scale);
  if (!(step > 0.0) || !std::isfinite(step)) return false;
  const Animation& a = *anim_;
  const double len = std::max(0.0, a.length);

  // Positions add up from many small steps with rounding, so keys are compared with a hair of
  // slack: a key counts as passed once playback is within kSlack of it. Each step starts where
  // the one before ended, so no key fires twice; right after a start, a seek or a loop seam the
  // step also takes the keys sitting exactly at its start.
  constexpr double kSlack = 1e-9;
  double lo = fresh_ ? pos_ - kSlack : pos_ + kSlack;
  fresh_ = false;
  double to = pos_ + step;

  if (!a.loop || len <= 0.0) {
    if (to < len - kSlack) {
      a.collect_method_keys(lo, to + kSlack, false, crossed);
      pos_ = to;
      return false;
    }
    a.collect_method_keys(lo, len, true, crossed);
    pos_ = len;
    playing_ = false;
    ended_ = true;
    return true;
  }

  // Looping: fire up to and including the end, then carry on from 0. A stall of many loops
  // fires each loop's keys, up to a bound that keeps one frame from calling thousands.
  constexpr int kMaxLoopsPerAdvance = 16;
  for (int loops = 0; to >= len - kSlack; ++loops) {
    if (loops == kMaxLoopsPerAdvance) {
      to = std::fmod(to, len);
      if (to >= len - kSlack) to = 0.0;
      break;
    }
    a.collect_method_keys(lo, len, true, crossed);
    lo = -kSlack;
    to = std::max(0.0, to - len);
  }
  a.collect_method_keys(lo, to + kSlack, false, crossed);
  pos_ = to;
  return false;
}

}  // namespace eng
