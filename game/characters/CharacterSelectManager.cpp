/*
 * Turns a pick into an opponent search, or into a purchase offer if the character is locked. A
 * locked pick leaves the selection unchanged and sends no search.
 */
#include "characters/CharacterSelectManager.h"

#include "Popup_Scripts/PromptBuyItemPopup.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "engine/scene/node.h"
#include "engine/util/random.h"
#include "online/InitialOnlineLoadingMenu.h"
#include "online/OnlineMenuManager.h"

namespace tarvix {

void CharacterSelectManager::Select(CharacterSelectItem& character) {
  if (character.isLocked) {
    if (PromptBuyItemPopup::instance) PromptBuyItemPopup::instance->OfferCharacter(character);
    return;
  }
  // The look is copied into a static, so it outlives this screen's items.
  selectedCharacter = character.look;
  if (OnlineMenuManager::instance) OnlineMenuManager::instance->ShowLoading();
  const MatchType type = InitialOnlineLoadingMenu::instance ? InitialOnlineLoadingMenu::instance->selectedMatchType : MatchType::Normal;
  GetOpponentWebService::GetOpponent(type);
}

void CharacterSelectManager::GetOpponentCharacter() {
  // With no characters listed, the previous opponent look stays.
  if (allCharacters.empty()) return;
  opponentCharacter = allCharacters[engine::Random::Range(0, static_cast<int>(allCharacters.size()))]->look;
}

}  // namespace tarvix
