/*
 * Takes screenshots and passes them to IntentManager::Share with a text. AskFriend is static and
 * does everything within the call, reporting success to its caller. Screenshot and
 * ShareScreenshotWithText instead start the CaptureAndShare routine, which waits for the end of
 * the frame and then for the file to appear, and reports a failed capture with a toast. Update
 * ties those two to their keys.
 */
#include "social/AskFriendScript.h"

#include <system_error>

#include "Helper_Scripts/GameManager.h"
#include "Menu_Scripts/Edition.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/persian.h"
#include "engine/util/data_folder.h"
#include "engine/util/debug_log.h"
#include "engine/util/settings.h"
#include "social/IntentManager.h"
#include "social/ShareTexts.h"
#include "ui/Widgets.h"

namespace tarvix {
namespace {

constexpr const char* kShareSubject = "تارویکس";

std::string DownloadLink() { return engine::Settings::Get("shareDownloadLink"); }

void ToastNotSaved() {
  engine::DebugLog("Screenshot: no picture was written, nothing is shared");
  engine::ShowToast(ServerNamesEnglishEdition() ? "The screenshot could not be saved"
                                                : engine::PersianDisplay("عکس صفحه ذخیره نشد"));
}

// The error_code overload does not throw; a file whose state cannot be read counts as not there
// yet.
bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
}

}  // namespace

std::filesystem::path AskFriendScript::PicturePath() { return engine::DataFolder() / "MyImage.png"; }

bool AskFriendScript::AskFriend() {
  engine::ScreenCapture* capture = engine::CurrentPlatform().screenCapture.get();
  const std::string path = PicturePath().string();
  if (capture == nullptr || !capture->CapturePng(path)) return false;
  // Without a GameManager, or without a stored code, the text is built with an empty referral
  // code.
  const std::string referralCode =
      GameManager::instance ? GameManager::instance->playerExtra.ReferralCode.value_or("") : "";
  return IntentManager::Share(AskFriendText(DownloadLink(), referralCode), kShareSubject, kShareSubject, path);
}

void AskFriendScript::Awake() {
  // A duplicate is destroyed before it can be kept across scenes, so one instance answers the
  // keys.
  if (!ClaimInstance(this)) {
    engine::Destroy(node());
    return;
  }
  engine::DontDestroyOnLoad(node());
}

void AskFriendScript::Update() {
  const engine::Input& input = engine::CurrentInput();
  if (input.GetKeyDown(engine::Key::F12)) Screenshot();
  if (input.GetKeyDown(engine::Key::F10))
    ShareScreenshotWithText(ReferralShareText(ReferralChannel::Chooser, DownloadLink(), ServerNamesEnglishEdition()));
}

std::string AskFriendScript::TimestampedName(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  // With a four-digit year the stamp has 19 characters, so it fits with its terminator.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%d-%m-%Y_%H:%M:%S", &local);
  return std::string(stamp) + "_screenshot.png";
}

void AskFriendScript::Screenshot() {
  engine::ShareRequest share;
  share.subject = kShareSubject;
  share.text = AskFriendText(DownloadLink(), "");
  share.chooserTitle = "Select sharing app";
  StartCoroutine(CaptureAndShare(engine::DataFolder() / TimestampedName(std::time(nullptr)), std::move(share)));
}

void AskFriendScript::ShareScreenshotWithText(std::string text) {
  const std::filesystem::path file = engine::DataFolder() / "screenshot.png";
  // Filled but not checked, since there may be no old file to remove.
  std::error_code error;
  std::filesystem::remove(file, error);  // the file's arrival is what says the capture is done
  engine::ShareRequest share;
  share.text = std::move(text);
  StartCoroutine(CaptureAndShare(file, std::move(share)));
}

// Both parameters are taken by value, so the routine owns them across its waits, after the method
// that started it has returned.
engine::Routine AskFriendScript::CaptureAndShare(std::filesystem::path file, engine::ShareRequest share) {
  co_await engine::EndOfFrame();  // the frame as the player sees it
  engine::ScreenCapture* capture = engine::CurrentPlatform().screenCapture.get();
  if (capture == nullptr || !capture->CapturePng(file.string())) {
    ToastNotSaved();
    co_return;
  }
  // A platform may write the file after the call returns.
  for (int poll = 0; !Exists(file); ++poll) {
    // The file is looked for before each wait, so one that is already there is shared at once.
    // Otherwise 60 waits of 0.05 s pass, 3 s in all, before giving up.
    if (poll == kMaxPolls) {
      ToastNotSaved();
      co_return;
    }
    // Real time keeps the polling going when the game's time scale is zero.
    co_await engine::WaitForSecondsRealtime(kPollSeconds);
  }
  IntentManager::Share(share.text, share.subject, share.chooserTitle, file.string());
}

int AskFriendScript::Clear_SavedScreenShots() {
  int deleted = 0;
  std::error_code error;
  // If the folder cannot be opened, error is set, the loop is skipped, and the method logs the
  // failure and returns 0.
  std::filesystem::directory_iterator entry(engine::DataFolder(), error);
  // A listing error part-way ends the loop, and the files deleted up to then still count.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    // Not checked either: an entry whose status cannot be read does not have the regular type, so
    // it is left in place.
    std::error_code kind;
    // Only what the listing itself names, and only plain files: a link or a folder stays.
    if (entry->path().extension() != ".png" || entry->symlink_status(kind).type() != std::filesystem::file_type::regular)
      continue;
    std::error_code removal;
    // remove also returns false when the file is already gone, so such a file is logged and not
    // counted.
    if (std::filesystem::remove(entry->path(), removal)) ++deleted;
    else engine::DebugLog("Screenshots: could not delete " + entry->path().filename().string());
  }
  if (error) engine::DebugLog("Screenshots: the data folder could not be listed: " + error.message());
  return deleted;
}

void BuildAskFriendButton(engine::Node& parent, engine::Vec2 position) {
  // AskFriend is static, so the button works without an AskFriendScript instance in the scene.
  auto& ask = ui::PushButton(parent, "AskFriend", "button_round_blue", {150, 160}, position, ui::palette::kBlue, "",
                             [] { AskFriendScript::AskFriend(); });
  ui::Picture(ask.node(), "Icon", "icon_share", {90, 90}, {0, 0});
}

}  // namespace tarvix
