// A small seeded random source whose sequence is the same on every platform, so a seed
// always yields byte-identical level files (the standard distributions are not portable).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace content {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next() {  // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(bound)); }
  bool Chance(int percent) { return Below(100) < percent; }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t m = items.size(); m > 1; --m) std::swap(items[m - 1], items[Below(static_cast<int>(m))]);
  }
  template <class T>
  const T& Pick(const std::vector<T>& items) { return items[Below(static_cast<int>(items.size()))]; }

 private:
  uint64_t state_;
};

}  // namespace content
