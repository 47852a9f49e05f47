/*
 * Restarts the scale pop at each enable; the sequence is targeted at the node so the next
 * KillTweens can find it.
 */
#include "story/StoryCharacterTalk.h"

#include "engine/tween/tweens.h"

namespace tarvix {

void StoryCharacterTalk::OnEnable() {
  engine::KillTweens(node());
  engine::Sequence pop = engine::NewSequence();
  pop.Append(engine::ScaleTo(node(), peak, 0.7f).SetEase(engine::Ease::OutBounce));
  pop.Append(engine::ScaleTo(node(), rest, 0.7f).SetEase(engine::Ease::OutBounce));
  pop.SetTarget(node());
}

}  // namespace tarvix
