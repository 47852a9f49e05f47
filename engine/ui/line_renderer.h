// A polyline through points in the node's local space (or world space), with a width and round
// joints and caps: the trace over the letter wheel.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class LineRenderer : public Graphic {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;          // full width, in the points' units
  bool roundJoints = true;
  bool roundCaps = true;
  bool useWorldSpace = true;   // points are world positions; false: the node's local space

  void SetPositions(std::vector<Vec3> positions) { points = std::move(positions); }
  void Clear() { points.clear(); }
};

}  // namespace engine
