// Swiping between the main menu's pages: the camera follows the finger and, when it lifts, goes
// to the flicked tab or to the nearest one.
#pragma once

#include "engine/core/math.h"
#include "engine/input/drag_handler.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class SwipeMenuScript : public engine::Component, public engine::IDragHandler, public engine::SingleInstance<SwipeMenuScript> {
 public:
  void EnableDragMenu() { subscribed_ = true; }
  void DisableDragMenu();
  bool isSubscribed() const { return subscribed_; }

  void OnDragStart(const engine::DragEvent& event) override;
  void OnDrag(const engine::DragEvent& event) override;
  void OnDragEnd(const engine::DragEvent& event) override;

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  float DistanceUnits(const engine::DragEvent& event) const;

  bool subscribed_ = true;
  bool swiping_ = false;
  engine::Vec2 startCamera_;
  engine::Vec2 startFinger_;
  double startTime_ = 0;
};

}  // namespace tarvix
