/*
 * Counts the thresholds at or below the completed count; their order does not matter.
 */
#include "Level_Scripts/StarThresholds.h"

#include <algorithm>

namespace tarvix {

int CountStars(int completedCount, const StarThresholds& thresholds) {
  return static_cast<int>(std::ranges::count_if(
      thresholds, [completedCount](int threshold) { return completedCount >= threshold; }));
}

}  // namespace tarvix
