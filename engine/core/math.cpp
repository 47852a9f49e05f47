/*
 * Computes rectangle overlap and builds inverse and rotation maps.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {

Rect Intersect(Rect a, Rect b) {
  float left = std::max(a.x, b.x);
  float bottom = std::max(a.y, b.y);
  float right = std::min(a.x + a.width, b.x + b.width);
  float top = std::min(a.y + a.height, b.y + b.height);
  // Touching edges do not overlap: spans 0..2 and 2..5 give left = right = 2.
  if (right <= left || top <= bottom) return {left, bottom, 0, 0};
  return {left, bottom, right - left, top - bottom};
}

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  if (std::abs(det) < 1e-12f) return {};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // Undoes the translation too: scale 2 with tx 6 gives ia 0.5 and tx -3, so 10 maps back to 2.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::Rotation(float degrees) {
  float radians = degrees * kPi / 180;
  float cosine = std::cos(radians), sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

}  // namespace engine
