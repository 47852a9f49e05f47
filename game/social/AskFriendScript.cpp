#include "social/AskFriendScript.h"

#include "Helper_Scripts/GameManager.h"
#include "engine/platform/platform.h"
#include "engine/util/data_folder.h"
#include "engine/util/settings.h"
#include "social/IntentManager.h"
#include "social/ShareTexts.h"

namespace tarvix {

std::filesystem::path AskFriendScript::PicturePath() { return engine::DataFolder() / "MyImage.png"; }

bool AskFriendScript::AskFriend() {
  engine::ScreenCapture* capture = engine::CurrentPlatform().screenCapture.get();
  const std::string path = PicturePath().string();
  if (capture == nullptr || !capture->CapturePng(path)) return false;
  const std::string referralCode =
      GameManager::instance ? GameManager::instance->playerExtra.ReferralCode.value_or("") : "";
  return IntentManager::Share(AskFriendText(engine::Settings::Get("shareDownloadLink"), referralCode), "تارویکس", "تارویکس",
                              path);
}

}  // namespace tarvix
