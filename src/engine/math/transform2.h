#pragma once

#include <cmath>

#include "engine/math/vec2.h"

namespace eng {

// 2D affine transform: columns x, y (the basis) and origin.
struct Transform2 {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  static Transform2 make(Vec2 position, double rotation, Vec2 scale) {
    // Most nodes are never turned: skip the trigonometry, with the very values it gives at ±0.
    const double c = rotation == 0.0 ? 1.0 : std::cos(rotation);
    const double s = rotation == 0.0 ? rotation : std::sin(rotation);
    Transform2 t;
    t.x = Vec2{c, s} * scale.x;
    t.y = Vec2{-s, c} * scale.y;
    t.origin = position;
    return t;
  }

  Vec2 xform(Vec2 v) const { return x * v.x + y * v.y + origin; }
  Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
  Transform2 operator*(const Transform2& o) const {
    Transform2 t;
    t.x = basis_xform(o.x);
    t.y = basis_xform(o.y);
    t.origin = xform(o.origin);
    return t;
  }
  double determinant() const { return x.x * y.y - x.y * y.x; }
  Transform2 affine_inverse() const {
    const double det = determinant();
    const double idet = det == 0.0 ? 0.0 : 1.0 / det;
    Transform2 t;
    t.x = Vec2{y.y, -x.y} * idet;
    t.y = Vec2{-y.x, x.x} * idet;
    t.origin = -(t.basis_xform(origin));
    return t;
  }
  Vec2 xform_inv(Vec2 v) const { return affine_inverse().xform(v); }
  Vec2 get_scale() const { return {x.length(), (determinant() < 0 ? -1.0 : 1.0) * y.length()}; }
  double get_rotation() const { return std::atan2(x.y, x.x); }
};

}  // namespace eng
