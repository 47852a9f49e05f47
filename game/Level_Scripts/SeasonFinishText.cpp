/*
 * Pulses the caption between its rest scale and 1.2 times that, one beat every 2.5 seconds.
 */
#include "Level_Scripts/SeasonFinishText.h"

#include "engine/tween/tweens.h"

namespace tarvix {

void SeasonFinishText::OnEnable() {
  // Read once, so later showings keep the same rest size.
  if (!restTaken_) restScale_ = node().localScale;
  restTaken_ = true;
  StartCoroutine(Pulse());
}

void SeasonFinishText::OnDisable() {
  // Tweens go first, or one could overwrite the restored scale.
  engine::KillTweens(node());
  node().localScale = restScale_;
}

engine::Routine SeasonFinishText::Pulse() {
  for (;;) {
    co_await engine::WaitForSeconds(0.5);
    engine::ScaleTo(node(), restScale_ * 1.2f, 0.5f);
    co_await engine::WaitForSeconds(0.5);
    engine::ScaleTo(node(), restScale_, 0.5f);
    co_await engine::WaitForSeconds(0.5 + 1.0);
  }
}

}  // namespace tarvix
