/*
 * Sells the two helps and keeps the state of the last hint. ShowHint picks a word, collects the
 * wheel letters that spell it in allFoundCookies and lights them; the match clears that list when
 * a word is scored or a level is laid out, and has it lit again after a wrong word.
 * ShowAnswerCount reveals a label that SetAnswerCount fills. ResetHelps returns everything to its
 * starting state for a new match.
 */
#include "online/OnlineHelpScript.h"

#include <algorithm>

#include "Helper_Scripts/GameManager.h"
#include "cookie/LetterContainer.h"
#include "cookie/WordText.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "online/MatchRules.h"
#include "online/OnlineGameplayScripts.h"

namespace tarvix {

namespace {

int Coins() { return GameManager::instance->player.CoinCount; }

void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace

void OnlineHelpScript::ShowHint() {
  OnlineGameplayScripts* match = OnlineGameplayScripts::instance;
  if (match == nullptr || match->onlineLevelScript.currentLevels.empty() || Coins() < hintCost) return;
  const int charged = isTutorial ? 0 : hintCost;
  if (charged > 0) GameManager::instance->DeductCoins(charged);
  ClearHighlights();
  SetInteractable(hintButton, false);
  LetterContainer* wheel = LetterContainer::instance;
  if (wheel)
    for (CookieLetter* letter : wheel->allCookies) {
      // Running tweens are ended first, since they could go on changing the scale that is restored
      // next.
      engine::KillTweens(letter->node());
      letter->node().localScale = wheel->initialCookieScale;
      letter->SetLook(LetterLook::Normal);
    }

  // wordToFind still holds the previous hint here, which lets the choice avoid the same letters;
  // it is replaced only after a word is found.
  const std::optional<std::string> hinted = ChooseHintWord(match->CurrentLevel(), match->playerCorrectAnswers, wordToFind);
  if (!hinted) {
    // Nothing left to hint on this level: the hint costs nothing in the end.
    if (charged > 0) GameManager::instance->DeductCoins(-charged);
    return;
  }
  wordToFind = *hinted;
  if (wheel)
    for (const std::string& letter : SplitLetters(wordToFind)) {
      // Letters already taken are skipped, so a word with the same letter twice lights two
      // separate letters on the wheel.
      auto free = std::find_if(wheel->allCookies.begin(), wheel->allCookies.end(), [&](CookieLetter* each) {
        return each->Letter() == letter && std::find(allFoundCookies.begin(), allFoundCookies.end(), each) == allFoundCookies.end();
      });
      if (free != wheel->allCookies.end()) allFoundCookies.push_back(*free);
    }
  HighlightAgain();
  // Reached only when a word was hinted, so a refunded hint is not counted.
  Helpcount += 1;
}

void OnlineHelpScript::ShowAnswerCount() {
  if (Coins() < answerCountCost) return;
  if (!isTutorial) GameManager::instance->DeductCoins(answerCountCost);
  SetInteractable(answerCountButton, false);
  if (lockImage) lockImage->SetActive(false);
  if (answerCountText) answerCountText->node().SetActive(true);
}

void OnlineHelpScript::CheckHelpAvailable() { SetInteractable(hintButton, Coins() >= hintCost); }

void OnlineHelpScript::ResetHelps() {
  if (lockImage) lockImage->SetActive(true);
  if (answerCountText) answerCountText->node().SetActive(false);
  SetInteractable(hintButton, true);
  SetInteractable(answerCountButton, true);
  allFoundCookies.clear();
  wordToFind.clear();
  Helpcount = 0;
}

void OnlineHelpScript::ClearHighlights() {
  for (CookieLetter* letter : allFoundCookies) letter->SetLook(LetterLook::Normal);
  allFoundCookies.clear();
}

void OnlineHelpScript::HighlightAgain() {
  for (CookieLetter* letter : allFoundCookies) letter->SetLook(LetterLook::Hint);
  // The button comes back without a look at the coins; ShowHint checks them itself before
  // charging.
  SetInteractable(hintButton, true);
}

void OnlineHelpScript::SetAnswerCount(int scored, int total) {
  // Three scored words of seven give "3/7". The text is set even while the label is hidden, so it
  // is ready when the help is bought.
  if (answerCountText) answerCountText->text = std::to_string(scored) + "/" + std::to_string(total);
}

}  // namespace tarvix
