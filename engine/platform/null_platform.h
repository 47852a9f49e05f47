// Facilities that only record what they were asked, for tests. Toasts still reach the queue.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

class RecordingUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;  // the same acceptance rule as the desktop
  std::vector<std::string> opened;
};

class RecordingSharer final : public Sharer {
 public:
  bool Share(const ShareRequest& request) override { shared.push_back(request); return true; }
  bool ComposeSms(const std::string& number, const std::string& body) override {
    sms.push_back(number + "\n" + body);
    return true;
  }
  std::vector<ShareRequest> shared;
  std::vector<std::string> sms;
};

class RecordingNotifier final : public Notifier {
 public:
  void Schedule(const LocalNotification& notification) override { scheduled.push_back(notification); }
  void CancelAll() override { scheduled.clear(); }
  std::vector<LocalNotification> scheduled;
};

// A test ad network: Load() succeeds at once unless failNextLoad; Show() opens, rewards (when
// rewardOnShow) and closes at once.
class ScriptedRewardedVideo final : public RewardedVideoProvider {
 public:
  void Initialize(std::function<void()> done) override { if (done) done(); }
  void SetCallbacks(RewardedVideoCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
  void Load(const std::string& adUnit) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

  bool failNextLoad = false;
  bool rewardOnShow = true;
  int loadCount = 0;
  int showCount = 0;

 private:
  RewardedVideoCallbacks callbacks_;
  bool loaded_ = false;
};

class RecordingClipboard final : public Clipboard {
 public:
  void SetText(const std::string& value) override { text = value; }
  std::string text;
};

class NoScreenCapture final : public ScreenCapture {
 public:
  bool CapturePng(const std::string&) override { return false; }
};

// toasts go to `queue`; everything else records.
Platform MakeNullPlatform(ToastQueue& queue);

}  // namespace engine
