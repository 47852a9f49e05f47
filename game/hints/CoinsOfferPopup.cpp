/*
 * Builds and runs a popup that tells the player the coins do not cover a hint and offers the way
 * to the menu's shop. BuildCoinsOfferPopup creates it hidden with empty labels; Show fills them in
 * the edition's language and reveals the panel, and the two buttons lead to GoToShop or Close.
 */
#include "hints/CoinsOfferPopup.h"

#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Menu_Scripts/Edition.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace palette = ui::palette;

void CoinsOfferPopup::Show(int hintCost) {
  // English reads left to right: it skips the Persian display conversion.
  if (IsEnglishEdition()) {
    titleText->text = "Not enough coins";
    bodyText->text = "This hint costs " + std::to_string(hintCost) + " coins. The shop's gifts bring more.";
    shopCaption->text = "Shop";
  } else {
    ui::SetText(*titleText, "سکه کافی نداری");
    ui::SetText(*bodyText, "این راهنما " + std::to_string(hintCost) + " سکه است. هدیه‌های فروشگاه سکه می‌دهند.");
    ui::SetText(*shopCaption, "فروشگاه");
  }
  // Comes last, so the panel appears with its texts in place.
  panel->SetActive(true);
}

void CoinsOfferPopup::Close() { panel->SetActive(false); }

bool CoinsOfferPopup::shown() const { return panel->activeInHierarchy(); }

void CoinsOfferPopup::GoToShop() {
  Close();
  // Both flags are set before leaveForMenu runs, so they are in place whenever that callback
  // brings up the menu.
  MainMenuScript::openOnShop = true;
  GameManager::instance->backToLevelSelect = false;
  if (leaveForMenu) leaveForMenu();
}

CoinsOfferPopup& BuildCoinsOfferPopup(engine::Node& canvas, std::function<void()> leaveForMenu) {
  engine::Node& root = canvas.AddChild("CoinsOffer");
  // Sits on the root and not on the panel, so hiding the panel does not switch off this
  // component's own node.
  auto& offer = root.AddComponent<CoinsOfferPopup>();
  offer.leaveForMenu = std::move(leaveForMenu);
  engine::Node& panel = root.AddChild("Panel");
  ui::DimLayer(panel, "Dim");
  ui::Card(panel, "Card", {880, 620}, {0, 0});
  ui::Picture(panel, "Coin", "coin", {150, 150}, {0, 250});
  offer.titleText = &ui::Label(panel, "Title", "", {800, 110}, {0, 110}, 60, palette::kTitle, true);
  offer.bodyText = &ui::Label(panel, "Body", "", {760, 140}, {0, -20}, 42, palette::kInk);
  // `offer` is a reference, so the handler reaches the component itself and stays usable after
  // this function returns.
  engine::Button& shop = ui::PushButton(panel, "Shop", "button_small_green", {288, 160}, {0, -190}, palette::kGreen, "",
                                        [&offer] { offer.GoToShop(); });
  offer.shopCaption = &ui::Label(shop.node(), "Caption", "", {240, 110}, {0, 4}, 52, engine::Color::White(), true);
  engine::Button& close = ui::PushButton(panel, "Close", "button_round_red", {110, 110}, {390, 260}, palette::kRed, "",
                                         [&offer] { offer.Close(); });
  ui::Picture(close.node(), "Icon", "icon_close", {60, 60}, {0, 2});
  // Show, Close and shown all go through this pointer, so it is set before the popup is handed
  // out.
  offer.panel = &panel;
  panel.SetActive(false);
  return offer;
}

}  // namespace tarvix
