// Geometry helpers of the grid drag.
#pragma once

#include "engine/core/math.h"

namespace tarvix {

class Tools {
 public:
  // (dx)² + (dy)²: the third coordinate is ignored and no root is taken.
  static float CalcDistance(engine::Vec3 donutPosition, engine::Vec3 currentPosition);
};

}  // namespace tarvix
