/*
 * Checks which level numbers ask the player for a rating.
 */
#include "cookie/CookieLevelScript.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace {

TEST(CookieLevelScript, RatingIsAskedEveryTwentyFifthLevelButNeverOnAHundredth) {
  // Numbers start at 0: 24 is the 25th level and asks, 99 is the 100th and does not.
  const std::pair<int, bool> cases[] = {{0, false}, {23, false}, {24, true},  {49, true},  {74, true},
                                        {99, false}, {124, true}, {199, false}, {224, true}, {25, false}};
  for (auto [levelNumber, asks] : cases)
    EXPECT_EQ(CookieLevelScript::IsRatingLevel(levelNumber), asks) << "level number " << levelNumber;
}

}  // namespace
}  // namespace tarvix
