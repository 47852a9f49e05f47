// A plain main menu until the real one is registered: the player's coins and stars.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class MainMenuPlaceholder : public engine::Component, public engine::SingleInstance<MainMenuPlaceholder> {
 public:
  engine::Text* coinText = nullptr;
  engine::Text* starText = nullptr;

  void UpdateCoins();  // shows the balance and the stars in Persian digits
  void Awake() override;
  void OnDestroy() override { ReleaseInstance(); }
};

// The "MainMenu" scene of this placeholder.
void BuildMainMenuPlaceholder(engine::Node& root);

}  // namespace tarvix
