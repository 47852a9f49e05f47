// The extra-words cup: extra words found on the frontier level fill it; when it holds enough it
// shakes, and a tap releases its coins into the coin box.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class CupDummyAnswer : public engine::Component, public engine::SingleInstance<CupDummyAnswer> {
 public:
  static constexpr int kPrizeCoins = 10;

  int counter = 0;                 // extra words toward the next prize, under "dummyAnswerCounter"
  int currentCupPrizeCount = 0;    // extra words the next prize needs
  bool isShaking = false;
  std::vector<std::string> lastLevelDummyAnswers;  // counted since the last season end

  engine::Text* answerCounterText = nullptr;
  std::vector<engine::Node*> coins;  // fly from the cup to the coin display
  engine::Node* coinContainer = nullptr;
  engine::Node* coinBox = nullptr;

  void Awake() override;
  void Start() override;

  static int GetCupPrizeCount();  // by the number of prizes released so far
  void AddToCounter();
  void ReleasePrize();            // the cup's button
  void ShakeTheCup();
  void SetCounterText();
  void GetLastLevelDummyAnswers();
  void SaveLastLevelDummyAnswers(const std::string& dummyAnswer);
  void ResetLastLevelDummyAnswers();

 private:
  engine::Routine FlyCoins();
  bool releasing_ = false;
  engine::Vec3 restScale_{1, 1, 1};  // the pulse returns here
};

}  // namespace tarvix
