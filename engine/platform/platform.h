// Device facilities as small interfaces, gathered in Platform. The runtime starts with the null
// set (records requests, for tests); the app installs the desktop set (platform/desktop.h).
//
//   CurrentPlatform().urls->Open("https://example.org");
//   CurrentPlatform().rewardedVideo->Show();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/toast.h"

namespace engine {

class Toaster {
 public:
  virtual ~Toaster() = default;
  virtual void Show(const std::string& text, ToastLength length) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Opens an address (web page, store page, in-app browser); false when refused or failed.
  // Only addresses with a scheme ("https:", "bazaar:", "tg:"...) are accepted.
  virtual bool Open(const std::string& url) = 0;
};

struct ShareRequest {
  std::string subject;
  std::string text;
  std::string chooserTitle;   // the share sheet's title
  std::string picturePath;    // optional PNG to share with the text
  std::string targetApp;      // optional package to send to directly (e.g. Telegram); empty: chooser
};

class Sharer {
 public:
  virtual ~Sharer() = default;
  virtual bool Share(const ShareRequest& request) = 0;
  virtual bool ComposeSms(const std::string& number, const std::string& body) = 0;
};

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  double delaySeconds = 0;    // from now
};

class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void CancelAll() = 0;
};

struct RewardedVideoCallbacks {
  std::function<void()> onLoaded;
  std::function<void(const std::string& error)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void(const std::string& error)> onFailedToShow;
  std::function<void(const std::string& rewardType, double amount)> onEarnedReward;
  std::function<void()> onClosed;
};

// A rewarded-video ad network. Callbacks arrive on the main thread.
class RewardedVideoProvider {
 public:
  virtual ~RewardedVideoProvider() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void SetCallbacks(RewardedVideoCallbacks callbacks) = 0;
  virtual void Load(const std::string& adUnit) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;   // nothing unless loaded; showing uses the loaded ad up
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
};

// Writes what the screen shows now as a PNG file; false when there is no screen.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  virtual bool CapturePng(const std::string& path) = 0;
};

struct Platform {
  std::unique_ptr<Toaster> toasts;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<Sharer> sharing;
  std::unique_ptr<Notifier> notifications;
  std::unique_ptr<RewardedVideoProvider> rewardedVideo;
  std::unique_ptr<ScreenCapture> screenCapture;
  std::unique_ptr<Clipboard> clipboard;
  // Where a desktop shows what it shares (text and picture) when the game has put a dialog here;
  // without one the text goes to the clipboard with a toast.
  std::function<void(const ShareRequest&)> shareDialog;
  bool neverSleep = false;   // keep the screen awake while the game runs (the backend reads it)
};

// Engine-drawn toasts through a ToastQueue (desktop and tests).
class QueueToaster final : public Toaster {
 public:
  explicit QueueToaster(ToastQueue& queue) : queue_(queue) {}
  void Show(const std::string& text, ToastLength length) override { queue_.Show(text, length); }

 private:
  ToastQueue& queue_;
};

Platform& CurrentPlatform();

// Shows a toast on the current runtime (through its platform: engine-drawn on the desktop).
void ShowToast(std::string text, ToastLength length = ToastLength::Short);

}  // namespace engine
