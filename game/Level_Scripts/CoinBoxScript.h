// The coin box of a screen: shows the balance and counts coins into it with a flourish.
#pragma once

#include <optional>

#include "Menu_Scripts/CountingNumber.h"
#include "effects/EditionLooks.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class CoinBoxScript : public engine::Component, public engine::SingleInstance<CoinBoxScript> {
 public:
  engine::Text* coinText = nullptr;   // the displayed balance, drawn at scale 2
  std::string fontEn = kEnglishFont;
  engine::Node* plusSign = nullptr;   // decoration, hidden in the English edition

  // Adds coins (negative subtracts). The flourish has a fixed timing; `duration` is kept for
  // callers that pass one.
  void IncrementCoins(int increasedCoins, float duration = 0);
  void Increment(int increasedCoins, float duration = 0) { IncrementCoins(increasedCoins, duration); }
  void ShowBalance();  // counts up (or down) to the balance while the box is on screen

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  engine::Routine Flourish(int increasedCoins);
  CountingNumber& Count();

  std::optional<CountingNumber> count_;
};

}  // namespace tarvix
