// Asking a friend about the puzzle on screen: a screenshot of it with a question and the
// invitation to install the game. The same script takes the screenshots a player shares from
// any screen: F12 keeps a time-stamped copy in the data folder and shares it, F10 shares the
// screen with the invitation to the game.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/platform.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class AskFriendScript : public engine::Component, public engine::SingleInstance<AskFriendScript> {
 public:
  static constexpr double kPollSeconds = 0.05;
  // A capture that has written no file after 3 s never will: the share is dropped with a toast.
  static constexpr int kMaxPolls = 60;

  // Captures the screen to MyImage.png in the data folder and shares it with the ask-a-friend
  // text; false when the screen could not be captured or shared.
  static bool AskFriend();
  static std::filesystem::path PicturePath();

  // At the end of the frame: the screen to a time-stamped PNG in the data folder, shared with
  // the ask-a-friend text without the player's code once the file is there.
  void Screenshot();
  // The screen to screenshot.png in the data folder (an old one is deleted first), shared with
  // `text` once the file is there.
  void ShareScreenshotWithText(std::string text);
  // Deletes the PNG files directly in the data folder; its sub-folders and other files stay.
  // Returns how many were deleted.
  static int Clear_SavedScreenShots();
  // "dd-MM-yyyy_HH:mm:ss_screenshot.png" for `now` in local time.
  static std::string TimestampedName(std::time_t now);

  void Awake() override;  // one for the whole run, kept across screens
  void OnDestroy() override { ReleaseInstance(); }
  void Update() override;  // F12 and F10

 private:
  engine::Routine CaptureAndShare(std::filesystem::path file, engine::ShareRequest share);
};

// The level screens' ask-a-friend button: a round blue button with the share icon.
void BuildAskFriendButton(engine::Node& parent, engine::Vec2 position);

}  // namespace tarvix
