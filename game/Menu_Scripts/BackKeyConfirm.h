// Leaving a screen by the back key takes two presses: the first shows a warning and waits two
// seconds for the second.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tarvix {

class BackKeyConfirm {
 public:
  // True when this press follows an earlier one within two seconds; otherwise shows `warning` as a
  // long toast and waits for the next press on `owner`'s timers (they stop with it).
  bool Press(engine::Component& owner, std::string_view warning);

 private:
  bool armed_ = false;
};

}  // namespace tarvix
