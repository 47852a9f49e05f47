// Stars come from how many levels a mode and language has completed: one per threshold reached.
#pragma once

#include <array>

namespace tarvix {

using StarThresholds = std::array<int, 4>;

inline constexpr StarThresholds Donut1LevelsToStar_Fa{20, 50, 100, 200};
inline constexpr StarThresholds Donut1LevelsToStar_En{20, 50, 100, 200};
inline constexpr StarThresholds Donut2LevelsToStar_Fa{100, 200, 500, 1000};
inline constexpr StarThresholds Donut2LevelsToStar_En{100, 200, 500, 1000};
inline constexpr StarThresholds BonzaLevelsToStar_Fa{20, 50, 100, 200};
inline constexpr StarThresholds BonzaLevelsToStar_En{20, 50, 100, 200};
inline constexpr StarThresholds CookieLevelsToStar_Fa{100, 200, 500, 1000};
inline constexpr StarThresholds CookieLevelsToStar_En{100, 200, 500, 1000};

// 0 to 4: the thresholds that `completedCount` has reached (reaching one exactly counts).
int CountStars(int completedCount, const StarThresholds& thresholds);

}  // namespace tarvix
