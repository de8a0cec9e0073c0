#pragma once

#include "engine/math/vec2.h"

namespace eng {

// Fields that tell their owner when they are written, so that what follows a node (its physics
// object) knows when to look again instead of reading every node in every step. They read like
// the plain type. A copy made from one is a plain value that tells nobody.

// A Vec2 field. Whole assignments and the compound operators are seen. Its components read as
// usual but cannot be assigned alone (`position.x = 1` does not compile): write it whole.
template <class Owner>
class WatchedVec2 : public Vec2 {
 public:
  const double& x = Vec2::x;
  const double& y = Vec2::y;

  WatchedVec2(Owner* owner, Vec2 v) : Vec2(v), owner_(owner) {}
  WatchedVec2(const WatchedVec2& o) : Vec2(o), owner_(nullptr) {}
  WatchedVec2& operator=(const WatchedVec2& o) { return *this = static_cast<const Vec2&>(o); }
  WatchedVec2& operator=(const Vec2& v) {
    static_cast<Vec2&>(*this) = v;
    tell();
    return *this;
  }
  WatchedVec2& operator+=(Vec2 d) {
    Vec2::operator+=(d);
    tell();
    return *this;
  }
  WatchedVec2& operator-=(Vec2 d) {
    Vec2::operator-=(d);
    tell();
    return *this;
  }
  WatchedVec2& operator*=(double s) {
    Vec2::operator*=(s);
    tell();
    return *this;
  }

 private:
  void tell() {
    if (owner_) owner_->field_written();
  }
  Owner* owner_;
};

// A number field (an angle, a bit set).
template <class T, class Owner>
class WatchedValue {
 public:
  WatchedValue(Owner* owner, T v) : v_(v), owner_(owner) {}
  WatchedValue(const WatchedValue& o) : v_(o.v_), owner_(nullptr) {}
  WatchedValue& operator=(const WatchedValue& o) { return *this = o.v_; }
  WatchedValue& operator=(T v) {
    v_ = v;
    tell();
    return *this;
  }
  operator T() const { return v_; }
  T value() const { return v_; }
  WatchedValue& operator+=(T d) { return *this = T(v_ + d); }
  WatchedValue& operator-=(T d) { return *this = T(v_ - d); }
  WatchedValue& operator*=(T d) { return *this = T(v_ * d); }
  WatchedValue& operator|=(T d) { return *this = T(v_ | d); }
  WatchedValue& operator&=(T d) { return *this = T(v_ & d); }

 private:
  void tell() {
    if (owner_) owner_->field_written();
  }
  T v_;
  Owner* owner_;
};

}  // namespace eng
