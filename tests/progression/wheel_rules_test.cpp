/*
 * Checks the wheel's draw and stopping angle with fixed numbers, without randomness or a scene.
 */
#include <gtest/gtest.h>

#include "rewards/WheelRules.h"

namespace tarvix {
namespace {

TEST(WheelRules, DrawPicksTheFirstSegmentWhoseChanceReachesIt) {
  struct Case { int draw; int amount; };
  // The draws sit on the borders: 5 still wins 100 and 6 drops to 80, 65 still wins 20 and 66
  // drops to 10.
  for (const Case c : {Case{1, 100}, Case{5, 100}, Case{6, 80}, Case{15, 60}, Case{16, 40}, Case{65, 20}, Case{66, 10}, Case{99, 10}})
    EXPECT_EQ(kWheelSegments[ChooseWheelSegment(c.draw, false)].amount, c.amount) << c.draw;
}

TEST(WheelRules, FourthWordConnectLevelAlwaysWinsTheTopPrize) {
  for (int draw : {1, 50, 99}) EXPECT_EQ(ChooseWheelSegment(draw, true), 0);
}

TEST(WheelRules, StopKeepsSevenDegreesFromTheBorders) {
  for (int segment = 0; segment < kWheelSegmentCount; ++segment) {
    const int start = 60 * segment;
    // 2160 is six full turns, so start 60 stops at 2160 + 60 + 7 = 2227.
    EXPECT_EQ(WheelStopAngle(start), 2160 + start + 7);
    EXPECT_EQ(WheelStopAngle(start + 58), 2160 + start + 53);
    EXPECT_EQ(WheelStopAngle(start + 30), 2160 + start + 30);
    for (int c = start; c <= start + 58; ++c) {
      const int inSegment = WheelStopAngle(c) % 60;
      EXPECT_GE(inSegment, 7) << c;
      EXPECT_LE(inSegment, 53) << c;
      // Without the turns, the angle divided by 60 must still name the segment that was drawn.
      EXPECT_EQ((WheelStopAngle(c) - 2160) / 60, segment) << c;
    }
  }
}

}  // namespace
}  // namespace tarvix
