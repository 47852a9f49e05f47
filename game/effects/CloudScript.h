// Clouds drifting across a screen: each cloud (tag "Cloud") drifts sideways, and when it reaches
// the area of a CloudScript it goes back to the spawner's x, keeping its height.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tarvix {

class CloudDrift : public engine::Component {
 public:
  float speed = -40;  // design pixels per second; negative drifts left
  void Update() override;
};

class CloudScript : public engine::Component {
 public:
  static constexpr float kCloudDepth = 1.650391f;
  engine::Vec3 cloudSpawnerPosition{};  // world position; only its x is used

  void Update() override;  // the component's node rectangle is its area

 private:
  bool Overlaps(const engine::Node& cloud) const;
};

// Two clouds drifting left over `parent`'s backdrop, sent back to the right edge when they leave.
void BuildClouds(engine::Node& parent);

}  // namespace tarvix
