// The guide character's tutorial. Its level numbers are used by the wheel, the story and level
// select today; its steps come later, so the checks that screens call are empty for now.
#pragma once

#include <algorithm>
#include <array>

namespace tarvix {

// 1-based level numbers at which the tutorial acts.
inline constexpr std::array<int, 10> tutorialLevelNumbers{1, 2, 3, 21, 41, 37, 43, 45, 6, 10};

inline bool IsTutorialLevel(int number) {
  return std::ranges::find(tutorialLevelNumbers, number) != tutorialLevelNumbers.end();
}

// The check points the screens call; each takes the 1-based level number where it needs one.
struct TutorialScript {
  static void CheckForTutorialLoadLevel(int /*level*/) {}
  static void CheckForCookieTutorialLoadLevel(int /*level*/) {}
  static void CheckForTutorialLevelFinish(int /*level*/) {}
  static void CheckForTutorialCookieLevelFinish(int /*level*/) {}
  static void ShowFirstTimeDummyAnswerTut() {}
  static void CheckForDonutLevelsCombinedAlert() {}
  static void HideHintHand() {}
};

}  // namespace tarvix
