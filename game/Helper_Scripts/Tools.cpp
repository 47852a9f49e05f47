/*
 * Returns a squared distance: offsets of 3 and 4 give 25, so limits compared with it must be
 * squared too.
 */
#include "Helper_Scripts/Tools.h"

namespace tarvix {

float Tools::CalcDistance(engine::Vec3 donutPosition, engine::Vec3 currentPosition) {
  float dx = donutPosition.x - currentPosition.x;
  float dy = donutPosition.y - currentPosition.y;
  return dx * dx + dy * dy;
}

}  // namespace tarvix
