/*
 * Hands the picture currently on the button to the container, which throws it as the player's.
 */
#include "online/StickerItem.h"

#include "online/StickerPackContainer.h"

namespace tarvix {

void StickerItem::SendSticker() {
  if (StickerPackContainer::instance && image) StickerPackContainer::instance->ThrowPlayerSticker(image->picture);
}

}  // namespace tarvix
