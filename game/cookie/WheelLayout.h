// Where the letters stand on the round wheel.
#pragma once

#include <cmath>
#include <numbers>

namespace tarvix {

struct WheelPoint {
  float x = 0;
  float y = 0;
};

// The b-th of n letters on a circle of `radius`: the first at the top, the others clockwise.
inline WheelPoint WheelLetterPosition(int b, int n, float radius) {
  double angle = 2 * std::numbers::pi * b / n;
  return {static_cast<float>(radius * std::sin(angle)), static_cast<float>(radius * std::cos(angle))};
}

}  // namespace tarvix
