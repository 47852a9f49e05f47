// Asking a friend about the puzzle on screen: a screenshot of it with a question and the
// invitation to install the game.
#pragma once

#include <filesystem>

namespace tarvix {

class AskFriendScript {
 public:
  // Captures the screen to MyImage.png in the data folder and shares it with the ask-a-friend
  // text; false when the screen could not be captured or shared.
  static bool AskFriend();
  static std::filesystem::path PicturePath();
};

}  // namespace tarvix
