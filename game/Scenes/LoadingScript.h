// A loading spinner: turns its node about the screen axis at a fixed speed.
#pragma once

#include "engine/scene/component.h"

namespace tarvix {

class LoadingScript : public engine::Component {
 public:
  float rotateSpeed = -200;  // degrees per second (clockwise)
  void Update() override;
};

}  // namespace tarvix
