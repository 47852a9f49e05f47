// The four hints of the grid-mode screen: a letter put in place, a whole word put in place, the
// meanings of the answers, and a shuffle that may drop tiles on their letters. Each costs coins
// (nothing while the tutorial teaches one) and is reported to analytics.
#pragma once

#include <string_view>

#include "Helper_Scripts/EnumHelpers.h"
#include "engine/audio/audio.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"

namespace tarvix {


class HintScript : public engine::Component, public engine::SingleInstance<HintScript> {
 public:
  engine::Button* LetterHintButton = nullptr;
  engine::Button* WordHintButton = nullptr;
  engine::Button* MeaningHintButton = nullptr;
  engine::Button* ShuffleHintButton = nullptr;

  static constexpr int letterHintCost = 30;
  static constexpr int wordHintCost = 60;
  static constexpr int shuffleHintCost = 50;
  static constexpr int meaningHintCost = 90;

  bool isTutorial = false;         // set by the tutorial around the level that teaches a hint
  bool isMeaningHintUsed = false;  // paid for in this level: the panel opens again for free

  void LetterHint();
  void WordHint();
  void MeaningHint();
  void ShuffleHint();
  void EnableHintButtons();  // only while some tile is still loose
  void DisableHintButtons();
  void HideMeaningHint();    // until the screen is opened anew
  // Brings the letter of `selectedIndex` (0-based; -1: a random loose position) into place.
  void DiscoverOneLetter(int selectedIndex, bool fromWordHint);

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  bool Pay(int cost, const engine::AudioClip& clip);  // false when refused
  void SetButtonsInteractable(bool interactable);
  void SendEvent(std::string_view helpType) const;
  engine::Routine LetterHintRoutine();
  engine::Routine WordHintRoutine();
  engine::Routine ShuffleHintRoutine();
};

}  // namespace tarvix
