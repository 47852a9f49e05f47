/*
 * Offers one back press to the panels in a fixed order and stops at the first that takes it, so a
 * press never acts on two of them.
 */
#include "Level_Scripts/GameplayBackKey.h"

#include "Level_Scripts/LevelSelectManager.h"
#include "Popup_Scripts/AllLevelsFinishedPanel.h"
#include "cookie/SharedCookieScripts.h"
#include "hints/CoinsOfferPopup.h"
#include "rewards/WheelOfChance.h"
#include "story/StoryTeller.h"
#include "story/TutorialScript.h"

namespace tarvix {

bool PanelTakesBackKey(LevelSelectManager* levelSelect) {
  if (StoryTeller* story = StoryTeller::instance; story && story->isActive) {
    story->HideStory();
    return true;
  }
  // Whatever the guide does with the press happens inside TakesBackKey; no second call follows
  // here.
  if (TutorialScript* tutorial = TutorialScript::instance; tutorial && tutorial->TakesBackKey()) return true;
  if (WheelOfChance* wheel = WheelOfChance::instance; wheel && wheel->wheelContainer->activeInHierarchy()) {
    if (!wheel->isRotating && !wheel->selectedPrize) wheel->RotateWheel();
    return true;  // while it turns and shows the prize, the press waits for nothing
  }
  if (CoinsOfferPopup* offer = CoinsOfferPopup::instance; offer && offer->shown()) {
    offer->Close();
    return true;
  }
  if (AllLevelsFinishedPanel* finished = AllLevelsFinishedPanel::instance; finished && finished->shown()) {
    finished->Close();
    return true;
  }
  // BuildRatePopup assigns ratePanel to scripts that already exist, so the pointer is tested on
  // its own.
  if (SharedCookieScripts* shared = SharedCookieScripts::instance;
      shared && shared->ratePanel && shared->ratePanel->activeInHierarchy()) {
    shared->RateNo();
    return true;
  }
  // Tested last, so the level select closes only when nothing above took the press; null is
  // accepted and skipped.
  if (levelSelect && levelSelect->node().activeInHierarchy()) {
    levelSelect->CloseLevelSelectPanel();
    return true;
  }
  return false;
}

}  // namespace tarvix
