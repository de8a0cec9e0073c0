#pragma once

#include <cstdint>
#include <string_view>

namespace art {

// FNV-1a hash of a resource name: the seed of everything made from that name.
uint64_t name_hash(std::string_view name);

// Deterministic random numbers (splitmix64) for one picture or sound, so the same name gives the
// same result on every run. Independent of the game's shared generator on purpose.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
  explicit Rng(std::string_view name) : Rng(name_hash(name)) {}
  uint64_t next();
  double uniform();           // [0, 1)
  int range(int lo, int hi);  // both included
  bool chance(double probability) { return uniform() < probability; }

 private:
  uint64_t state_;
};

}  // namespace art
