// The levels the guide character teaches on. The wheel of chance, the story and level select
// leave these levels to the tutorial.
#pragma once

#include <algorithm>
#include <array>

namespace tarvix {

// 1-based level numbers at which the tutorial acts.
inline constexpr std::array<int, 10> tutorialLevelNumbers{1, 2, 3, 21, 41, 37, 43, 45, 6, 10};

inline bool IsTutorialLevel(int number) {
  return std::ranges::find(tutorialLevelNumbers, number) != tutorialLevelNumbers.end();
}

}  // namespace tarvix
