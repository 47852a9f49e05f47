// A sticker in flight between the two players: it slides towards the other side, fades and is
// removed.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace tarvix {

class SentSticker : public engine::Component {
 public:
  engine::Image* image = nullptr;
  bool isAuto = false;  // the opponent's

  void OnEnable() override;
};

// Local x a sticker flies to: 20 k, k in -10..-6 for the player's, 5..9 for the opponent's.
float StickerLandingX(bool isAuto);

}  // namespace tarvix
