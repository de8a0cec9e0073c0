#pragma once

#include <cstdint>
#include <initializer_list>

namespace eng {

// Collision layers and masks are bit sets; "bit n" in level data and code means 1 << n.
constexpr uint32_t layer_bit(int n) {
  return (n >= 0 && n < 32) ? (uint32_t{1} << n) : 0u;
}

// Several bits at once: layer_bits({1, 6}).
constexpr uint32_t layer_bits(std::initializer_list<int> bits) {
  uint32_t m = 0;
  for (int b : bits)
    m |= layer_bit(b);
  return m;
}

constexpr bool layers_meet(uint32_t layer, uint32_t mask) {
  return (layer & mask) != 0;
}

}  // namespace eng
