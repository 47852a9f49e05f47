/*
 * Runs the gifts popup: Show sets each button and badge from stored flags, the daily timer and the
 * server's initial data, and the click handlers then pay out. Payments go through PopupManager's
 * claim popup, while this code records what has been claimed. The one-time prizes live in a table
 * indexed by OneTimePrizeId, and the badges array uses the same index.
 */
#include "rewards/PrizeListPopup.h"

#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Popup_Scripts/PopupManager.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/RedeemCodeWebServices.h"
#include "engine/text/persian.h"
#include "rewards/DailyGift.h"
#include "rewards/ReferralPopup.h"
#include "rewards/VideoAd_Scripts/VideoAdManager.h"
#include "social/IntentManager.h"

namespace tarvix {
namespace {

// The rows must stay in the order of OneTimePrizeId, because PrizeOf uses the enum value as the
// index: SecondPartnerApp is 3 and picks the last row. The 50 in the texts is written by hand and
// has to change together with kOneTimePrizeCoins.
constexpr std::array<OneTimePrize, 4> kOneTimePrizes = {{
    {keys::IsTelegramJoinedClaimed, "telegramPage", "50 سکه هدیه برای عضویت در\r\n کانال تلگرام",
     "50 coins for joining\nour Telegram channel"},
    {keys::IsInstaJoinedClaimed, "instagramPage", "50 سکه هدیه برای عضویت در\r\n صفحه اینستاگرام",
     "50 coins for following\nour Instagram page"},
    {keys::IsVarendoModernClaimed, "firstPartnerAppPage", "50 سکه هدیه برای دانلود بازی\r\n وارندو مدرن",
     "50 coins for downloading\nVarendo Modern"},
    {keys::IsMelodrixClaimed, "secondPartnerAppPage", "50 سکه هدیه برای دانلود بازی\r\n ملودریکس",
     "50 coins for downloading\nMelodrix"},
}};

}  // namespace

const OneTimePrize& PrizeOf(OneTimePrizeId id) { return kOneTimePrizes[static_cast<std::size_t>(id)]; }

void PrizeListPopup::Show() {
  // A recovered account sees no badges, matching ClaimOneTimePrize, which pays it no one-time
  // prizes.
  const bool recovered = Prefs::Get(keys::AccountRecovered);
  secondPartnerButton->SetActive(InitialDataWebServices::result.Activator);
  dailyRewardButton->interactable = DailyGift::IsSpideyTime();
  for (std::size_t index = 0; index < kOneTimePrizes.size(); ++index)
    badges[index]->SetActive(!recovered && !Prefs::Get(kOneTimePrizes[index].claimed));
  FixedUpdate();
  content->SetActive(true);
}

void PrizeListPopup::Close() { content->SetActive(false); }

// Polled because an ad can become available or run out while the popup is open. The null checks
// cover the time before the builder has filled in the pointers.
void PrizeListPopup::FixedUpdate() {
  if (content && content->activeSelf() && videoButton)
    videoButton->interactable = VideoAdManager::instance && VideoAdManager::instance->IsAdAvailable();
}

void PrizeListPopup::ClaimDailyReward() {
  // The button's state doubles as the claim guard: Show sets it from the daily timer, and the last
  // line here clears it, so a second press pays nothing.
  if (!dailyRewardButton->interactable) return;
  if (PopupManager::instance) PopupManager::instance->ShowClaimPrize(kDailyRewardCoins, "25 سکه جایزه روزانه", "Your daily reward: 25 coins");
  // Recorded before the shop button is refreshed, since that button's glow depends on whether the
  // daily gift is still due.
  DailyGift::MarkClaimed();
  if (MainMenuScript::instance) MainMenuScript::instance->SetShopButtonState();
  dailyRewardButton->interactable = false;
}

void PrizeListPopup::WatchVideoButton_Clicked() {
  if (VideoAdManager::instance) VideoAdManager::instance->ShowAd();
}

void PrizeListPopup::ReferralButton_Clicked() {
  if (referralPopup) referralPopup->Show();
}

// The address opens on every press, but the coins are offered only while the prize's flag is
// unset.
void PrizeListPopup::ClaimOneTimePrize(OneTimePrizeId id) {
  const OneTimePrize& prize = PrizeOf(id);
  IntentManager::OpenSetting(prize.addressSetting);
  if (!Prefs::Get(prize.claimed) && !Prefs::Get(keys::AccountRecovered) && PopupManager::instance)
    PopupManager::instance->ShowClaimPrize(kOneTimePrizeCoins, prize.text, prize.englishText);
  Prefs::Set(prize.claimed, true);
  badges[static_cast<std::size_t>(id)]->SetActive(false);
}

// The answer may come after the popup is destroyed, so the callback looks up the current instance
// instead of capturing this one.
void PrizeListPopup::RedeemCode() {
  RedeemCodeWebServices::RedeemCode(redeemField->text, [](int coins) {
    if (instance) instance->ShowRedeemOutcome(coins);
  });
}

void PrizeListPopup::ShowRedeemOutcome(int coins) {
  // Emptied on success and failure alike, because the outcome text below is a placeholder and
  // shows only in an empty field.
  redeemField->SetText("");
  if (coins <= 0) {
    redeemField->placeholder = english ? "That code is not valid" : engine::PersianDisplay("کد جایزه نامعتبر است");
    return;
  }
  if (PopupManager::instance)
    PopupManager::instance->ShowClaimPrize(coins, std::to_string(coins) + " سکه هدیه برای استفاده از\r\n کد جایزه",
                                           std::to_string(coins) + " coins for your gift code");
  // Puts the normal prompt back, which an earlier rejected code may have replaced.
  redeemField->placeholder = english ? std::string(kEnglishRedeemPlaceholder)
                                     : engine::PersianDisplay(kPersianRedeemPlaceholder);
}

}  // namespace tarvix
