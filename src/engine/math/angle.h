#pragma once

#include <cmath>
#include <numbers>

namespace eng {

inline constexpr double kPi = std::numbers::pi;

inline double deg_to_rad(double d) {
  return d * kPi / 180.0;
}
inline double rad_to_deg(double r) {
  return r * 180.0 / kPi;
}

// Wraps an angle into [-pi, pi).
inline double wrap_angle(double a) {
  a = std::fmod(a + kPi, 2 * kPi);
  if (a < 0) a += 2 * kPi;
  return a - kPi;
}

// Smallest signed difference from a to b.
inline double angle_difference(double a, double b) {
  return wrap_angle(b - a);
}

inline double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

}  // namespace eng
