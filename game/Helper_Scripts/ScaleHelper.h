// Scale series for pop animations.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tarvix {

class ScaleHelper {
 public:
  // `counter` scales, the i-th being initialScale × scaleFactor^i in every component.
  static std::vector<engine::Vec3> GenerateScales(engine::Vec3 initialScale, float scaleFactor, int counter);
};

}  // namespace tarvix
