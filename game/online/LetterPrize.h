// One letter tile of the VIP game word on the online wheel: lit once the letter is collected.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class LetterPrize : public engine::Component {
 public:
  std::string letter;
  bool isActive = false;
  engine::Image* background = nullptr;
  engine::Text* letterText = nullptr;
  std::string activePicture = "letter_prize_active";
  std::string inactivePicture = "letter_prize_inactive";

  void SetLetter(std::string shown);  // stored and shown (digits in Persian)
  void SetIsActive(bool active);      // the look; lighting up punches the tile
};

}  // namespace tarvix
