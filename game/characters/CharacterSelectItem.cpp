/*
 * Shows a character as owned or for sale, judged from the shared initial data. Buying changes that
 * data locally first, then reports to the server.
 */
#include "characters/CharacterSelectItem.h"

#include "ui/Widgets.h"
#include "WebService_Scripts/WebServices/BuyItemWebService.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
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
    // Name and price view are never shown together: a locked character shows its price, an owned
    // one its name.
    nameText->node().SetActive(!isLocked);
  }
  if (priceText) ui::SetText(*priceText, std::to_string(price));
  if (priceView) priceView->SetActive(isLocked);
}

void CharacterSelectItem::Unlock() {
  // Index 3 appends "3;". This must precede Refresh, which reads the list to decide the lock.
  InitialDataWebServices::result.Characters += std::to_string(look.characterIndex) + ";";
  Refresh();
  BuyItemWebService::BuyItem(ItemType::character, look.characterIndex);
}

}  // namespace tarvix
