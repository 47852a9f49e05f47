// The word-connect hints: a paid hint that uncovers one hidden crossword letter, and a free
// shuffle of the wheel.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"

namespace tarvix {

class CookieHelpScript : public engine::Component, public engine::SingleInstance<CookieHelpScript> {
 public:
  static constexpr int helpCost = 50;

  engine::Button* hintButton = nullptr;
  engine::Button* ShuffleButton = nullptr;
  bool isTutorial = false;  // set by the tutorial: the hint is free and needs no balance

  void Awake() override { ClaimInstance(this); }

  void GetHelp();         // the hint button
  void ShuffleCookies();  // the shuffle button
  void ResetHelp();       // both buttons usable again
  // After a letter was uncovered: completes `answer` when all its cells are shown.
  void CheckforWordCreation(const std::string& cellNumbers, const std::string& answer);
};

}  // namespace tarvix
