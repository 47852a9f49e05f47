// Hands a screen's choice to the touch-gesture facility's UI-compatibility switch while the
// widget it sits on is shown: on, a swipe may start on a button (and then takes its press); off,
// a press on a widget stays the widget's. Hiding the widget gives the facility its earlier choice
// back, so the next screen's widgets keep their presses.
#pragma once

#include "engine/scene/component.h"

namespace tarvix {

class UICompatibility : public engine::Component {
 public:
  bool value = true;  // the choice of the screen this sits on

  void SetCompatibility(bool on);
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool before_ = false;
};

}  // namespace tarvix
