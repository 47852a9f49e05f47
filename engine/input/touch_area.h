// Touch areas make a node "under the finger" for drag events: a circle or a rectangle in the
// node's local units, centred on it. The topmost one (last drawn) wins.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class TouchArea : public Component {
 public:
  virtual bool Contains(Vec2 local) const = 0;  // a point in the node's local space
};

class CircleTouchArea : public TouchArea {
 public:
  explicit CircleTouchArea(float r = 50) : radius(r) {}
  float radius;
  bool Contains(Vec2 local) const override { return local.x * local.x + local.y * local.y <= radius * radius; }
};

// Covers the node's size unless given one.
class RectTouchArea : public TouchArea {
 public:
  RectTouchArea() = default;
  explicit RectTouchArea(Vec2 areaSize) : size(areaSize), useNodeSize(false) {}
  Vec2 size;
  bool useNodeSize = true;
  bool Contains(Vec2 local) const override;
};

}  // namespace engine
