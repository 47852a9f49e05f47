// What finishing a single-player level pays, and the prize chest's draw.
#pragma once

namespace tarvix {

struct LevelReward {
  int coins = 0;
  int zerandi = 0;  // league currency
  friend bool operator==(const LevelReward&, const LevelReward&) = default;
};

// ⌈value × factor⌉ with the product taken in 32-bit floating point, as the prices always were:
// 25 × 0.6f lies just above 15, so it rounds up to 16.
int CeilFloatProduct(int value, float factor);

LevelReward CookieLevelReward(int levelNumber);                    // levelNumber is 0-based
LevelReward DonutLevelReward(int levelNumber, int answerCount);
LevelReward BonzaLevelReward(int answerCount);

// Coins of the prize chest for the 1-based level `number` and a draw from 15 to 22.
int ChestPrize(int number, int draw);
inline constexpr int kChestDrawMin = 15;
inline constexpr int kChestDrawMax = 22;

}  // namespace tarvix
