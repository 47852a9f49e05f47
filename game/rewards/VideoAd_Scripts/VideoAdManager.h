// Keeps one rewarded video loaded, shows it on request and turns the network's callbacks into
// the game's reward and button states. Lives for the whole run.
#pragma once

#include <memory>

#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class VideoAdManager : public engine::Component, public engine::SingleInstance<VideoAdManager> {
 public:
  void ShowAd();                   // nothing unless an ad is loaded
  bool IsAdAvailable() const;
  void LoadAd();
  void EnableVideoButton(bool isActive);  // the open level screen's video button

  // The manager of the run, created (surviving scene changes) on first use.
  static VideoAdManager& Ensure();

  void Awake() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  void OnEarnedReward();
  engine::RewardedVideoProvider* provider_ = nullptr;
  std::unique_ptr<engine::RewardedVideoProvider> ownProvider_;  // the desktop's in-game clip
};

}  // namespace tarvix
