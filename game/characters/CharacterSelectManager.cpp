#include "characters/CharacterSelectManager.h"

#include "Helper_Scripts/GameManager.h"
#include "ui/Widgets.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "engine/scene/node.h"
#include "engine/util/random.h"
#include "online/InitialOnlineLoadingMenu.h"
#include "online/OnlineMenuManager.h"

namespace tarvix {

void CharacterSelectManager::Select(CharacterSelectItem& character) {
  if (character.isLocked) {
    characterToBuy = &character;
    if (buyPromptText)
      ui::SetText(*buyPromptText, "این شخصیت را با " + std::to_string(character.price) + " سکه باز می‌کنید؟");
    if (buyPrompt) buyPrompt->SetActive(true);
    return;
  }
  selectedCharacter = character.look;
  if (OnlineMenuManager::instance) OnlineMenuManager::instance->ShowLoading();
  const MatchType type = InitialOnlineLoadingMenu::instance ? InitialOnlineLoadingMenu::instance->selectedMatchType : MatchType::Normal;
  GetOpponentWebService::GetOpponent(type);
}

void CharacterSelectManager::GetOpponentCharacter() {
  if (allCharacters.empty()) return;
  opponentCharacter = allCharacters[engine::Random::Range(0, static_cast<int>(allCharacters.size()))]->look;
}

void CharacterSelectManager::ConfirmPurchase() {
  GameManager& game = *GameManager::instance;
  if (buyPrompt) buyPrompt->SetActive(false);
  if (characterToBuy == nullptr) return;
  CharacterSelectItem& character = *std::exchange(characterToBuy, nullptr);
  if (game.player.CoinCount < character.price) {
    game.PlayFailClip();
    return;
  }
  game.DeductCoins(character.price);
  character.Unlock();
}

void CharacterSelectManager::CancelPurchase() {
  characterToBuy = nullptr;
  if (buyPrompt) buyPrompt->SetActive(false);
}

}  // namespace tarvix
