// Desktop facilities: addresses open with xdg-open (the address is one argument, no shell);
// sharing saves the picture under the data folder and shows both in the game's share dialog, or,
// without one, puts the text on the clipboard (through the app's hook) and says where with a toast; notifications use notify-send when it is
// installed; the rewarded video is an in-game clip that pays after a few seconds.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

class Dispatcher;

// True for "scheme:rest" addresses that cannot be taken for a command-line option.
bool IsOpenableUrl(const std::string& url);

class DesktopUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

class DesktopSharer final : public Sharer {
 public:
  DesktopSharer(std::string shareFolder, Toaster& toaster, std::function<void(const std::string&)> setClipboard);
  bool Share(const ShareRequest& request) override;
  bool ComposeSms(const std::string& number, const std::string& body) override;

 private:
  std::string folder_;
  Toaster& toaster_;
  std::function<void(const std::string&)> setClipboard_;
};

class CallbackClipboard final : public Clipboard {
 public:
  explicit CallbackClipboard(std::function<void(const std::string&)> setText) : setText_(std::move(setText)) {}
  void SetText(const std::string& text) override {
    if (setText_) setText_(text);
  }

 private:
  std::function<void(const std::string&)> setText_;
};

class DesktopNotifier final : public Notifier {
 public:
  void Schedule(const LocalNotification& notification) override;  // shown at once on the desktop
  void CancelAll() override {}
};

// Loads at the next frame; a shown clip lasts clipSeconds of real time, then rewards and closes.
class ClipRewardedVideo final : public RewardedVideoProvider {
 public:
  explicit ClipRewardedVideo(Toaster& toaster, double clipSeconds = 3) : toaster_(toaster), clipSeconds_(clipSeconds) {}
  void Initialize(std::function<void()> done) override;
  void SetCallbacks(RewardedVideoCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
  void Load(const std::string& adUnit) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

 private:
  Toaster& toaster_;
  double clipSeconds_;
  RewardedVideoCallbacks callbacks_;
  bool loaded_ = false;
  bool showing_ = false;
};

// shareFolder: where shared pictures are copied (the app passes its XDG data folder).
Platform MakeDesktopPlatform(ToastQueue& queue, std::string shareFolder,
                             std::function<void(const std::string&)> setClipboard = {});

}  // namespace engine
