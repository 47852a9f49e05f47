// The wheel of chance shown over the level-finish popup: one spin, a prize picked in advance by
// weighted chance, five seconds of turning, and the prize added to the level's reward.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/PrizeItem.h"
#include "rewards/WheelRules.h"

namespace tarvix {

class WheelOfChance : public engine::Component, public engine::SingleInstance<WheelOfChance> {
 public:
  std::array<PrizeItem, kWheelSegmentCount> allPrizes{};
  engine::Node* wheel = nullptr;
  bool isRotating = false;
  engine::Button* rotateButton = nullptr;
  std::vector<engine::Text*> prizeText;       // segment labels, in segment order
  std::vector<engine::Image*> frameLights;    // lamps, in animation order
  engine::Node* wheelContainer = nullptr;
  std::vector<engine::Image*> buttonBGs;      // segment backgrounds, dimmed while spinning
  std::optional<PrizeItem> selectedPrize;
  engine::Text* wonText = nullptr;            // what the spin won, once the wheel stops

  void CreatePrizeList(int levelNumber);
  void ShowWheel();
  void ResetWheel();
  void RotateWheel();
  void HideWheel();

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  engine::Routine AnimateLamps();
  engine::Routine ShowPrize();
  void GrantPrize(const PrizeItem& prize);
  void SetLamp(engine::Image& lamp, bool on);
  engine::RoutineHandle lamps_;
};

// Spins its picture slowly behind the wheel, each time it is shown.
class WheelBGLight : public engine::Component {
 public:
  bool clockWise = false;
  void OnEnable() override;
};

// Builds the wheel overlay (hidden) under `parent`.
WheelOfChance& BuildWheelOfChance(engine::Node& parent);

// A wheel's spin button as it is pressed, on both wheels: it stops taking presses and dips 25
// units and back, 0.2 s each way.
void PressSpinButton(engine::Button& button);

}  // namespace tarvix
