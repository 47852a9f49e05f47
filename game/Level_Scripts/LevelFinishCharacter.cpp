/*
 * Plays the end-of-level celebration with tweens and coroutines. ShowCharacter goes straight to
 * Cheer; ShowPrize runs OpenChest, then FlyCoins, which has the popup pay the chest and ends in
 * the same Cheer.
 */
#include "Level_Scripts/LevelFinishCharacter.h"

#include "Level_Scripts/LevelFinishPopup.h"
#include "engine/tween/tweens.h"

namespace tarvix {

// Scales are those of the layout: the character rests at 40, the chest at 25.
void LevelFinishCharacter::Pop(engine::Node& target, float from, float peak, float rest) {
  engine::KillTweens(target);
  target.localScale = {from, from, from};
  engine::Sequence pop = engine::NewSequence();
  pop.Append(engine::ScaleTo(target, peak, 0.7f).SetEase(engine::Ease::OutBounce));
  pop.Append(engine::ScaleTo(target, rest, 0.7f));
  pop.SetTarget(target);
}

void LevelFinishCharacter::ShowCharacter() {
  StopAllCoroutines();  // a chest still opening gives way
  Cheer();
}

void LevelFinishCharacter::Cheer() {
  if (prize) prize->SetActive(false);
  character->SetActive(true);
  Pop(*character, 15, 56, 40);
  if (Background) Pop(*Background, 15, 56, 40);
}

void LevelFinishCharacter::ShowPrize() {
  character->SetActive(false);
  prize->SetActive(true);
  prize->rotationY = 0;
  prize->rotationZ = 0;
  StopAllCoroutines();
  StartCoroutine(OpenChest());
}

engine::Routine LevelFinishCharacter::OpenChest() {
  Pop(*prize, 10, 35, 25);
  if (Background) Pop(*Background, 15, 56, 40);
  // Pop takes 0.7 + 0.7 seconds, so the chest has settled at its rest scale before it turns.
  co_await engine::WaitForSeconds(1.4);
  engine::RotateYTo(*prize, 90, 0.5f);
  co_await engine::WaitForSeconds(0.5);
  // A popup closed during the opening gets no coins and no chest payment.
  if (popup != nullptr && popup->node().activeInHierarchy()) co_await FlyCoins();
}

engine::Routine LevelFinishCharacter::FlyCoins() {
  for (engine::Node* coin : coins) {
    const engine::Vec3 start = coin->localPosition;
    coin->SetActive(true);
    // The coin goes back to its saved start, ready for the next chest.
    engine::MoveTo(*coin, coinBoxTransform->worldPosition(), 0.3f).OnComplete([coin, start] {
      coin->SetActive(false);
      coin->localPosition = start;
    });
    co_await engine::WaitForSeconds(0.1);
  }
  // A flight lasts 0.3 seconds: the 0.1 after the last launch plus this 0.2.
  co_await engine::WaitForSeconds(0.2);  // the last coin lands
  popup->AddPrizeToCoins();
  Cheer();
}

}  // namespace tarvix
