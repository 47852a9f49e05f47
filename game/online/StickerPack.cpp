/*
 * Keeps a pack button's locked state and acts on it. OnEnable derives the state from the last
 * opponent answer, SelectPack either shows the stickers or opens the purchase offer, and Unlock
 * completes a purchase.
 */
#include "online/StickerPack.h"

#include "Helper_Scripts/Prefs.h"
#include "Popup_Scripts/PromptBuyItemPopup.h"
#include "WebService_Scripts/WebServices/BuyItemWebService.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "engine/scene/node.h"
#include "online/MatchRules.h"
#include "online/StickerPackContainer.h"
#include "ui/Widgets.h"

namespace tarvix {

bool IsStickerPackOwned(int packIndex) {
  // Index 0 and below never reach the list, so the free pack is owned even when the list doesn't
  // name it.
  return packIndex <= 0 || OwnsCharacter(GetOpponentWebService::result.Stickers, packIndex);
}

void StickerPack::OnEnable() {
  if (priceText) ui::SetText(*priceText, std::to_string(price));
  SetLocked(!IsStickerPackOwned(stickerPackIndex));
}

void StickerPack::SetLocked(bool locked) {
  // SelectPack decides by this flag alone; the label, price and grey tint just follow it.
  isLocked_ = locked;
  if (unlockedText) unlockedText->SetActive(!locked);
  if (priceView) priceView->SetActive(locked);
  if (packImage) packImage->color = locked ? engine::Color::Bytes(0x9A, 0x9A, 0x9A) : engine::Color::White();
}

void StickerPack::SelectPack() {
  if (isLocked_) {
    if (PromptBuyItemPopup::instance) PromptBuyItemPopup::instance->OfferStickerPack(*this);
    return;
  }
  if (StickerPackContainer::instance) StickerPackContainer::instance->SelectPack(*this);
}

void StickerPack::Unlock() {
  Prefs::Set(keys::StickerPack(stickerPackIndex), false);
  // Must come before SelectPack below, which would otherwise find the pack locked and offer it for
  // sale again.
  SetLocked(false);
  BuyItemWebService::BuyItem(ItemType::sticker, stickerPackIndex);
  SelectPack();
}

}  // namespace tarvix
