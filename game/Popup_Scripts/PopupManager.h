// The main menu's popups. For now: the claim-prize popup, the one road for coin gifts (the coins
// arrive when the player presses claim).
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class PopupManager : public engine::Component, public engine::SingleInstance<PopupManager> {
 public:
  // Process-wide: set elsewhere, consumed when the main menu opens.
  static inline bool isReferralPrize = false;     // the initial data listed invitation rewards
  static inline bool hasLostFocus = false;        // the player left an online match
  static inline bool isShowPresentPopup = false;  // the initial data listed presents

  engine::Node* claimPrizePopup = nullptr;
  engine::Text* claimCoinText = nullptr;
  engine::Text* claimText = nullptr;

  void ShowClaimPrize(int coinCount, std::string_view text);
  void ClaimPrize();

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  int pendingCoins_ = 0;
};

PopupManager& BuildPopupManager(engine::Node& parent);

}  // namespace tarvix
