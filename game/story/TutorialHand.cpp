/*
 * Animates the tutorial's hand with endless tweens. Each hint first calls Reset(), which stops the
 * previous gesture and restores the resting look, then places the hand, starts its loop under
 * kTweenId and activates the node. A click hint moves the hand under its target's parent, and the
 * drags bring it back to the home layer noted in Awake().
 */
#include "story/TutorialHand.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace tarvix {

namespace {

engine::Vec3 Lowered(engine::Vec3 point) { return {point.x, point.y - TutorialHand::kFingerDrop, point.z}; }

}  // namespace

void TutorialHand::Awake() {
  // Both values must be read before the first hint, which may turn the hand and give it another
  // parent.
  restRotation = node().rotationZ;
  home = node().parent();
}

void TutorialHand::Reset() {
  engine::KillTweens(kTweenId);
  engine::KillTweens(node());
  node().rotationZ = restRotation;
  // A stopped loop leaves the scale wherever it was, so it is put back by hand.
  node().localScale = {kRestScale, kRestScale, 1};
  if (auto* picture = GetComponent<engine::Image>()) picture->color.a = 1;
}

void TutorialHand::HintHandClick(engine::Node& target, float degrees, bool isFar, float offsetX, float offsetY) {
  Reset();
  node().SetParent(*target.parent(), false);
  node().SetAsLastSibling();
  node().drawOrder = target.drawOrder + 1;
  node().rotationZ = restRotation + degrees;
  // For a far hint on a target 200 wide at scale 1, a is 50, so the hand sits 50 to the right and
  // 50 down before the offsets.
  const float a = isFar ? 0.25f * target.size.x * target.localScale.x : 0;
  node().localPosition = target.localPosition + engine::Vec3{a + offsetX, -a + offsetY, 0};
  // The scale swings between 0.3 and 0.45, half a second each way.
  engine::ScaleTo(node(), kRestScale * 1.5f, 0.5f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetId(kTweenId)
      .SetTarget(node());
  node().SetActive(true);
}

void TutorialHand::HintHandMove(engine::Vec3 p1, engine::Vec3 p2) {
  Reset();
  node().SetParent(*home, false);
  node().SetWorldPosition(Lowered(p1));
  engine::Sequence drag = engine::NewSequence();
  drag.Append(engine::ScaleTo(node(), kPressScale, 0.5f))
      .Append(engine::MoveTo(node(), Lowered(p2), 1.5f))
      .Append(engine::ScaleTo(node(), kRestScale, 0.5f))
      .AppendInterval(1);
  // One round lasts 3.5 s: 0.5 pressing, 1.5 moving, 0.5 lifting and 1 waiting.
  drag.SetLoops(-1).SetId(kTweenId).SetTarget(node());
  node().SetActive(true);
}

void TutorialHand::HintHandMove_2(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3) {
  Reset();
  auto& picture = *GetComponent<engine::Image>();
  picture.color.a = 0;
  node().SetParent(*home, false);
  // The three points are used as given, without the finger drop that HintHandMove() applies.
  node().SetWorldPosition(p1);
  engine::Sequence trace = engine::NewSequence();
  trace.Append(engine::FadeTo(picture, 1, 0.5f))
      .Append(engine::ScaleTo(node(), kPressScale, 0.5f))
      .Append(engine::MoveTo(node(), p2, 0.8f))
      .Append(engine::MoveTo(node(), p3, 0.8f))
      .Append(engine::ScaleTo(node(), kRestScale, 0.5f))
      .Append(engine::FadeTo(picture, 0, 0.5f))
      .AppendInterval(1.5f);
  trace.SetLoops(-1).SetId(kTweenId).SetTarget(node());
  node().SetActive(true);
}

void TutorialHand::Hide() {
  Reset();
  node().SetActive(false);
}

}  // namespace tarvix
