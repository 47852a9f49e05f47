// The level-finish popup of the single-player modes: pays the level once, records it, recomputes
// the stars and stages the celebration; may open the wheel of chance or offer a rewarded video.
//
// A gameplay screen builds it with BuildLevelFinishPopup, lends it its hooks and calls Open()
// when the board is solved; opening runs the finish sequence.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Level_Scripts/FinishPlan.h"
#include "Menu_Scripts/CountingNumber.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tarvix {

class LevelFinishCharacter;

// The level just solved, as the screen knows it.
struct FinishedLevel {
  int LevelNumber = 0;            // 0-based
  std::string LevelId;
  int answerCount = 0;            // the grid modes' reward counts answers
  bool allKeyAnswersFound = true; // word-connect: recorded as the level's status
};

// What the gameplay screen does for the popup; every hook may be left empty.
struct LevelFinishHooks {
  std::function<void()> recordLevel;                 // adds the level to its completed list
  std::function<void()> clearSavedDiscovered;        // word-connect, frontier level
  std::function<void()> resetLastLevelDummyAnswers;  // word-connect, season end
  std::function<void(bool)> muteMusic;
  std::function<void(bool)> enableVideoButton;       // the screen's own switch (edition, analytics)
};

class LevelFinishPopup : public engine::Component, public engine::SingleInstance<LevelFinishPopup> {
 public:
  engine::Text* totalCoin = nullptr;
  engine::Text* totalZerandi = nullptr;
  engine::Text* totalStar = nullptr;
  engine::Text* addedCoin = nullptr;
  engine::Text* addedZerandi = nullptr;
  engine::Text* addedStar = nullptr;
  engine::Text* levelNumber = nullptr;
  engine::Button* nextLevelButton = nullptr;
  engine::Button* homeButton = nullptr;
  engine::Button* videoButton = nullptr;
  engine::Node* starIcon = nullptr;
  engine::Text* seasonFinishText = nullptr;
  LevelFinishCharacter* levelFinishCharacter = nullptr;
  engine::Node* confetti = nullptr;

  int rewardCoin = 0;
  int zerandiReward = 0;
  int number = 0;  // 1-based
  static inline bool isReallyFinished = true;

  FinishedLevel level;
  LevelFinishHooks hooks;

  void Open(FinishedLevel finished);  // shows the popup, which runs the finish sequence
  void Close();

  void DoublePrize();                 // the rewarded video was watched to its end
  void EnableButtons(bool isActive);
  void ShowAd();
  void AddPrizeToCoins();             // the chest's coins have flown
  void AddCoinReward(int coins);      // the wheel's prize
  void AddZerandiReward(int zerandi);
  // Shows the video button only while this finish may still be tripled: on the frontier level,
  // outside season ends, before a video was watched or the wheel paid coins.
  void SwitchVideoButton(bool isActive);
  void WithdrawVideo();  // this finish can no longer be tripled

  void Awake() override { ClaimInstance(this); }
  void OnEnable() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  void RunFinishSequence();
  void ShowTotals();
  FinishPlan Plan();
  void PayAndRecord(const FinishPlan& plan);
  void UpdateStars();
  void PulseStar();
  void ShowRewardCoin();
  void CountTotals();  // the totals count up to the balances, as the top bar's box does
  bool videoOffered_ = false;
  std::optional<CountingNumber> coinTotal_, zerandiTotal_, starTotal_;
  bool opening_ = false;
};

// Builds the popup (inactive) under `parent`, a canvas of the gameplay screen.
LevelFinishPopup& BuildLevelFinishPopup(engine::Node& parent);

}  // namespace tarvix
