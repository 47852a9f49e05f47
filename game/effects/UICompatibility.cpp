/*
 * Stores the screen's choice and applies it to the shared gesture switch only while the component
 * is active.
 */
#include "effects/UICompatibility.h"

#include "engine/input/input.h"

namespace tarvix {

void UICompatibility::SetCompatibility(bool on) {
  value = on;
  // An inactive widget just stores the choice; OnEnable applies it later.
  if (isActiveAndEnabled()) engine::CurrentInput().gestures().SetUICompatibility(on);
}

void UICompatibility::OnEnable() {
  engine::Gestures& gestures = engine::CurrentInput().gestures();
  before_ = gestures.uiCompatibility();
  gestures.SetUICompatibility(value);
}

void UICompatibility::OnDisable() { engine::CurrentInput().gestures().SetUICompatibility(before_); }

}  // namespace tarvix
