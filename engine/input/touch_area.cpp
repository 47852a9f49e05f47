/*
 * Hit-tests a rectangle centred on the local origin, edges included: width 100 accepts x from -50
 * to 50.
 */
#include "engine/input/touch_area.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

bool RectTouchArea::Contains(Vec2 local) const {
  Vec2 area = useNodeSize ? node().size : size;
  return std::abs(local.x) <= area.x / 2 && std::abs(local.y) <= area.y / 2;
}

}  // namespace engine
