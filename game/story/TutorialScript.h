// The guide character's tutorial: at fixed moments of play the guide talks in a speech bubble over
// a dimmed screen, one line per tap; some steps point the hand at a gesture or at a button (then a
// copy of the button over the panel is the only thing to press), and the hint steps make a hint
// free for their level. One instance per screen; the screens call its checks at their moments.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "story/TutorialLevels.h"

namespace tarvix {

class TutorialHand;

class TutorialScript : public engine::Component, public engine::SingleInstance<TutorialScript> {
 public:
  engine::Node* panel = nullptr;         // dims the screen and swallows touches
  engine::Node* guide = nullptr;         // the guide character and the speech bubble
  engine::Text* bubbleText = nullptr;
  engine::Button* nextButton = nullptr;  // invisible and full-screen: a tap goes on
  engine::Node* container = nullptr;     // above the panel: the copies of real widgets
  TutorialHand* hand = nullptr;

  // Level checks; `level` is 1-based.
  void CheckForTutorialLoadLevel(int level);        // grid modes
  void CheckForCookieTutorialLoadLevel(int level);  // word-connect
  void CheckForTutorialLevelFinish(int level);      // the first donut variant
  void CheckForTutorialCookieLevelFinish(int level);
  void ShowFirstTimeDummyAnswerTut();               // the first extra word on the newest level
  void HideHintHand();
  void CheckForDonutLevelsCombinedAlert();          // the main menu's Play button

  // Online checks; each runs only while the online tutorial is available and the play count fits.
  // A step that holds its screen returns true and calls `release` when the player has read it.
  void CheckOnlinecharacterSelect();
  bool CheckBeforeMatchTutorial(std::function<void()> release);   // the countdown waits
  bool CheckOnlineGameplayTutorial(std::function<void()> release);  // the match waits
  void CheckAfterMatchTutorial();                   // the result screen after a win
  void CheckOnlineWheelOfChanceTutorial();          // a VIP match's wheel, once ever

  // The back key answers the tutorial first: a talk goes on by one line, and a step that dims
  // the screen to point at a button ends, leaving the real screen to the player.
  bool TakesBackKey();
  bool isTalking() const;
  bool isPointing() const;  // the panel is up for a copied button

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  using Lines = std::vector<std::string_view>;

  void Talk(Lines lines, std::function<void()> then = {});
  void ShowLine();
  void GoOn();
  void EndTalk();
  engine::Node& CopyButton(engine::Button& real, std::function<void()> then);
  void PointAtNextLevelButton();
  void PointAtHintCopy(engine::Button& button);  // a fresh copy of the button, with the hand on it
  void HintButtonStep(engine::Button& button);
  void ShowResultCopies(bool shown);
  void EndPointing();

  void DonutLoadSteps(int level);
  void SecondDonutLoadSteps(int level);
  void BonzaLoadSteps(int level);

  Lines lines_;
  std::size_t lineIndex_ = 0;
  std::function<void()> afterTalk_;
  engine::Node* nextLevelCopy_ = nullptr;  // made the first time, kept hidden for later
  engine::Node* hintCopy_ = nullptr;
  std::vector<engine::Node*> resultCopies_;
};

// Builds the tutorial's views (hidden) under `parent`, a canvas of the screen.
TutorialScript& BuildTutorial(engine::Node& parent);

}  // namespace tarvix
