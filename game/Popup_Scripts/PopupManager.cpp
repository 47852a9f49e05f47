#include "Popup_Scripts/PopupManager.h"

#include <string>

#include "Helper_Scripts/GameManager.h"
#include "ui/Widgets.h"

namespace tarvix {

void PopupManager::ShowClaimPrize(int coinCount, std::string_view text) {
  pendingCoins_ = coinCount;
  ui::SetText(*claimCoinText, std::to_string(coinCount));
  ui::SetText(*claimText, text);
  claimPrizePopup->SetActive(true);
}

void PopupManager::ClaimPrize() {
  GameManager& game = *GameManager::instance;
  game.player.CoinCount += pendingCoins_;
  pendingCoins_ = 0;
  game.player.Save();
  game.PlayGetCoinClip();
  game.SetUiElements();
  claimPrizePopup->SetActive(false);
}

PopupManager& BuildPopupManager(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("PopupManager");
  holder.drawOrder = 55;
  auto& manager = holder.AddComponent<PopupManager>();
  engine::Node& popup = holder.AddChild("ClaimPrize");
  manager.claimPrizePopup = &popup;
  engine::Node& card = ui::PopupCard(popup, {880, 660});
  ui::Picture(card, "Glow", "glow", {420, 420}, {0, 150});
  ui::Picture(card, "Coin", "coin", {170, 170}, {0, 150});
  manager.claimCoinText = &ui::Label(card, "Coins", "", {400, 100}, {0, 10}, 72, ui::palette::kTitle, true);
  manager.claimText = &ui::Label(card, "Text", "", {780, 150}, {0, -90}, 44, ui::palette::kInk);
  ui::PushButton(card, "Claim", "button_green", {400, 150}, {0, -230}, engine::Color::White(), "دریافت",
                 [&manager] { manager.ClaimPrize(); });
  popup.SetActive(false);
  return manager;
}

}  // namespace tarvix
