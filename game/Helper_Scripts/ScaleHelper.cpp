/*
 * Builds a geometric series by repeated multiplication: start 8, factor 0.5 and counter 3 give 8,
 * 4, 2.
 */
#include "Helper_Scripts/ScaleHelper.h"

namespace tarvix {

std::vector<engine::Vec3> ScaleHelper::GenerateScales(engine::Vec3 initialScale, float scaleFactor, int counter) {
  std::vector<engine::Vec3> scales;
  engine::Vec3 scale = initialScale;
  // A counter of zero or less gives an empty list.
  for (int i = 0; i < counter; ++i) {
    scales.push_back(scale);
    scale = scale * scaleFactor;
  }
  return scales;
}

}  // namespace tarvix
