// Swiping between the main menu's pages: the camera follows the finger and, when it lifts, goes
// to the flicked tab or to the nearest one. Swipes come from the touch-gesture facility, so
// whether one may start on a button is the facility's UI-compatibility switch.
#pragma once

#include "engine/core/math.h"
#include "engine/input/gestures.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class SwipeMenuScript : public engine::Component, public engine::ISwipeHandler, public engine::SingleInstance<SwipeMenuScript> {
 public:
  void EnableDragMenu() { subscribed_ = true; }
  void DisableDragMenu();
  bool isSubscribed() const { return subscribed_; }

  bool OnSwipeStart(const engine::SwipeEvent& event) override;
  void OnSwipe(const engine::SwipeEvent& event) override;
  void OnSwipeEnd(const engine::SwipeEvent& event) override;

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  static float DistanceUnits(const engine::SwipeEvent& event);

  bool subscribed_ = true;
  bool swiping_ = false;
  engine::Vec2 startCamera_;
  double startTime_ = 0;
};

}  // namespace tarvix
