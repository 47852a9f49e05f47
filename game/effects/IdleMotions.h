// Endless motions that draw the eye to a widget while it lives: a wiggle every few seconds, a
// shake of the help buttons now and then, and a spin that grows the widget in and out.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace tarvix {

// From 1 s after the screen starts and every 5 s: five turns to +4 and -4 degrees, then back to 0.
class DistractButton : public engine::Component {
 public:
  void Start() override;

 private:
  void Shake();
};

// After `delay` s, for ever: 10 s of rest, then a 2 s shake of the position.
class HelpButtonsAnimation : public engine::Component {
 public:
  float delay = 0;
  void Start() override;
};

// For ever: a wait of 0, 1 or 2 whole seconds, then two full turns in 6 s while the widget grows
// to scale 1 in 2 s and shrinks to 0 in 2 s, and 4 s more.
class WaitAndPlayAnimation : public engine::Component {
 public:
  bool playAnim = true;
  void Start() override;

 private:
  engine::Routine Play();
};

}  // namespace tarvix
