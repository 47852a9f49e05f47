/*
 * Works out rewards with plain arithmetic and no state; integer division makes the level-based
 * parts rise in steps.
 */
#include "Level_Scripts/LevelReward.h"

#include <cmath>

namespace tarvix {

int CeilFloatProduct(int value, float factor) {
  const float product = static_cast<float>(value) * factor;
  return static_cast<int>(std::ceil(product));
}

LevelReward CookieLevelReward(int levelNumber) {
  return {levelNumber / 60 + 5, levelNumber / 60 + 2};
}

LevelReward DonutLevelReward(int levelNumber, int answerCount) {
  return {CeilFloatProduct(3 * answerCount + 4, 0.4f), levelNumber / 200 + 5};
}

// Five answers give ⌈19 × 0.4⌉ = 8 and then ⌈8 × 0.6⌉ = 5 coins.
LevelReward BonzaLevelReward(int answerCount) {
  return {CeilFloatProduct(CeilFloatProduct(3 * answerCount + 4, 0.4f), 0.6f), 15};
}

// Level 100 with a draw of 15 gives 1.25 × 15 = 18.75, cut to 18.
int ChestPrize(int number, int draw) {
  const float factor = static_cast<float>(number) / 400.0f + 1.0f;
  return static_cast<int>(std::floor(factor * static_cast<float>(draw)));
}

}  // namespace tarvix
