/*
 * Draws from one shared generator state, so the order of calls decides the results.
 */
#include "engine/core/random.h"

#include <utility>

namespace eng {

int64_t Random::randi_range(int64_t lo, int64_t hi) {
  // The distribution requires lo <= hi.
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int64_t>(lo, hi)(gen_);
}

double Random::randf() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}

Random& rng() {
  static Random r;
  return r;
}

}  // namespace eng
