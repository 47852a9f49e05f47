#include "social/AskFriendScript.h"

#include "Helper_Scripts/GameManager.h"
#include "engine/platform/platform.h"
#include "engine/util/data_folder.h"
#include "engine/util/settings.h"
#include "social/IntentManager.h"
#include "social/ShareTexts.h"
#include "ui/Widgets.h"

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

void BuildAskFriendButton(engine::Node& parent, engine::Vec2 position) {
  auto& ask = ui::PushButton(parent, "AskFriend", "button_round_blue", {150, 160}, position, ui::palette::kBlue, "",
                             [] { AskFriendScript::AskFriend(); });
  ui::Picture(ask.node(), "Icon", "icon_share", {90, 90}, {0, 0});
}

}  // namespace tarvix
