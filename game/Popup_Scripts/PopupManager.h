// The main menu's popups: the claim-prize popup, the one road for coin gifts (the coins arrive
// when the player presses claim), and the popups the menu opens at start: the referral prize,
// the left-the-match warning, presents and the forced update.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "WebService_Scripts/Models/Result/InitialDataResults.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class ForceUpdatePopup;
class PresentPopup;
class PrizeListPopup;
class ReferralEntryPopup;

// What the friends who joined with the player's code bring: the sum and its text.
struct ReferralPrize {
  int coins = 0;
  std::string text;
  std::string englishText;
};
ReferralPrize ReferralPrizeOf(const std::vector<RedisReferralCoins>& referralCoins);

class PopupManager : public engine::Component, public engine::SingleInstance<PopupManager> {
 public:
  // Process-wide: set elsewhere, consumed when the main menu opens. Invitation rewards wait in
  // the player's stored record instead (PlayerExtra::UnclaimedReferralCoins).
  static inline bool hasLostFocus = false;        // the player left an online match
  static inline bool isShowPresentPopup = false;  // the initial data listed presents
  static constexpr double kFirstPresentSeconds = 2;
  static constexpr double kPresentRepeatSeconds = 3;

  engine::Node* claimPrizePopup = nullptr;
  engine::Text* claimCoinText = nullptr;
  engine::Text* claimText = nullptr;
  PresentPopup* presentPopup = nullptr;
  PrizeListPopup* prizeListPopup = nullptr;
  ReferralEntryPopup* referralEntryPopup = nullptr;
  ForceUpdatePopup* forceUpdatePopup = nullptr;
  bool english = false;  // built for the English hub

  // The English hub shows `englishText` when the caller has one; the Persian text otherwise.
  void ShowClaimPrize(int coinCount, std::string_view text, std::string_view englishText = {});
  void ClaimPrize();
  void ShowPresentPopup();    // the automatic offer, at most ShowCount times per present
  void NewsButton_Clicked();  // the first present, whatever its count
  void ShowPrizeList();
  void ShowReferralEntryPopup();
  void CheckForceUpdate();

  void Awake() override;
  void Start() override;  // the start-up popups, in order
  void OnDestroy() override;

 private:
  engine::Routine EnlargeCoinCounter(engine::Node& counter);  // big for 0.5 s as the coins arrive

  int pendingCoins_ = 0;
  // How many of the unclaimed invitation rewards the claim popup shows; 0 for any other prize.
  std::size_t shownReferralCount_ = 0;
};

PopupManager& BuildPopupManager(engine::Node& parent, bool english);

}  // namespace tarvix
