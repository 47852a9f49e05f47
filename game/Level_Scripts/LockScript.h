// The lock icons of the mode-select screen, one per mode button.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace tarvix {

class LockScript : public engine::Component {
 public:
  // Indexed by GameplayModes: Donut1_Lock, Donut2_Lock, Bonza_Lock, Cookie_Lock, Jelly_Lock.
  std::array<engine::Node*, 5> locks{};

  void SetLocks();  // each icon shows exactly when its mode is locked
};

}  // namespace tarvix
