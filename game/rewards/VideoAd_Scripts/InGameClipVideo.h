// The desktop's rewarded video: a clip of a few seconds drawn by the game over every screen.
// It answers like an ad network: loaded a frame after the request; opening when shown; the
// reward once the clip has played to its end; closed when the player closes it (early closing
// earns nothing).
#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class InGameClipVideo;

// The clip on screen: counts real time, fills its bar and reports the end.
class VideoClipPlayer : public engine::Component {
 public:
  InGameClipVideo* provider = nullptr;
  engine::Image* progressFill = nullptr;
  engine::Text* countdown = nullptr;
  engine::Node* spinner = nullptr;
  float clipSeconds = 5;
  float progressWidth = 620;

  void Update() override;
  void Close();  // the close button

 private:
  float played_ = 0;
  bool ended_ = false;
};

class InGameClipVideo final : public engine::RewardedVideoProvider {
 public:
  explicit InGameClipVideo(float clipSeconds = 5) : clipSeconds_(clipSeconds) {}
  ~InGameClipVideo() override;

  void Initialize(std::function<void()> done) override { if (done) done(); }
  void SetCallbacks(engine::RewardedVideoCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
  void Load(const std::string& adUnit) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

  bool IsShowing() const { return static_cast<bool>(overlay_); }
  VideoClipPlayer* player() const;

 private:
  friend class VideoClipPlayer;
  void ClipEnded();
  void Closed();

  float clipSeconds_;
  engine::RewardedVideoCallbacks callbacks_;
  bool loaded_ = false;
  bool loading_ = false;
  engine::Ref<engine::Node> overlay_;
};

}  // namespace tarvix
