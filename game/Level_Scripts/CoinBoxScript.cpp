/*
 * Keeps the coin label in step with CoinCount of the game manager's player, which must exist
 * before the box is enabled: enabling shows the balance directly, while additions change the
 * record first and then count the label to it.
 */
#include "Level_Scripts/CoinBoxScript.h"

#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Menu_Scripts/Edition.h"
#include "engine/tween/tweens.h"
#include "ui/Widgets.h"

namespace tarvix {

void CoinBoxScript::Awake() { ClaimInstance(this); }

void CoinBoxScript::OnEnable() {
  if (IsEnglishEdition()) {
    if (coinText) coinText->font = fontEn;
    if (plusSign) plusSign->SetActive(false);
  }
  Count().Show(GameManager::instance->player.CoinCount);
}

CountingNumber& CoinBoxScript::Count() {
  // The counter is tied to one label, so a replaced coinText gets a new one.
  if (!count_ || count_->label() != coinText) count_.emplace(coinText);
  return *count_;
}

void CoinBoxScript::ShowBalance() {
  if (!coinText) return;
  const int balance = GameManager::instance->player.CoinCount;
  if (node().activeInHierarchy()) Count().CountTo(balance);
  else Count().Show(balance);
}

void CoinBoxScript::IncrementCoins(int increasedCoins, float /*duration*/) {
  StartCoroutine(Flourish(increasedCoins));
}

engine::Routine CoinBoxScript::Flourish(int increasedCoins) {
  if (coinText) engine::ScaleTo(coinText->node(), 3, 0.2f);
  GameManager& game = *GameManager::instance;
  game.PlayGetCoinClip();
  game.player.CoinCount += increasedCoins;
  game.SetUiElements();
  ShowBalance();
  // Saved before the wait, so a flourish cut short loses only the shrink back to 2.
  game.player.Save();
  co_await engine::WaitForSeconds(0.5);
  if (coinText) engine::ScaleTo(coinText->node(), 2, 0.2f);
}

}  // namespace tarvix
