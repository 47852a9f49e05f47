/*
 * Sells the word-connect letter hint and runs the free shuffle. A hint picks its cell from the
 * tile board, settles the price, uncovers the tile, then tests whether that finished a word and
 * whether the level is over. The shuffle gathers the letters at the wheel's centre and lays them
 * out anew, with dragging off in between. Both reach the board, the wheel and the gameplay state
 * through single instances, and GetHelp needs the manager, the gameplay script and the tile board
 * to exist.
 */
#include "hints/CookieHelpScript.h"

#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/BravoScript.h"
#include "Menu_Scripts/Edition.h"
#include "cookie/CookieGameplayScripts.h"
#include "cookie/LetterContainer.h"
#include "cookie/LineRendererCookie.h"
#include "cookie/TileManager.h"
#include "cookie/WordText.h"
#include "engine/platform/platform.h"
#include "engine/text/persian.h"
#include "engine/tween/tweens.h"
#include "engine/util/analytics.h"
#include "hints/CookieHintChoice.h"
#include "hints/HintRefusal.h"

namespace tarvix {

void CookieHelpScript::GetHelp() {
  GameManager& manager = *GameManager::instance;
  auto& controller = *CookieGameplayScripts::instance;
  const CookieLevelScript& level = controller.levelScript;
  std::optional<HintTarget> target = ChooseHintTarget(TileManager::instance->board(), level.allAcceptableAnswersCellNumbers);
  // Nothing is left to uncover: the hint is not sold.
  if (!target) return;
  // Checked after the target, so a player short of coins hears no refusal when the board has
  // nothing left to uncover.
  if (manager.player.CoinCount < helpCost && !isTutorial) {
    TellTooFewCoinsFor(helpCost);
    return;
  }
  if (!isTutorial) manager.DeductCoins(helpCost);
  engine::LogCustomEvent("CookieHelpUsed", {{"LevelId", level.currentLevel.LevelNumber}});

  TileManager::instance->RevealLetter(*TileManager::instance->FindTile(target->cellNumber), false);
  manager.PlayCookieRevealWordClip();
  // An index of -1 means that no acceptable answer was found for the cell, so there is no word to
  // complete.
  if (target->answerIndex >= 0)
    CheckforWordCreation(level.allAcceptableAnswersCellNumbers[target->answerIndex],
                         level.allAcceptableAnswers[target->answerIndex]);
  controller.CheckForLevelFinish();
}

void CookieHelpScript::CheckforWordCreation(const std::string& cellNumbers, const std::string& answer) {
  if (!TileManager::instance->board().AreDiscovered(SplitCellNumbers(cellNumbers))) return;
  auto& found = CookieGameplayScripts::instance->playerCorrectAnswers;
  GameManager::instance->PlayWordFoundClip();
  // The bravo gets the count of words found before this one, because the answer is added
  // afterwards: the first word passes 0.
  if (BravoScript::instance) BravoScript::instance->CreateBravo(static_cast<int>(found.size()));
  found.push_back(answer);
}

void CookieHelpScript::ShuffleCookies() {
  LineRendererCookie* trace = LineRendererCookie::instance;
  LetterContainer* wheel = LetterContainer::instance;
  if ((trace && trace->isDragStarted()) || wheel == nullptr) return;
  GameManager::instance->PlayCookieShuffleClip();
  // No word can be started on letters that are about to be laid out anew.
  if (trace) trace->DisableDrag();
  auto layOut = [trace, wheel] {
    wheel->PlaceLetters(CookieGameplayScripts::instance->levelScript.currentLevel);
    if (trace) trace->EnableDrag();
  };
  // With no letters there is no tween to finish, so the layout runs at once; otherwise dragging
  // would stay off.
  if (wheel->allCookies.empty()) return layOut();
  for (size_t i = 0; i < wheel->allCookies.size(); ++i) {
    engine::Tween gather = engine::LocalMoveTo(wheel->allCookies[i]->node(), {0, 0, 0}, 0.3f);
    // The tweens all last 0.3 seconds, so one callback is enough, and the wheel is laid out once
    // rather than once per letter.
    if (i == 0) gather.OnComplete(layOut);
  }
}

void CookieHelpScript::ResetHelp() {
  if (hintButton) hintButton->interactable = true;
  if (ShuffleButton) ShuffleButton->interactable = true;
}

}  // namespace tarvix
