/*
 * Coordinates the menu's popups and pays out coin prizes. Start looks at state left by earlier
 * events (unclaimed invitation rewards, a lost match, a forced update) and begins the repeating
 * check for presents. Showing a prize only records the amount; ClaimPrize adds it to the player,
 * saves and refreshes the display. GameManager reaches the forced-update check through a hook that
 * is installed in Awake and removed in OnDestroy.
 */
#include "Popup_Scripts/PopupManager.h"

#include <algorithm>
#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Popup_Scripts/ForceUpdatePopup.h"
#include "Popup_Scripts/SorryPopup.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "effects/ScalePops.h"
#include "rewards/PresentPopup.h"
#include "rewards/PrizeListPopup.h"
#include "rewards/ReferralPopup.h"
#include "engine/tween/tweens.h"
#include "ui/Widgets.h"

namespace tarvix {
namespace {

constexpr ui::EditionText kLostFocusText{
    "درصورتیکه به هر دلیل از صفحه بازی\r\n خارج شوید، برنامه از سمت شما \r\nترک زمین را برای سرور ارسال می کند.",
    "If you leave the game screen for any reason,\nthe game tells the server\nthat you left the match."};

}  // namespace

// Friends worth 50 and 30 coins give 80 and "80 coins for inviting 2 friends"; a single friend
// gets the singular. An empty list gives 0 coins, so Start checks for that first.
ReferralPrize ReferralPrizeOf(const std::vector<RedisReferralCoins>& referralCoins) {
  ReferralPrize prize;
  for (const RedisReferralCoins& friendJoined : referralCoins) prize.coins += friendJoined.Coins;
  prize.text = std::to_string(prize.coins) + " سکه جایزه شما به خاطر \r\n دعوت از " + std::to_string(referralCoins.size()) +
               " دوست";
  const std::size_t friends = referralCoins.size();
  prize.englishText = std::to_string(prize.coins) + " coins for inviting " + std::to_string(friends) +
                      (friends == 1 ? " friend" : " friends");
  return prize;
}

void PopupManager::Awake() {
  ClaimInstance(this);
  // Captures nothing and looks up the instance when called, so the hook does not hold a pointer to
  // one particular manager.
  GameManager::hooks.showForceUpdatePopup = [] {
    if (instance) instance->CheckForceUpdate();
  };
}

void PopupManager::OnDestroy() {
  // Only the current instance removes the hook, so destroying an older manager leaves a newer
  // one's hook alone. The comparison has to come before ReleaseInstance.
  if (instance == this) GameManager::hooks.showForceUpdatePopup = {};
  ReleaseInstance();
}

void PopupManager::Start() {
  const std::vector<RedisReferralCoins>& unclaimed = GameManager::instance->playerExtra.UnclaimedReferralCoins;
  if (!unclaimed.empty()) {
    const ReferralPrize prize = ReferralPrizeOf(unclaimed);
    ShowClaimPrize(prize.coins, prize.text, prize.englishText);
    // Must follow ShowClaimPrize, which resets this count to 0; set earlier, it would be lost and
    // the rewards would stay in the list after being paid.
    shownReferralCount_ = unclaimed.size();
  }
  if (hasLostFocus) {
    if (SorryPopup::instance) SorryPopup::instance->ShowPopup(kLostFocusText);
    // Cleared even when there is no SorryPopup to show, so the warning does not turn up in a later
    // menu.
    hasLostFocus = false;
  }
  // First runs after 2 seconds, then every 3. The timer isn't stopped after an offer; later calls
  // return early because the flag is off.
  InvokeRepeating([this] { ShowPresentPopup(); }, kFirstPresentSeconds, kPresentRepeatSeconds);
  CheckForceUpdate();
}

void PopupManager::ShowClaimPrize(int coinCount, std::string_view text, std::string_view englishText) {
  // Replaced, not added to: a claim pays the amount last shown.
  pendingCoins_ = coinCount;
  shownReferralCount_ = 0;  // a prize shown over the invitation rewards leaves them for the next menu
  ui::SetText(*claimCoinText, std::to_string(coinCount), ui::WritingOf(english));
  ui::SetText(*claimText, ui::EditionText{text, englishText}, english);
  claimPrizePopup->SetActive(true);
}

void PopupManager::ClaimPrize() {
  GameManager& game = *GameManager::instance;
  game.player.CoinCount += pendingCoins_;
  // Zeroed at once, so another press before a new prize is shown adds nothing.
  pendingCoins_ = 0;
  // Only the rewards the popup showed are paid: one arriving meanwhile waits for the next menu.
  auto& unclaimed = game.playerExtra.UnclaimedReferralCoins;
  // With 2 rewards shown and 3 now stored, the first 2 are removed, which relies on new ones being
  // added at the end. The min keeps the range valid if the list has become shorter.
  unclaimed.erase(unclaimed.begin(), unclaimed.begin() + static_cast<std::ptrdiff_t>(std::min(shownReferralCount_, unclaimed.size())));
  shownReferralCount_ = 0;
  game.player.Save();
  game.PlayGetCoinClip();
  game.SetUiElements();
  claimPrizePopup->SetActive(false);
  if (MainMenuScript::instance && MainMenuScript::instance->coinCounter)
    StartCoroutine(EnlargeCoinCounter(MainMenuScript::instance->coinCounter->node()));
}

// Growing takes 0.2 s of the 0.5 s wait, so the counter stays large for about 0.3 s before
// shrinking. The node is used again after the wait and must still exist then.
engine::Routine PopupManager::EnlargeCoinCounter(engine::Node& counter) {
  engine::KillTweens(counter);
  engine::ScaleTo(counter, 1.3f, 0.2f).SetTarget(counter);
  co_await engine::WaitForSeconds(0.5);
  engine::ScaleTo(counter, 1, 0.2f).SetTarget(counter);
}

// Offers only the first present, and counts the offers in Prefs under its id. With ShowCount 3, a
// stored 2 still shows it and becomes 3, after which the call returns early. The flag is cleared
// on showing, so there is one automatic offer each time it is set.
void PopupManager::ShowPresentPopup() {
  const std::vector<ClientPresent>& presents = InitialDataWebServices::result.Presents;
  if (!isShowPresentPopup || presents.empty() || presentPopup == nullptr) return;
  const ClientPresent& present = presents.front();
  const auto offered = keys::Presents(present.PresentId);
  const int count = Prefs::Get(offered);
  if (count >= present.ShowCount) return;
  isShowPresentPopup = false;
  presentPopup->ShowInformationPopup(present);
  Prefs::Set(offered, count + 1);
}

// Neither reads nor raises the stored count, so opening the news does not use up an automatic
// offer.
void PopupManager::NewsButton_Clicked() {
  const std::vector<ClientPresent>& presents = InitialDataWebServices::result.Presents;
  if (!presents.empty() && presentPopup) presentPopup->ShowInformationPopup(presents.front());
}

void PopupManager::ShowPrizeList() {
  if (prizeListPopup) prizeListPopup->Show();
}

void PopupManager::ShowReferralEntryPopup() {
  if (referralEntryPopup) referralEntryPopup->Show();
}

void PopupManager::CheckForceUpdate() {
  GameManager* game = GameManager::instance;
  // If the popup is missing the request stays set for a later call; once shown, it is cleared so
  // the next menu does not repeat it.
  if (game == nullptr || !game->isForceUpdate || forceUpdatePopup == nullptr) return;
  game->isForceUpdate = false;
  forceUpdatePopup->Show(english);
}

PopupManager& BuildPopupManager(engine::Node& parent, bool english) {
  engine::Node& holder = parent.AddChild("PopupManager");
  holder.drawOrder = 55;
  auto& manager = holder.AddComponent<PopupManager>();
  manager.english = english;
  engine::Node& popup = holder.AddChild("ClaimPrize");
  manager.claimPrizePopup = &popup;
  engine::Node& card = PoppingCard(popup, {880, 660});
  ui::Picture(card, "Glow", "glow", {420, 420}, {0, 150});
  ui::Picture(card, "Coin", "coin", {170, 170}, {0, 150});
  manager.claimCoinText = &ui::Label(card, "Coins", "", {400, 100}, {0, 10}, 72, ui::palette::kTitle, true);
  manager.claimText = &ui::Label(card, "Text", "", {780, 150}, {0, -90}, 44, ui::palette::kInk);
  ui::PushButton(card, "Claim", "button_green", {400, 150}, {0, -230}, engine::Color::White(),
                 english ? "Claim" : "دریافت", [&manager] { manager.ClaimPrize(); }, ui::WritingOf(english));
  popup.SetActive(false);
  // These popups are attached to the parent, not to this manager's holder, so they don't sit
  // beneath its node.
  manager.presentPopup = &BuildPresentPopup(parent, english);
  manager.prizeListPopup = &BuildPrizeListPopup(parent, english);
  manager.prizeListPopup->referralPopup = &BuildReferralPopup(parent, english);
  manager.referralEntryPopup = &BuildReferralEntryPopup(parent, english);
  // Takes no language, because CheckForceUpdate passes it when showing.
  manager.forceUpdatePopup = &BuildForceUpdatePopup(parent);
  return manager;
}

}  // namespace tarvix
