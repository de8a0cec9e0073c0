/*
 * Float colour arithmetic plus conversion from and to 8-bit channels. Products and blends are left
 * unclamped; values are limited only when packed into bytes.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace eng {

// Colour with components from 0 to 1 (they may exceed 1 for lights and additive effects).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color hex(uint32_t rgb, uint8_t a = 255) {
    // Each cast keeps the low 8 bits: 0xFF8000 splits into 255, 128 and 0.
    return rgba8(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), a);
  }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  Color lerp(const Color& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  static constexpr uint8_t to8(float v) {
    // Clamping first keeps the cast in range; the added 0.5 makes truncation round to nearest, so
    // 0.5 becomes 128.
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
  uint32_t to_rgba32() const {
    return uint32_t(to8(r)) << 24 | uint32_t(to8(g)) << 16 | uint32_t(to8(b)) << 8 | to8(a);
  }
};

}  // namespace eng
