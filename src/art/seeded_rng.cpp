#include "art/seeded_rng.h"

namespace art {

uint64_t name_hash(std::string_view name) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char ch : name) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  return h;
}

uint64_t Rng::next() {
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

double Rng::uniform() {
  return double(next() >> 11) / double(1ull << 53);
}

int Rng::range(int lo, int hi) {
  if (hi <= lo) return lo;
  return lo + int(next() % uint64_t(hi - lo + 1));
}

}  // namespace art
