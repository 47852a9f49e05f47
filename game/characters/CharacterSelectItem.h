// One character of the character-select screen: free or bought for coins once, then owned for
// ever (the ownership list comes from the server's initial data).
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

// What the versus and result screens show of a character.
struct CharacterLook {
  int characterIndex = 0;
  std::string characterName;
  std::string neutralSprite, happySprite, sadSprite;  // picture names; the neutral one is the portrait
};

class CharacterSelectItem : public engine::Component {
 public:
  CharacterLook look;
  int price = 0;  // coins; 0 is free
  bool isLocked = false;

  engine::Image* picture = nullptr;
  engine::Text* nameText = nullptr;
  engine::Node* priceView = nullptr;
  engine::Text* priceText = nullptr;

  void OnEnable() override { Refresh(); }
  void Refresh();  // look and lock from the current ownership list
  // After the coins were taken: owned until the application closes, and reported to the server.
  void Unlock();
};

// Locked: not free and not on the ownership list as a whole entry.
bool IsCharacterLocked(int price, int characterIndex);

}  // namespace tarvix
