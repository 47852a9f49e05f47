/*
 * Draws all numbers from a single shared generator, so one draw moves the sequence for the next
 * caller, and repeatable results need the same calls in the same order after Seed. Nothing here is
 * locked.
 */
#include "engine/util/random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

std::mt19937_64& SharedGenerator() {
  // Seeded from the clock unless a test or the app seeds it first.
  static std::mt19937_64 generator(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { SharedGenerator().seed(seed); }

void Random::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The standard distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or
  // 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(SharedGenerator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(SharedGenerator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
