/*
 * Checks the order of picked letters during a trace and the places of letters on the wheel, both
 * as plain calculations without a screen. A trace goes through Start, any number of Enter calls
 * and Finish, after which a new one can start.
 */
#include "cookie/WordTrace.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace {

using Step = WordTrace::Step;

TEST(WordTrace, LettersJoinOnceAndTheSecondToLastUndoesTheLastStep) {
  WordTrace trace;
  EXPECT_EQ(trace.Enter(0), Step::None);  // no trace before a finger is down on a letter
  ASSERT_TRUE(trace.Start(2));
  EXPECT_FALSE(trace.Start(3));
  EXPECT_EQ(trace.Enter(2), Step::None);
  EXPECT_EQ(trace.Enter(0), Step::Added);
  EXPECT_EQ(trace.Enter(4), Step::Added);
  EXPECT_EQ(trace.Enter(1), Step::Added);
  EXPECT_EQ(trace.Enter(0), Step::None);  // picked, but not the second-to-last
  EXPECT_EQ(trace.picked(), (std::vector<int>{2, 0, 4, 1}));
  // With 2, 0, 4, 1 picked, the second-to-last is 4, so entering it takes off 1.
  EXPECT_EQ(trace.Enter(4), Step::Removed);
  EXPECT_EQ(trace.Enter(0), Step::Removed);
  EXPECT_EQ(trace.picked(), (std::vector<int>{2, 0}));
  EXPECT_EQ(trace.Enter(2), Step::Removed);
  EXPECT_EQ(trace.Enter(2), Step::None);  // a single letter stays
  EXPECT_EQ(trace.Finish(), (std::vector<int>{2}));
  EXPECT_FALSE(trace.isTracing());
  EXPECT_TRUE(trace.Start(1));
}

}  // namespace
}  // namespace tarvix

#include "cookie/WheelLayout.h"

namespace tarvix {
namespace {

TEST(WheelLayout, SixLettersStandSixtyDegreesApartClockwiseFromTheTop) {
  const float r = 200;
  const WheelPoint expected[] = {{0, 200}, {173.2f, 100}, {173.2f, -100}, {0, -200}, {-173.2f, -100}, {-173.2f, 100}};
  for (int b = 0; b < 6; ++b) {
    // Letter b stands b * 60 degrees from the top: for b = 1, x = 200 * sin 60 = 173.2 and y = 200
    // * cos 60 = 100.
    WheelPoint at = WheelLetterPosition(b, 6, r);
    EXPECT_NEAR(at.x, expected[b].x, 0.1f) << b;
    EXPECT_NEAR(at.y, expected[b].y, 0.1f) << b;
  }
}

}  // namespace
}  // namespace tarvix
