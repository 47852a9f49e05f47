// The small avatar editor: the player swaps the avatar's hair picture. Nothing is stored.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace tarvix {

enum class AvatarPartTypes { Hair = 0 };

class Avatar : public engine::Component {
 public:
  engine::Image* hair = nullptr;

  void ChangeHair(const std::string& sprite) {
    if (hair) hair->picture = sprite;
  }
};

// One choice in the item list.
class AvatarPart : public engine::Component {
 public:
  AvatarPartTypes type = AvatarPartTypes::Hair;
  std::string sprite;
  Avatar* avatar = nullptr;

  void ChangeAvatarPart() {
    if (type == AvatarPartTypes::Hair && avatar) avatar->ChangeHair(sprite);
  }
};

// The list of choices for one part, opened from the part buttons.
class AvatarItemsContainer : public engine::Component {
 public:
  std::vector<std::string> hairSprites;  // the layout's hair pictures
  engine::Node* partButtons = nullptr;
  engine::Node* items = nullptr;  // the grid the choices go in
  Avatar* avatar = nullptr;

  // Only "hair" has choices; any other part leaves the list as it is.
  void FillItemsContainer(const std::string& avatarPart);
};

}  // namespace tarvix
