// The gifts popup: the daily reward, a rewarded video, one-time prizes for following the game
// and trying partner apps, the referral popup and the redeem-code field.
#pragma once

#include <array>
#include <string_view>

#include "Helper_Scripts/PreferenceKeys.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace tarvix {

class ReferralPopup;

// A prize paid once per install for opening an outside address.
struct OneTimePrize {
  SecureKey<bool> claimed;
  std::string_view addressSetting;  // the settings key of the address opened
  std::string_view text;         // what the claim popup says, in Persian
  std::string_view englishText;  // and in English
};

// The redeem field's prompt while it is empty.
inline constexpr std::string_view kPersianRedeemPlaceholder = "کد جایزه را اینجا وارد نمایید...";
inline constexpr std::string_view kEnglishRedeemPlaceholder = "Enter a gift code here";

enum class OneTimePrizeId { Telegram, Instagram, FirstPartnerApp, SecondPartnerApp };

const OneTimePrize& PrizeOf(OneTimePrizeId id);

class PrizeListPopup : public engine::Component, public engine::SingleInstance<PrizeListPopup> {
 public:
  static constexpr int kDailyRewardCoins = 25;
  static constexpr int kOneTimePrizeCoins = 50;

  engine::Node* content = nullptr;
  engine::Button* dailyRewardButton = nullptr;
  engine::Button* videoButton = nullptr;
  engine::Node* secondPartnerButton = nullptr;
  std::array<engine::Node*, 4> badges{};  // by OneTimePrizeId
  engine::InputField* redeemField = nullptr;
  ReferralPopup* referralPopup = nullptr;
  bool english = false;  // built for the English hub

  void Show();
  void Close();
  void ClaimDailyReward();
  void WatchVideoButton_Clicked();
  void ReferralButton_Clicked();
  void ClaimOneTimePrize(OneTimePrizeId id);  // the four follow and partner buttons
  void RedeemCode();

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
  void FixedUpdate() override;  // the video button follows the ad's availability

 private:
  void ShowRedeemOutcome(int coins);
};

PrizeListPopup& BuildPrizeListPopup(engine::Node& parent, bool english);

}  // namespace tarvix
