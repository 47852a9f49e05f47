// Base of everything that draws: a tint colour (with alpha) and whether it catches the pointer.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  // A graphic that catches the pointer hides the touch areas and buttons drawn beneath it
  // (a popup's dimmed background). Off by default: decoration never steals a touch.
  bool raycastTarget = false;
};

// Multiplies the alpha of every graphic below its node; can switch the subtree's input off.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;     // buttons and fields below answer clicks
  bool blocksRaycasts = true;   // false: the subtree is invisible to the pointer
};

// Clips the drawing of the node's subtree to the node's rectangle (a scroll view's viewport).
class RectMask : public Component {};

}  // namespace engine
