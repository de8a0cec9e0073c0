#pragma once

#include <cmath>

namespace eng {

// A 2D vector in world pixels (y grows downward, as on screen).
struct Vec2 {
  double x = 0.0;
  double y = 0.0;

  constexpr Vec2() = default;
  constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(double s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr double dot(Vec2 o) const { return x * o.x + y * o.y; }
  constexpr double cross(Vec2 o) const { return x * o.y - y * o.x; }
  constexpr double length_squared() const { return x * x + y * y; }
  double length() const { return std::sqrt(length_squared()); }
  double distance_to(Vec2 o) const { return (o - *this).length(); }
  double distance_squared_to(Vec2 o) const { return (o - *this).length_squared(); }
  double angle() const { return std::atan2(y, x); }

  // The zero vector stays zero: a push between two areas at one spot has no direction.
  Vec2 normalized() const {
    const double len = length();
    if (len == 0.0 || !std::isfinite(len)) return {};
    return {x / len, y / len};
  }
  Vec2 direction_to(Vec2 o) const { return (o - *this).normalized(); }
  Vec2 rotated(double radians) const {
    const double c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
  }
  constexpr Vec2 orthogonal() const { return {y, -x}; }
  Vec2 limit_length(double max_len) const {
    const double len = length();
    if (len > max_len && len > 0.0) return *this * (max_len / len);
    return *this;
  }
  bool is_equal_approx(Vec2 o, double eps = 1e-6) const {
    return std::abs(x - o.x) <= eps && std::abs(y - o.y) <= eps;
  }
  static Vec2 from_angle(double radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 operator*(double s, Vec2 v) {
  return v * s;
}

// Moves `from` toward `to` by at most `step`. Reaches `to` when it is within `step`; a step of 0
// leaves `from` as it is, a negative step moves it away from `to` (racers on water use that).
inline Vec2 move_toward(Vec2 from, Vec2 to, double step) {
  const Vec2 delta = to - from;
  const double dist = delta.length();
  if (dist <= step) return to;
  if (dist == 0.0) return from;  // a negative step has no direction to move away in
  return from + delta / dist * step;
}

inline double move_toward(double from, double to, double step) {
  if (std::abs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}

}  // namespace eng
