// The online area's screen switcher: matchmaking, character select, opponent finder, the
// before/after-match screen and the match itself, one shown at a time, with the loading overlay
// and the online wheel. Leaving the area goes back to the main menu.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class OnlineMenuManager : public engine::Component, public engine::SingleInstance<OnlineMenuManager> {
 public:
  engine::Node* onlineMenu = nullptr;  // the whole area
  engine::Node* initialOnlineLoadingMenu = nullptr;
  engine::Node* characterSelectMenu = nullptr;
  engine::Node* opponentFinderMenu = nullptr;
  engine::Node* beforeAfterMatchMenu = nullptr;
  engine::Node* gameplayMenu = nullptr;
  engine::Node* wheelOfFortune = nullptr;  // built by the online wheel; none until then
  engine::Node* loading = nullptr;
  bool canLoseFocus = true;  // false from the opponent's arrival until the result is shown

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
  void Update() override;  // the back key

  void TurnOnMenu();
  void TurnOffMenu();
  void GoToInitialOnlineLoadingMenu();
  void GoToCharacterSelectMenu();
  void GoToOpponentFinderMenu();
  void GoToBeforeAfterMatchMenu();
  void GoToGameplayMenu();
  void ShowWheelOfFortune();
  void HideWheelOfFortune();
  void ShowLoading();
  void HideLoading();

  static void ReturnToHome();

 private:
  void ShowOnly(engine::Node* screen);
};

}  // namespace tarvix
