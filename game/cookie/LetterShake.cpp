/*
 * Gives each picked letter its own tween sequence that swings it, turns it upright while its scale
 * returns, and then restores its normal look. The sequences start together and last equally long,
 * 0.02 + 5 * 0.08 + 0.2 = 0.62 s, so the last letter's callback can stand for the end of the whole
 * shake.
 */
#include "cookie/LetterShake.h"

#include "cookie/LetterContainer.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tarvix {

void ShakeLetters(const std::vector<CookieLetter*>& picked, LetterLook look, std::function<void()> afterShake) {
  if (picked.empty()) {
    if (afterShake) afterShake();
    return;
  }
  LetterContainer& wheel = *LetterContainer::instance;
  for (size_t i = 0; i < picked.size(); ++i) {
    CookieLetter* letter = picked[i];
    engine::Node& node = letter->node();
    // Tweens still running on the node, such as a growth begun while tracing, could pull against
    // the shake.
    engine::KillTweens(node);
    letter->SetLook(look);
    engine::Sequence shake = engine::NewSequence();
    shake.Append(engine::RotateTo(node, -4, 0.02f));
    for (int turn = 0; turn < 5; ++turn) shake.Append(engine::RotateTo(node, 8, 0.04f)).Append(engine::RotateTo(node, -8, 0.04f));
    const bool last = i + 1 == picked.size();
    shake.Append(engine::RotateTo(node, 0, 0.04f))
        .Join(engine::ScaleTo(node, wheel.initialCookieScale, 0.2f))
        .AppendCallback([letter, last, afterShake] {
          letter->SetLook(LetterLook::Normal);
          if (last && afterShake) afterShake();
        });
    shake.SetTarget(node);
  }
}

}  // namespace tarvix
