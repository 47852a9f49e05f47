/*
 * Test doubles that keep requests in public fields and run the ad callbacks inside the call
 * itself, so a test can check results without advancing frames.
 */
#include "engine/platform/null_platform.h"

#include "engine/platform/desktop_platform.h"

namespace engine {

// Refused addresses are not recorded, so opened holds just those that passed the check.
bool RecordingUrlOpener::Open(const std::string& url) {
  if (!IsOpenableUrl(url)) return false;
  opened.push_back(url);
  return true;
}

void ScriptedRewardedVideo::Load(const std::string&) {
  ++loadCount;
  // The failure applies to one load and also discards an ad loaded earlier; loadCount includes
  // failed attempts.
  if (failNextLoad) {
    failNextLoad = false;
    loaded_ = false;
    if (callbacks_.onFailedToLoad) callbacks_.onFailedToLoad("no fill");
    return;
  }
  loaded_ = true;
  if (callbacks_.onLoaded) callbacks_.onLoaded();
}

void ScriptedRewardedVideo::Show() {
  if (!loaded_) return;
  // Cleared before the callbacks, so that an onClosed that calls Load leaves the new ad loaded.
  loaded_ = false;
  ++showCount;
  if (callbacks_.onOpening) callbacks_.onOpening();
  if (rewardOnShow && callbacks_.onEarnedReward) callbacks_.onEarnedReward("coins", 1);
  if (callbacks_.onClosed) callbacks_.onClosed();
}

Platform MakeNullPlatform(ToastQueue& queue) {
  Platform platform;
  platform.toasts = std::make_unique<QueueToaster>(queue);
  platform.urls = std::make_unique<RecordingUrlOpener>();
  platform.sharing = std::make_unique<RecordingSharer>();
  platform.notifications = std::make_unique<RecordingNotifier>();
  platform.rewardedVideo = std::make_unique<ScriptedRewardedVideo>();
  platform.screenCapture = std::make_unique<NoScreenCapture>();
  platform.clipboard = std::make_unique<RecordingClipboard>();
  return platform;
}

}  // namespace engine
