/*
 * Plays a short clip inside the game and reports it through the rewarded-video callbacks. Load
 * posts its answer to the dispatcher, Show builds an overlay under the persistent root, and the
 * VideoClipPlayer on that overlay counts time and calls back through ClipEnded and Closed. The
 * provider reaches the overlay through a Ref, while the player holds a plain pointer to the
 * provider. Show uses up the loaded state, so another clip needs another Load.
 */
#include "rewards/VideoAd_Scripts/InGameClipVideo.h"

#include <cmath>
#include <string>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/camera.h"
#include "engine/ui/screen.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

engine::Node& BuildClip(InGameClipVideo& provider, float clipSeconds) {
  engine::Node& overlay = engine::Runtime::Current().scenes().persistentRoot().AddChild("RewardedVideo");
  overlay.AddComponent<engine::Canvas>();
  overlay.drawOrder = 1000;  // over every screen
  engine::Image& backdrop = ui::Picture(overlay, "Backdrop", "", {engine::kDesignWidth, engine::kDesignHeight}, {0, 0},
                                        engine::Color::Bytes(24, 14, 48));
  // Being a raycast target, the full-size backdrop takes the taps that would otherwise reach the
  // screen underneath.
  backdrop.raycastTarget = true;
  backdrop.node().AddComponent<engine::ScreenCover>();
  ui::Picture(overlay, "Rays", "rays", {1300, 1300}, {0, 200}, engine::Color::Bytes(255, 220, 120, 120));
  auto& player = overlay.AddComponent<VideoClipPlayer>();
  player.provider = &provider;
  player.clipSeconds = clipSeconds;
  player.spinner = &ui::Picture(overlay, "Coin", "coin", {360, 360}, {0, 200}).node();
  ui::Label(overlay, "Title", "تارویکس", {900, 180}, {0, 620}, 120, ui::palette::kGold, true);
  ui::Label(overlay, "Tagline", "با هر کلمه، یک قدم جلوتر!", {960, 120}, {0, -120}, 60, engine::Color::White());
  ui::Picture(overlay, "ProgressBack", "progress_bg", {player.progressWidth, 44}, {0, -360});
  player.progressFill = &ui::Picture(overlay, "ProgressFill", "progress_fill", {player.progressWidth, 44}, {0, -360});
  player.progressFill->fillAmount = 0;
  player.countdown = &ui::Label(overlay, "Countdown", "", {700, 90}, {0, -450}, 48, engine::Color::White());
  // The lambda keeps a reference to the player, which lives on the same overlay as this button and
  // goes with it.
  auto& close = ui::PushButton(overlay, "Close", "button_round_red", {120, 120}, {440, 840},
                               engine::Color::White(), "", [&player] { player.Close(); });
  ui::Picture(close.node(), "Icon", "icon_close", {70, 70}, {0, 0});
  return overlay;
}

}  // namespace

void VideoClipPlayer::Update() {
  if (ended_ || provider == nullptr) return;
  // Unscaled time keeps the clip running when the game's time scale is zero.
  played_ += engine::Time().unscaledDeltaTime;
  const float share = std::min(played_ / clipSeconds, 1.0f);
  progressFill->fillAmount = share;
  spinner->rotationY = played_ * 240;  // a coin turning about its vertical axis
  // Rounding up keeps the number above zero until the clip is over: 1.2 s into a 5 s clip, 3.8 s
  // remain and the label shows 4.
  const int left = static_cast<int>(std::ceil(clipSeconds - played_));
  ui::SetText(*countdown, left > 0 ? "جایزه تا " + std::to_string(left) + " ثانیه دیگر" : "جایزه شما آماده است!");
  if (played_ >= clipSeconds) {
    // Set before the report, so the reward is reported once. From then on Update returns early,
    // and the overlay stays with its final text until the player closes it.
    ended_ = true;
    provider->ClipEnded();
  }
}

// Closing never calls ClipEnded, so the reward depends only on Update having reached the end
// first.
void VideoClipPlayer::Close() {
  if (provider != nullptr) provider->Closed();
}

// The clip's nodes go with their scene tree; they only forget this provider.
InGameClipVideo::~InGameClipVideo() {
  // With the pointer cleared, a player that outlives the provider returns early from Update and
  // Close instead of calling a destroyed object.
  if (VideoClipPlayer* clip = player()) clip->provider = nullptr;
}

void InGameClipVideo::Load(const std::string& /*adUnit*/) {
  // A request made while an ad is loaded or on its way is dropped, so callers may ask repeatedly
  // and get one answer.
  if (loaded_ || loading_) return;
  loading_ = true;
  // Like a network, the answer comes later, on the main thread.
  engine::Runtime::Current().dispatcher().Post([this] {
    // Both flags change before the callback, so a handler that checks IsLoaded or calls Show
    // already sees the ad as ready.
    loading_ = false;
    loaded_ = true;
    if (callbacks_.onLoaded) callbacks_.onLoaded();
  });
}

void InGameClipVideo::Show() {
  if (!loaded_ || IsShowing()) return;
  loaded_ = false;  // showing uses the loaded ad up
  overlay_ = BuildClip(*this, clipSeconds_);
  if (callbacks_.onOpening) callbacks_.onOpening();
}

VideoClipPlayer* InGameClipVideo::player() const {
  engine::Node* overlay = overlay_.get();
  return overlay ? overlay->GetComponent<VideoClipPlayer>() : nullptr;
}

void InGameClipVideo::ClipEnded() {
  if (callbacks_.onEarnedReward) callbacks_.onEarnedReward("coins", 1);
}

void InGameClipVideo::Closed() {
  if (engine::Node* overlay = overlay_.get()) engine::Destroy(*overlay);
  // Cleared before onClosed, so the handler finds IsShowing false and can start the next ad.
  overlay_ = {};
  if (callbacks_.onClosed) callbacks_.onClosed();
}

}  // namespace tarvix
