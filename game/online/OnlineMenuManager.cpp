/*
 * Switches between the screens of the online area and handles the back key. The GoTo methods pass
 * through ShowOnly, which leaves at most one of the five main screens active, while the wheel of
 * fortune and the loading panel are switched separately on top. Entering the gameplay screen also
 * starts the match. ReturnToHome ends tracing and the running coroutines before it loads the main
 * menu.
 */
#include "online/OnlineMenuManager.h"

#include "Popup_Scripts/PromptBuyItemPopup.h"
#include "Popup_Scripts/SorryPopup.h"
#include "cookie/LineRendererCookie.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "online/BeforeAfterMatchMenu.h"
#include "online/OnlineGameplayScripts.h"
#include "online/OnlineMenuPopupManager.h"
#include "online/OpponentScript.h"
#include "online/StickerPackContainer.h"
#include "story/TutorialScript.h"

namespace tarvix {

void OnlineMenuManager::TurnOnMenu() {
  if (onlineMenu) onlineMenu->SetActive(true);
}

void OnlineMenuManager::TurnOffMenu() {
  if (onlineMenu) onlineMenu->SetActive(false);
}

// The others are hidden before the new screen is shown, so two are not active together. A screen
// that is already active is not switched off and on, and null hides all five.
void OnlineMenuManager::ShowOnly(engine::Node* screen) {
  for (engine::Node* each : {initialOnlineLoadingMenu, characterSelectMenu, opponentFinderMenu, beforeAfterMatchMenu, gameplayMenu})
    if (each && each != screen) each->SetActive(false);
  if (screen) screen->SetActive(true);
}

void OnlineMenuManager::GoToInitialOnlineLoadingMenu() { ShowOnly(initialOnlineLoadingMenu); }
void OnlineMenuManager::GoToCharacterSelectMenu() {
  ShowOnly(characterSelectMenu);
  // The guide is asked after the screen is active, so it can explain what is shown.
  if (TutorialScript::instance) TutorialScript::instance->CheckOnlinecharacterSelect();
}
void OnlineMenuManager::GoToOpponentFinderMenu() { ShowOnly(opponentFinderMenu); }

void OnlineMenuManager::GoToBeforeAfterMatchMenu() {
  ShowOnly(beforeAfterMatchMenu);
  StickerPackContainer::isSendingAutoSticker = false;
}

void OnlineMenuManager::GoToGameplayMenu() {
  ShowOnly(gameplayMenu);
  StickerPackContainer::isSendingAutoSticker = false;
  // The match starts once its screen is active. The -1 leaves the opponent's value to the server's
  // answer.
  if (OnlineGameplayScripts::instance) OnlineGameplayScripts::instance->StartPlaying(-1);
}

void OnlineMenuManager::ShowWheelOfFortune() {
  if (wheelOfFortune) wheelOfFortune->SetActive(true);
}

void OnlineMenuManager::HideWheelOfFortune() {
  if (wheelOfFortune) wheelOfFortune->SetActive(false);
}

void OnlineMenuManager::ShowLoading() {
  if (loading) loading->SetActive(true);
}

void OnlineMenuManager::HideLoading() {
  if (loading) loading->SetActive(false);
}

void OnlineMenuManager::Update() {
  if (!engine::CurrentInput().GetKeyDown(engine::Key::Back)) return;
  // The guide comes first: while it takes the key, nothing below may close or leave a screen.
  if (TutorialScript::instance && TutorialScript::instance->TakesBackKey()) return;
  auto shown = [](engine::Node* screen) { return screen && screen->activeSelf(); };
  OnlineMenuPopupManager* popups = OnlineMenuPopupManager::instance;
  // One press does one thing. The order runs from the connection popup through the other popups to
  // the screens, so a popup is closed before the screen under it is left.
  if (popups && popups->isNoConnectionShown()) popups->CloseNoConnectionPopup();
  else if (SorryPopup::instance && SorryPopup::instance->content && SorryPopup::instance->content->activeSelf()) SorryPopup::instance->ClosePopup();
  else if (popups && popups->infoPopup && popups->infoPopup->activeSelf()) popups->HideInfoPopup();
  else if (PromptBuyItemPopup::instance && PromptBuyItemPopup::instance->isShown()) PromptBuyItemPopup::instance->Cancel();
  else if (shown(wheelOfFortune)) return;  // a prize on the wheel, maybe paid for, is accepted first
  else if (shown(characterSelectMenu)) GoToInitialOnlineLoadingMenu();
  // A match that has started is played to the end; elsewhere the key leaves the area.
  else if (shown(initialOnlineLoadingMenu) || (shown(beforeAfterMatchMenu) && !BeforeAfterMatchMenu::isBefore)) ReturnToHome();
}

// Works only through shared instances, so the match type screen's back button can call it without
// a manager object. Stopping the coroutines keeps the match and the opponent from going on while
// the menu loads.
void OnlineMenuManager::ReturnToHome() {
  if (LineRendererCookie::instance) LineRendererCookie::instance->EndDrag();
  if (OnlineGameplayScripts::instance) OnlineGameplayScripts::instance->StopAllCoroutines();
  if (OpponentScript::instance) OpponentScript::instance->StopAllCoroutines();
  engine::Runtime& runtime = engine::Runtime::Current();
  // A scene that is not registered is not requested, and the current one then stays.
  if (runtime.scenes().IsRegistered("MainMenu")) engine::LoadSceneAsync("MainMenu");
}

}  // namespace tarvix
