// The tutorial's pointing hand: pulses over a button, or shows a drag between two or three points
// over and over until it is hidden.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tarvix {

class TutorialHand : public engine::Component {
 public:
  static constexpr float kRestScale = 0.3f;
  static constexpr float kPressScale = 0.25f;
  // How far below a point the hand rests so that its fingertip, not its palm, is on the point.
  static constexpr float kFingerDrop = 60;
  static constexpr char kTweenId[] = "hintHand";  // the word-connect screen stops the hand by this id

  float restRotation = 0;         // taken when the screen starts
  engine::Node* home = nullptr;   // the layer the gestures play on: the hand's first parent

  void Awake() override;

  // Pulses over `target` (the hand moves under the target's parent, on top of its siblings).
  void HintHandClick(engine::Node& target, float degrees, bool isFar, float offsetX, float offsetY);
  // A drag from p1 to p2 (world positions), pressing at p1 and lifting at p2.
  void HintHandMove(engine::Vec3 p1, engine::Vec3 p2);
  // A trace through three points, fading in at the first and out at the last.
  void HintHandMove_2(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3);
  void Hide();

 private:
  void Reset();
};

}  // namespace tarvix
