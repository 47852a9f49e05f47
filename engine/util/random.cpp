#include "engine/util/random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937_64& SharedGenerator() {
  // Seeded from the clock unless a test or the app seeds it first.
  static std::mt19937_64 generator(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

// The standard distributions map the generator's numbers differently in each standard library,
// so one seed would lay out a level one way on the desktop and another in the browser or on a
// phone. These mappings are spelled out, and are the ones GCC's library uses, so the desktop
// keeps the sequences it always had.

// GCC and Clang have 128-bit integers on every target, wasm included.
__extension__ typedef unsigned __int128 Wide;

// A uniform number below `range` (> 0): Lemire's multiply-and-shift with rejection.
std::uint64_t Below(std::mt19937_64& generator, std::uint64_t range) {
  Wide product = static_cast<Wide>(generator()) * range;
  auto low = static_cast<std::uint64_t>(product);
  if (low < range) {
    const std::uint64_t threshold = -range % range;
    while (low < threshold) {
      product = static_cast<Wide>(generator()) * range;
      low = static_cast<std::uint64_t>(product);
    }
  }
  return static_cast<std::uint64_t>(product >> 64);
}

// A uniform float in [0, 1).
float Canonical(std::mt19937_64& generator) {
  constexpr float kSpan = 18446744073709551616.0f;  // 2^64
  const float value = static_cast<float>(generator()) / kSpan;
  return value >= 1.0f ? std::nextafter(1.0f, 0.0f) : value;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { SharedGenerator().seed(seed); }

void Random::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(SharedGenerator(), span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return Canonical(SharedGenerator()) * (maxInclusive - minInclusive) + minInclusive;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
