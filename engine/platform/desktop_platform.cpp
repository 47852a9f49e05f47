/*
 * Carries out the engine's device requests on a desktop by starting external programs, calling the
 * game's share dialog, or falling back to the clipboard hook and a toast. Programs go through
 * Spawn, which reports only whether they started, so success does not mean the user saw anything.
 * MakeDesktopPlatform builds the set; its sharer and rewarded clip refer to the toaster that the
 * same Platform owns. A clip needs Load before Show, and both report back later through callbacks.
 */
#include "engine/platform/desktop_platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/dispatcher.h"
#include "engine/platform/null_platform.h"
#include "engine/tween/tweens.h"
#include "engine/util/debug_log.h"

extern char** environ;

namespace engine {

namespace {
// Starts program with args (no shell) and reaps it in the background; false if it cannot start.
bool Spawn(const std::string& program, const std::vector<std::string>& args) {
  // argv points into the strings of owned, so owned must be complete before the first pointer is
  // taken: growing it afterwards could move them.
  std::vector<char*> argv;
  std::vector<std::string> owned{program};
  owned.insert(owned.end(), args.begin(), args.end());
  for (auto& arg : owned) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // An ended child stays a zombie until someone waits for it. The detached thread does so without
  // blocking the caller, and takes pid by value because it outlives this call.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}
}  // namespace

bool IsOpenableUrl(const std::string& url) {
  // scheme ":" rest, where the scheme is a letter followed by letters, digits, "+", "-", "."
  std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= url.size()) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    char c = url[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  for (char c : url) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be negative
    // and be refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20) return false;  // no control characters or new lines
  }
  return true;
}

bool DesktopUrlOpener::Open(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    DebugLog("OpenUrl refused an address without a scheme");
    return false;
  }
  return Spawn("xdg-open", {url});
}

DesktopSharer::DesktopSharer(std::string shareFolder, Toaster& toaster,
                             std::function<void(const std::string&)> setClipboard)
    : folder_(std::move(shareFolder)), toaster_(toaster), setClipboard_(std::move(setClipboard)) {}

bool DesktopSharer::Share(const ShareRequest& request) {
  std::string where;
  if (!request.picturePath.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // Only the file name is kept, so "/tmp/a.png" becomes a.png in the share folder and replaces
    // an earlier picture of that name.
    auto target = std::filesystem::path(folder_) / std::filesystem::path(request.picturePath).filename();
    // A picture made in the share folder itself is shared where it is.
    if (!std::filesystem::equivalent(request.picturePath, target, error))
      std::filesystem::copy_file(request.picturePath, target, std::filesystem::copy_options::overwrite_existing, error);
    // Each filesystem call overwrites error, so this tests the last one made; a share folder that
    // could not be created shows up as a failed copy.
    if (error) {
      DebugLog("Share: could not copy the picture: " + error.message());
      return false;
    }
    where = target.string();
  }
  if (const auto& dialog = CurrentPlatform().shareDialog) {
    ShareRequest shown = request;
    shown.picturePath = where;
    dialog(shown);
    return true;
  }
  if (setClipboard_) setClipboard_(request.text);
  toaster_.Show(where.empty() ? "Text copied to the clipboard" : "Picture saved to " + where + "; text copied",
                ToastLength::Long);
  return true;
}

bool DesktopSharer::ComposeSms(const std::string& number, const std::string& body) {
  if (const auto& dialog = CurrentPlatform().shareDialog) {
    // In ShareRequest's field order the number travels as chooserTitle, after the subject and the
    // text; picture path and target app stay empty.
    dialog({"SMS", body, number, "", ""});
    return true;
  }
  if (setClipboard_) setClipboard_(body);
  toaster_.Show("SMS text copied to the clipboard" + (number.empty() ? "" : " for " + number), ToastLength::Long);
  return true;
}

void DesktopNotifier::Schedule(const LocalNotification& notification) {
  // "--" ends the options, so a title such as "-50% today" is read as text.
  if (!Spawn("notify-send", {"--", notification.title, notification.text})) {
    DebugLog("Notification: " + notification.title);
  }
}

void ClipRewardedVideo::Initialize(std::function<void()> done) {
  if (done) done();
}

void ClipRewardedVideo::Load(const std::string&) {
  // Posting lets Load return before onLoaded runs. The task holds this, so the provider must still
  // exist when the dispatcher reaches it.
  CurrentDispatcher().Post([this] {
    loaded_ = true;
    if (callbacks_.onLoaded) callbacks_.onLoaded();
  });
}

void ClipRewardedVideo::Show() {
  // An ad may be loaded while a clip is playing, but it cannot be shown until that clip has ended.
  if (!loaded_ || showing_) return;
  loaded_ = false;
  showing_ = true;
  if (callbacks_.onOpening) callbacks_.onOpening();
  toaster_.Show("Video playing", ToastLength::Short);
  // Unscaled time lets the clip end even if the game's time scale is zero. showing_ is cleared
  // before the callbacks, so one of them may show the next loaded ad.
  DelayedCall(static_cast<float>(clipSeconds_), [this] {
    showing_ = false;
    if (callbacks_.onEarnedReward) callbacks_.onEarnedReward("coins", 1);
    if (callbacks_.onClosed) callbacks_.onClosed();
  }).SetUnscaledTime();
}

Platform MakeDesktopPlatform(ToastQueue& queue, std::string shareFolder,
                             std::function<void(const std::string&)> setClipboard) {
  Platform platform;
  // The sharer and the clip take references to the object itself, which stay valid when the
  // unique_ptr is moved into platform.
  auto toaster = std::make_unique<QueueToaster>(queue);
  platform.sharing = std::make_unique<DesktopSharer>(std::move(shareFolder), *toaster, std::move(setClipboard));
  platform.rewardedVideo = std::make_unique<ClipRewardedVideo>(*toaster);
  platform.toasts = std::move(toaster);
  platform.urls = std::make_unique<DesktopUrlOpener>();
  platform.notifications = std::make_unique<DesktopNotifier>();
  platform.screenCapture = std::make_unique<NoScreenCapture>();
  platform.clipboard = std::make_unique<CallbackClipboard>(setClipboard);
  return platform;
}

}  // namespace engine
