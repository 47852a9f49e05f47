// A sticker button of the sticker bar: throws its sticker at the opponent, who may answer.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace tarvix {

class StickerItem : public engine::Component {
 public:
  engine::Image* image = nullptr;  // the sticker shown, set by the selected pack

  void SendSticker();
};

}  // namespace tarvix
