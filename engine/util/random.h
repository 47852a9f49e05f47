// The one pseudo-random source of the process. The app seeds it from the clock at start-up;
// tests seed it with a fixed number so every draw is repeatable. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);               // restarts the sequence
  static void SeedFromClock();                        // what the app does once at start-up
  static int Range(int minInclusive, int maxExclusive);  // uniform integer; returns min when the range is empty
  static float Range(float minInclusive, float maxInclusive);  // uniform float
  static float Value();                               // uniform float in [0, 1]
};

}  // namespace engine
