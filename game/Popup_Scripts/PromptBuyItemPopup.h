// The coin-buy confirmation shared by sticker packs and online characters: says what the coins
// unlock for good, takes them when they cover the price and unlocks the item.
#pragma once

#include <string>

#include "WebService_Scripts/Models/SharedEnums.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class CharacterSelectItem;
class StickerPack;

class PromptBuyItemPopup : public engine::Component, public engine::SingleInstance<PromptBuyItemPopup> {
 public:
  static inline ItemType itemType = ItemType::sticker;
  static inline CharacterSelectItem* selectedChar = nullptr;
  static inline StickerPack* selectedStickerPack = nullptr;

  engine::Node* content = nullptr;  // the popup shown and hidden
  engine::Text* promptText = nullptr;
  engine::Image* characterImage = nullptr;  // the character's or the pack's picture

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override;

  void OfferCharacter(CharacterSelectItem& character);
  void OfferStickerPack(StickerPack& pack);
  void Buy();
  void Cancel();

  bool isShown() const;

 private:
  void Open(std::string_view text, const std::string& picture);
  int Price() const;
};

// Builds the popup (hidden) under `parent`.
PromptBuyItemPopup& BuildPromptBuyItemPopup(engine::Node& parent);

}  // namespace tarvix
