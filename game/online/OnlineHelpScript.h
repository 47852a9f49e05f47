// The two paid helps of a match: the hint lights up the letters of a word still to find, and the
// answer count shows, for the rest of the match, how many words of each level were scored.
#pragma once

#include <string>
#include <vector>

#include "cookie/CookieLetter.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tarvix {

class OnlineHelpScript : public engine::Component, public engine::SingleInstance<OnlineHelpScript> {
 public:
  int hintCost = 10;
  int answerCountCost = 20;
  bool isTutorial = false;  // free helps
  int Helpcount = 0;        // hints bought in this match
  std::vector<CookieLetter*> allFoundCookies;  // lit by the last hint
  std::string wordToFind;                      // the last hinted word

  engine::Button* hintButton = nullptr;
  engine::Button* answerCountButton = nullptr;
  engine::Text* answerCountText = nullptr;
  engine::Node* lockImage = nullptr;

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

  void ShowHint();
  void ShowAnswerCount();
  void CheckHelpAvailable();  // the hint button is usable when the coins cover it
  void ResetHelps();          // a match starts
  void ClearHighlights();     // a level is laid out or a word scored
  void HighlightAgain();      // a wrong word's animation ended: the last hint shows again
  void SetAnswerCount(int scored, int total);
};

}  // namespace tarvix
