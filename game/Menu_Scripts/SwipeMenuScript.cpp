/*
 * Turns a horizontal drag into camera movement: the start handler decides whether the gesture
 * counts and stores the camera position and time, each move places the camera relative to that
 * start, and the end handler chooses a tab from distance and duration. The flag swiping_ links the
 * three, so moves and ends do nothing unless a start was accepted.
 */
#include "Menu_Scripts/SwipeMenuScript.h"

#include "Menu_Scripts/MainMenuScript.h"
#include "engine/runtime/runtime.h"

namespace tarvix {

// Clearing swiping_ also abandons a drag in progress: its later events are ignored.
void SwipeMenuScript::DisableDragMenu() {
  subscribed_ = false;
  swiping_ = false;
}

float SwipeMenuScript::DistanceUnits(const engine::SwipeEvent& event) {
  return (event.screenPosition.x - event.startPosition.x) / kPixelsPerUnit;
}

bool SwipeMenuScript::OnSwipeStart(const engine::SwipeEvent&) {
  MainMenuScript* menu = MainMenuScript::instance;
  swiping_ = subscribed_ && menu != nullptr && menu->CanSwipe();
  if (!swiping_) return false;
  startCamera_ = menu->CameraPosition();
  startTime_ = engine::Time().time;
  return true;
}

void SwipeMenuScript::OnSwipe(const engine::SwipeEvent& event) {
  MainMenuScript* menu = MainMenuScript::instance;
  if (!swiping_ || menu == nullptr) return;
  const float d = DistanceUnits(event);
  if (!SwipeMoves(menu->currentTab, d)) return;
  // Measured from the starting camera, so repeated events don't add up: start x 5 and d 2 give 3.
  menu->PlaceCamera({startCamera_.x - d, startCamera_.y});
}

void SwipeMenuScript::OnSwipeEnd(const engine::SwipeEvent& event) {
  MainMenuScript* menu = MainMenuScript::instance;
  if (!swiping_ || menu == nullptr) return;
  swiping_ = false;
  const Tab tab = SwipeEndTab(menu->currentTab, DistanceUnits(event), engine::Time().time - startTime_,
                              menu->CameraPosition(), menu->tabPositions);
  // Back to the same tab is only a pan: its side effects (the sign-up for a guest) belong to
  // arriving there.
  if (tab == menu->currentTab)
    menu->PanTo(menu->tabPositions.Of(tab));
  else
    menu->GoToTab(menu->tabPositions.Of(tab), tab);
}

}  // namespace tarvix
