// The screen around a match, in two modes: before it, both players and a 10-second countdown;
// after it, both scores, the outcome, the prize to claim and the rematch.
#pragma once

#include <array>

#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/MatchRules.h"

namespace tarvix {

class BeforeAfterMatchMenu : public engine::Component, public engine::SingleInstance<BeforeAfterMatchMenu> {
 public:
  static inline bool isBefore = true;  // set by the caller before showing the screen
  float time = 10;                     // the countdown; it keeps falling after the match
  bool isTutorial = false;             // holds the countdown

  engine::Image* playerPortrait = nullptr;
  engine::Image* opponentPortrait = nullptr;
  engine::Text* playerName = nullptr;
  engine::Text* opponentName = nullptr;
  engine::Text* playerLeague = nullptr;
  engine::Text* opponentLeague = nullptr;
  engine::Text* countdownText = nullptr;
  engine::Image* versusImage = nullptr;
  std::array<const char*, 4> outcomePictures{"outcome_lose", "outcome_draw", "outcome_win", "outcome_versus"};
  engine::Node* buttons = nullptr;
  engine::Node* returnHomeButton = nullptr;
  engine::Node* findMatchButton = nullptr;
  engine::Node* claimButton = nullptr;
  engine::Node* leagueBoxes = nullptr;
  engine::Node* resultGroup = nullptr;
  engine::Text* playerScoreText = nullptr;
  engine::Text* opponentScoreText = nullptr;
  engine::Image* playerScoreBox = nullptr;
  engine::Image* opponentScoreBox = nullptr;
  engine::Text* rematchPriceText = nullptr;
  engine::Node* prizeBox = nullptr;
  engine::Text* coinPrizeText = nullptr;
  engine::Text* zerandiPrizeText = nullptr;

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
  void OnEnable() override;
  void Update() override;

  void GetPrize();
  void Rematch();
  void ReturnHome();

  MatchOutcome outcome() const { return outcome_; }

 private:
  void PrepareBefore();
  void PrepareAfter();
  void ShowOutcome(int picture, bool prizeToClaim);

  MatchOutcome outcome_ = MatchOutcome::Draw;
};

// The coin prize of a won normal match: the wheel package's first value, 0 when it is not a number.
int CoinPrizeOf(const SendOnlineDataResult& result);

}  // namespace tarvix
