#pragma once

#include <cstdint>
#include <random>

namespace eng {

// The one random generator of the program, seeded once at start-up (from the clock, or from
// --seed so a scripted race repeats). Objects that "seed" do not reseed it.
class Random {
 public:
  void seed(uint64_t s) { gen_.seed(s); }
  // Whole number from lo to hi, both included.
  int64_t randi_range(int64_t lo, int64_t hi);
  // Real number in [0, 1).
  double randf();
  double randf_range(double lo, double hi) { return lo + (hi - lo) * randf(); }
  uint32_t randi() { return uint32_t(gen_()); }

 private:
  std::mt19937_64 gen_{0x5eed};
};

Random& rng();

}  // namespace eng
