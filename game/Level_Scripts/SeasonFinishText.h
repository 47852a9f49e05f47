// The pulsing "season is over" caption: loops while shown, stops when hidden.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tarvix {

class SeasonFinishText : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Pulse();
  engine::Vec3 restScale_{1, 1, 1};
  bool restTaken_ = false;
};

}  // namespace tarvix
