// The game's process-wide state (static members that outlive a screen) back to a fresh start,
// so that no test sees what an earlier one left behind. A new static of the game belongs here.
#pragma once

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/LevelCatalogs.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "Level_Scripts/LevelSelectManager.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Popup_Scripts/PopupManager.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/RegisterWebServices.h"
#include "cookie/CookieGameplayScripts.h"

namespace tarvix::testing {

inline void ResetSharedGameState() {
  GameManager::hooks = {};
  LevelSelectCounts::donut1FaLevelcount = LevelSelectCounts::donut2FaLevelcount = 0;
  LevelSelectCounts::bonzaFaLevelcount = LevelSelectCounts::cookieFaLevelcount = 0;
  LevelSelectCounts::jellyFaLevelcount = 0;
  LevelSelectCounts::donut1EnLevelcount = LevelSelectCounts::donut2EnLevelcount = 0;
  LevelSelectCounts::bonzaEnLevelcount = LevelSelectCounts::cookieEnLevelcount = 0;
  LevelSelectManager::selectedLevelNumber = 0;
  LevelFinishPopup::isReallyFinished = true;
  MainMenuScript::openOnShop = false;
  CookieGameplayScripts::savedDiscovered.clear();
  PopupManager::hasLostFocus = PopupManager::isShowPresentPopup = false;
  InitialDataWebServices::result = {};
  InitialDataWebServices::gotoOnline = false;
  RegisterWebServices::afterSignUpAction = AfterSignUpAction::InitialData;
  RegisterWebServices::isLeaderboard = RegisterWebServices::isNormal = false;
}

}  // namespace tarvix::testing
