// Asking a friend about the puzzle on screen: a screenshot of it with a question and the
// invitation to install the game.
#pragma once

#include <filesystem>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace tarvix {

class AskFriendScript {
 public:
  // Captures the screen to MyImage.png in the data folder and shares it with the ask-a-friend
  // text; false when the screen could not be captured or shared.
  static bool AskFriend();
  static std::filesystem::path PicturePath();
};

// The level screens' ask-a-friend button: a round blue button with the share icon.
void BuildAskFriendButton(engine::Node& parent, engine::Vec2 position);

}  // namespace tarvix
