// A sticker pack button of the sticker bar: an owned pack shows its stickers, a locked one offers
// itself for coins. Pack 0 (or less) is free; others are owned when the last opponent answer
// lists them, or once bought in this visit.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class StickerPack : public engine::Component {
 public:
  std::vector<std::string> stickerSet;  // sticker pictures, in order
  int price = 0;                        // coins
  int stickerPackIndex = 0;
  engine::Image* packImage = nullptr;
  engine::Node* priceView = nullptr;
  engine::Text* priceText = nullptr;
  engine::Node* unlockedText = nullptr;

  void OnEnable() override;
  void SelectPack();  // the pack button
  void Unlock();      // after the coins were taken: owned, reported, shown

  bool IsLocked() const { return isLocked_; }
  void SetLocked(bool locked);

 private:
  bool isLocked_ = false;
};

// Owned: the free pack, or an entry of the opponent answer's ";"-separated list.
bool IsStickerPackOwned(int packIndex);

}  // namespace tarvix
