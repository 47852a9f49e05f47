/*
 * Lets the player pick a match type and checks that the coins cover its fee. OnEnable loads
 * captions, fees and the VIP period from the online configuration, and either shows the choice or
 * requests an opponent for the type already selected. The Find methods compare the coins with the
 * fees stored by the setters, and Choose records the type before character selection. EntryFee
 * reads the configuration directly, so other screens can use it without this menu.
 */
#include "online/InitialOnlineLoadingMenu.h"

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "ui/Widgets.h"
#include "WebService_Scripts/Models/TimeSpanText.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "engine/scene/node.h"
#include "online/MatchRules.h"
#include "online/OnlineMenuManager.h"
#include "online/OnlineMenuPopupManager.h"

namespace tarvix {

namespace {

// Falls back to a default configuration when none has arrived, so callers can read fields without
// testing for it.
const OnlineConfig& Config() {
  static const OnlineConfig none;
  const auto& config = InitialDataWebServices::result.OnlineConfig;
  return config ? *config : none;
}

int Coins() { return GameManager::instance->player.CoinCount; }

void SetLabel(engine::Text* label, std::string_view text) {
  if (label) ui::SetText(*label, text);
}

void ShowDescription(std::string_view text) {
  if (OnlineMenuPopupManager::instance) OnlineMenuPopupManager::instance->ShowInfoPopup(text);
}

}  // namespace

// The final 0 covers a value outside the three listed types.
int EntryFee(MatchType type) {
  const OnlineConfig& config = Config();
  switch (type) {
    case MatchType::Normal: return config.NormalFee;
    case MatchType::Pro: return config.ProFee;
    case MatchType::VIP: return config.VipFee;
  }
  return 0;
}

// isFirstTime picks one of two panels. When it is false, the request reuses selectedMatchType,
// which must still hold the previous choice.
void InitialOnlineLoadingMenu::OnEnable() {
  if (modes) modes->SetActive(isFirstTime);
  if (loadingPanel) loadingPanel->SetActive(!isFirstTime);
  if (!isFirstTime) GetOpponentWebService::GetOpponent(selectedMatchType);

  const OnlineConfig& config = Config();
  SetLabel(normalText, BreakAtAmpersands(config.NormalText));
  SetLabel(proText, BreakAtAmpersands(config.ProText));
  SetLabel(vipText, BreakAtAmpersands(config.VipText));
  SetNormalModeFee(config.NormalFee);
  SetProModeFee(config.ProFee);
  SetVIPModeFee(config.VipFee);

  if (ProButton) ProButton->interactable = true;
  SetVipLook(true);
  // A missing or unreadable period counts as 0 seconds, which greys out the VIP button and makes
  // the timer show "-".
  const long long remaining = ParseTimeSpan(config.VipRemaining).value_or(0);
  if (remaining <= 0) SetVipLook(false);
  SetLabel(timerText, VipRemainingText(remaining));

  if (music) {
    music->clip = beforeMatchMusic;
    music->loop = true;
    music->Play();
  }
}

void InitialOnlineLoadingMenu::SetVipLook(bool active) {
  if (VIPButton == nullptr) return;
  VIPButton->interactable = active;
  if (auto* face = VIPButton->GetComponent<engine::Image>()) face->color = active ? engine::Color::White() : engine::Color::Bytes(150, 150, 150);
}

void InitialOnlineLoadingMenu::SetNormalModeFee(int fee) {
  normalFee_ = fee;
  SetLabel(normalFeeText, std::to_string(fee));
}

void InitialOnlineLoadingMenu::SetProModeFee(int fee) {
  proFee_ = fee;
  SetLabel(proFeeText, std::to_string(fee));
}

// The label shows a start caption instead of the number, but the fee is still stored and
// FindVIPOpp checks it.
void InitialOnlineLoadingMenu::SetVIPModeFee(int fee) {
  vipFee_ = fee;
  SetLabel(vipFeeText, "شروع");
}

// With a play count of 0 the coin test is skipped. With a count of 1, a fee of 100 and 99 coins,
// the method returns without changing the selection.
void InitialOnlineLoadingMenu::FindNormalOpp() {
  // The first match is free: it may be chosen with no coins at all.
  if (Prefs::Get(keys::OnlinePlayCount) != 0 && Coins() < normalFee_) return;
  Choose(MatchType::Normal);
}

void InitialOnlineLoadingMenu::FindProOpp() {
  if (Coins() < proFee_) return;
  Choose(MatchType::Pro);
}

void InitialOnlineLoadingMenu::FindVIPOpp() {
  if (Coins() < vipFee_) return;
  Choose(MatchType::VIP);
}

// The type is stored before the menu changes, so that whatever opens next already sees the new
// choice.
void InitialOnlineLoadingMenu::Choose(MatchType type) {
  selectedMatchType = type;
  if (OnlineMenuManager::instance) OnlineMenuManager::instance->GoToCharacterSelectMenu();
}

void InitialOnlineLoadingMenu::ShowNormalDesc() { ShowDescription(Config().NormalDescription); }
void InitialOnlineLoadingMenu::ShowProDesc() { ShowDescription(Config().ProDescription); }
void InitialOnlineLoadingMenu::ShowVIPDesc() { ShowDescription(Config().VipDescription); }

// Focus loss is barred before the finder opens; BeforeAfterMatchMenu::PrepareAfter allows it again
// after the match.
void InitialOnlineLoadingMenu::OpponentFound() {
  if (OnlineMenuManager::instance) {
    OnlineMenuManager::instance->canLoseFocus = false;
    OnlineMenuManager::instance->GoToOpponentFinderMenu();
  }
}

}  // namespace tarvix
