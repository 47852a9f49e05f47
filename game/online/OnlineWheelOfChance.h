// The online wheel of fortune after a won pro or VIP match: the server's eight-item package shuffled
// onto the segments, a spin that lands on the item the server chose, paid respins in a VIP match
// (each a new choice of the server's) and the prize granted when the player accepts it. A VIP
// match also shows the game word's letters, lit as letter prizes are collected.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/LetterPrize.h"

namespace tarvix {

class OnlineWheelOfChance : public engine::Component, public engine::SingleInstance<OnlineWheelOfChance> {
 public:
  static inline bool isWheelShown = false;  // read by the opponent's automatic stickers
  static inline std::string congratText;    // the congratulation for a completed game word

  std::optional<WheelOfFortuneItem> selectedPrize;  // the item to land on and grant
  int rotateCount = 0;                              // spins since the wheel opened
  bool isRotating = false;

  engine::Node* wheel = nullptr;
  std::vector<engine::Text*> segmentLabels;  // in segment order
  std::vector<engine::Image*> segmentIcons;
  engine::Button* spinButton = nullptr;
  engine::Text* spinText = nullptr;
  engine::Node* feeView = nullptr;
  engine::Text* feeText = nullptr;
  engine::Button* acceptButton = nullptr;
  engine::Image* acceptPicture = nullptr;
  engine::Text* acceptAmountText = nullptr;
  engine::Node* letterView = nullptr;
  engine::Text* letterText = nullptr;
  engine::Text* zerandiPrizeText = nullptr;  // the match's fixed league-currency prize
  engine::Node* letterContainer = nullptr;
  engine::Node* nextLetterChanceView = nullptr;
  engine::Text* nextLetterChanceText = nullptr;
  std::string coinPicture = "coin", zerandiPicture = "zerandi", starPicture = "star_full";
  std::vector<LetterPrize*> letterTiles;  // the game word, from its last letter to its first

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override;
  void OnEnable() override;  // each opening prepares the wheel
  void OnDisable() override { isWheelShown = false; }

  void RequestRotate();  // the spin button: the first spin free, later ones paid and asked of the server
  void RotateWheel();    // turns to selectedPrize
  void RedeemPrize();    // the accept button
  void HideWheel();

  // The package on the wheel, in segment order (the match result's, shuffled on opening).
  const std::vector<WheelOfFortuneItem>& package() const;

 private:
  void Prepare();
  void ShowSegments();
  void BuildLetterTiles();
  void OnRespinAnswer(const std::optional<RespinWheelOfFortuneResult>& answer, int price);
  void OnStopped();
  void ShowWonPrize(const WheelOfFortuneItem& prize);
  void OfferRespin();
  void SetButtonsInteractable(bool interactable);
  void CollectLetter(const std::string& letter);
  bool AllLettersActive() const;
  void Celebrate();
  engine::Routine CloseAfterLetter();

  bool isVip_ = false;
  double nextLetterChance_ = 0;
};

// Builds the wheel (hidden) under `parent`.
engine::Node& BuildOnlineWheel(engine::Node& parent);

}  // namespace tarvix
