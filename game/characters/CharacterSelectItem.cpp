#include "characters/CharacterSelectItem.h"

#include "Helper_Scripts/GameManager.h"
#include "ui/Widgets.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/scene/node.h"
#include "online/MatchRules.h"

namespace tarvix {

bool IsCharacterLocked(int price, int characterIndex) {
  return price != 0 && !OwnsCharacter(InitialDataWebServices::result.Characters, characterIndex);
}

void CharacterSelectItem::Refresh() {
  isLocked = IsCharacterLocked(price, look.characterIndex);
  if (picture) {
    picture->picture = look.neutralSprite;
    picture->color = isLocked ? engine::Color::Bytes(0x9A, 0x9A, 0x9A) : engine::Color::White();
  }
  if (nameText) {
    ui::SetText(*nameText, look.characterName);
    nameText->node().SetActive(!isLocked);
  }
  if (priceText) ui::SetText(*priceText, std::to_string(price));
  if (priceView) priceView->SetActive(isLocked);
}

void CharacterSelectItem::Unlock() {
  InitialDataWebServices::result.Characters += std::to_string(look.characterIndex) + ";";
  Refresh();
  BuyItemInput input;
  input.ItemId = std::to_string(look.characterIndex);
  input.LastCoins = GameManager::instance->player.CoinCount;
  input.Type = "character";
  // The purchase is already paid and shown; the game does not wait for the server's word.
  RequestManager::SendRequest(input, *RequestManager::GetWebService(WebServiceName::BuyItem),
                              [](const WebRequest&, const std::optional<engine::HttpResponse>&) {});
}

}  // namespace tarvix
