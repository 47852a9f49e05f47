// What a hint refused for coins shows on a gameplay screen that has it: the price, and the way to
// the menu's shop, whose gifts and prizes earn more coins. Back or its close button shuts it.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class CoinsOfferPopup : public engine::Component, public engine::SingleInstance<CoinsOfferPopup> {
 public:
  engine::Node* panel = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* bodyText = nullptr;
  engine::Text* shopCaption = nullptr;
  std::function<void()> leaveForMenu;  // the screen's own way back to the edition's menu

  void Show(int hintCost);
  void Close();
  bool shown() const;
  void GoToShop();  // the menu opens on its shop page

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

// Builds the popup (hidden) under `canvas`.
CoinsOfferPopup& BuildCoinsOfferPopup(engine::Node& canvas, std::function<void()> leaveForMenu);

}  // namespace tarvix
