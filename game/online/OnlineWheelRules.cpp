/*
 * Holds the wheel's calculations apart from its nodes: the order of the items, the lookup of a
 * prize, the stop angle and the percentage text.
 */
#include "online/OnlineWheelRules.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/util/random.h"
#include "rewards/WheelRules.h"

namespace tarvix {

void ShufflePackage(std::vector<WheelOfFortuneItem>& package) {
  for (size_t n = package.size(); n >= 2; --n) {
    const auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n)));
    std::swap(package[j], package[n - 1]);
  }
}

// If two items share an Id, the first one in the current order is taken.
std::optional<int> PrizeIndex(const std::vector<WheelOfFortuneItem>& package, int prizeId) {
  for (size_t i = 0; i < package.size(); ++i)
    if (package[i].Id == prizeId) return static_cast<int>(i);
  return std::nullopt;
}

int OnlineWheelStopAngle(int segment) {
  const int first = kOnlineWheelSegmentDegrees * segment;
  // For segment 2 the draw runs from 90 up to, but not including, 134, so it stays inside that
  // segment.
  return WheelStopAngle(engine::Random::Range(first, first + kOnlineWheelSegmentDegrees - 1),
                        kOnlineWheelSegmentDegrees);
}

std::string PercentText(double percent) {
  if (!std::isfinite(percent)) return "0";
  char buffer[32];
  const double rounded = std::round(percent * 100) / 100;  // a server's 33.333333 shows as 33.33
  // Writes the shortest form, without trailing zeros: 12.50 becomes "12.5".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
  return error == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace tarvix
