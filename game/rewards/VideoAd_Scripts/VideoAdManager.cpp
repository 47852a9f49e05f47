/*
 * Connects a rewarded-video provider to the game's rewards. Awake picks the provider, registers
 * the callbacks and requests the first ad; later requests come from the ad closing, from a failure
 * to show and from a reward earned in the main menu. An earned reward is routed by the active
 * scene: the main menu offers a coin gift, other scenes double the level-finish prize if that
 * popup exists.
 */
#include "rewards/VideoAd_Scripts/VideoAdManager.h"

#include <string>

#include "Level_Scripts/LevelFinishPopup.h"
#include "Menu_Scripts/Edition.h"
#include "Popup_Scripts/PopupManager.h"
#include "engine/platform/desktop_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/util/analytics.h"
#include "engine/util/debug_log.h"
#include "engine/util/settings.h"
#include "rewards/VideoAd_Scripts/InGameClipVideo.h"

namespace tarvix {

namespace {

const std::string& ActiveScene() { return engine::Runtime::Current().scenes().activeSceneName(); }

}  // namespace

VideoAdManager& VideoAdManager::Ensure() {
  // The return below dereferences instance, so this relies on AddComponent having run Awake, which
  // claims it.
  if (instance == nullptr) {
    engine::Node& holder = engine::Runtime::Current().scenes().persistentRoot().AddChild("VideoAdManager");
    holder.AddComponent<VideoAdManager>();
  }
  return *instance;
}

void VideoAdManager::Awake() {
  // A second manager removes itself here, before it can replace the callbacks that the first one
  // registered.
  if (!ClaimInstance(this)) {
    engine::Destroy(node());
    return;
  }
  engine::DontDestroyOnLoad(node());
  auto& platform = engine::CurrentPlatform();
  provider_ = platform.rewardedVideo.get();
  // On the desktop the "network" is a short clip the game draws itself, closable like a real ad.
  if (provider_ == nullptr || dynamic_cast<engine::ClipRewardedVideo*>(provider_) != nullptr) {
    // Used when the platform offers no provider or offers its ClipRewardedVideo. ownProvider_ owns
    // the clip, while provider_ is the plain pointer the other methods use, so a provider that
    // belongs to the platform is never deleted here.
    ownProvider_ = std::make_unique<InGameClipVideo>();
    provider_ = ownProvider_.get();
  }
  provider_->Initialize([] { engine::DebugLog("Ad network initialised"); });
  provider_->SetCallbacks({
      .onLoaded = [this] { engine::DebugLog("Ad loaded"); EnableVideoButton(true); },
      .onFailedToLoad = [](const std::string& error) { engine::DebugLog("Ad failed to load: " + error); },
      .onOpening = [] { engine::DebugLog("Ad opening"); },
      .onFailedToShow = [this](const std::string& error) { engine::DebugLog("Ad failed to show: " + error); LoadAd(); },
      .onEarnedReward = [this](const std::string&, double) { engine::DebugLog("Ad earned reward"); OnEarnedReward(); },
      .onClosed = [this] { engine::DebugLog("Ad closed"); LoadAd(); },
  });
  // Comes after SetCallbacks, so the first answer already finds its handlers.
  LoadAd();
}

void VideoAdManager::ShowAd() {
  if (IsAdAvailable()) provider_->Show();
}

bool VideoAdManager::IsAdAvailable() const { return provider_ != nullptr && provider_->IsLoaded(); }

void VideoAdManager::LoadAd() {
  engine::DebugLog("Loading Ad");
  provider_->Load(engine::Settings::Get(engine::setting::kAdUnit));
}

void VideoAdManager::EnableVideoButton(bool isActive) {
  const std::string& scene = ActiveScene();
  // The match is on part of the name, so a scene with "Main" or "Splash" anywhere in its name
  // leaves the button alone, even if a popup instance exists.
  if (scene.find("Main") != std::string::npos || scene.find("Splash") != std::string::npos) return;
  if (LevelFinishPopup::instance != nullptr) LevelFinishPopup::instance->SwitchVideoButton(isActive);
}

void VideoAdManager::OnEarnedReward() {
  EnableVideoButton(false);
  if (IsMainMenuScene(ActiveScene())) {
    if (PopupManager::instance != nullptr)
      PopupManager::instance->ShowClaimPrize(25, " 25 سکه هدیه برای تماشای کامل ویدئو", "25 coins for watching the whole video");
    // With the in-game clip this starts loading while the overlay is still open. The LoadAd on
    // closing then finds the ad loaded or loading and does nothing.
    LoadAd();
  } else if (LevelFinishPopup::instance != nullptr) {
    LevelFinishPopup::instance->DoublePrize();
  }
  engine::LogCustomEvent("AdViewedCompletely");
  if (ActiveScene() == "Gameplay" && LevelFinishPopup::instance != nullptr)
    LevelFinishPopup::instance->EnableButtons(true);
}

}  // namespace tarvix
