/*
 * Checks the pure rules behind a level finish, without a scene or a clock: coin and zerandi pay
 * per mode, chest prizes, star counts and the plan made from the facts of a finish. Most cases sit
 * on either side of a boundary or change a single fact, so a failure points to one rule.
 */
#include <gtest/gtest.h>

#include "Level_Scripts/FinishPlan.h"
#include "Level_Scripts/LevelReward.h"
#include "Level_Scripts/StarThresholds.h"

namespace tarvix {
namespace {

TEST(LevelReward, WordConnectRisesEverySixtyLevels) {
  EXPECT_EQ(CookieLevelReward(0), (LevelReward{5, 2}));
  // Indexes 0 to 59 form the first band, and 60 is the first to pay one more of each.
  EXPECT_EQ(CookieLevelReward(59), (LevelReward{5, 2}));
  EXPECT_EQ(CookieLevelReward(60), (LevelReward{6, 3}));
}

TEST(LevelReward, GridModesRoundUpThirtyTwoBitProducts) {
  EXPECT_EQ(DonutLevelReward(0, 5), (LevelReward{8, 5}));     // ⌈19 × 0.4⌉
  EXPECT_EQ(DonutLevelReward(200, 5).zerandi, 6);
  EXPECT_EQ(BonzaLevelReward(5), (LevelReward{5, 15}));       // ⌈8 × 0.6⌉
  // 25 × 0.6f lies just above 15: the float product rounds up where exact arithmetic would not.
  EXPECT_EQ(BonzaLevelReward(19).coins, 16);
  EXPECT_EQ(BonzaLevelReward(36).coins, 28);
  EXPECT_EQ(BonzaLevelReward(40).coins, 31);
}

TEST(LevelReward, ChestGrowsWithTheLevel) {
  EXPECT_EQ(ChestPrize(40, 15), 16);   // ⌊1.1 × 15⌋
  EXPECT_EQ(ChestPrize(40, 22), 24);
  // At level 400 a base of 20 doubles to 40, while level 40 adds only a tenth.
  EXPECT_EQ(ChestPrize(400, 20), 40);
}

TEST(Stars, EachReachedThresholdIsOneStar) {
  struct Case { int completed; int stars; };
  // 19 and 20, then 49 and 50, straddle the first two thresholds. 5000 shows that the count stops
  // at four however far the player gets.
  for (const Case c : {Case{0, 0}, Case{19, 0}, Case{20, 1}, Case{49, 1}, Case{50, 2}, Case{200, 4}, Case{5000, 4}})
    EXPECT_EQ(CountStars(c.completed, Donut1LevelsToStar_Fa), c.stars) << c.completed;
  EXPECT_EQ(CountStars(99, CookieLevelsToStar_Fa), 0);
  EXPECT_EQ(CountStars(100, CookieLevelsToStar_Fa), 1);
}

// Makes a first-time finish on the frontier, relying on the defaults of FinishFacts for the fields
// not set here. The number counts from 1, unlike the index the popup is opened with.
FinishFacts Facts(int number) {
  FinishFacts facts;
  facts.number = number;
  facts.videoAvailable = true;
  facts.cookieMode = true;
  return facts;
}

TEST(FinishPlan, CelebrationWheelAndCaptionFollowTheLevelNumber) {
  struct Case { int number; bool wheel; bool caption; Celebration celebration; };
  const Case cases[] = {
      {8, false, false, Celebration::Character},
      {12, true, false, Celebration::Character},
      {20, true, true, Celebration::Character},  // the wheel then shows the chest
      {40, false, true, Celebration::Chest},
      {44, true, false, Celebration::Character},
  };
  for (const Case& c : cases) {
    const FinishPlan plan = PlanFinish(Facts(c.number));
    EXPECT_TRUE(plan.pays) << c.number;
    EXPECT_EQ(plan.openWheel, c.wheel) << c.number;
    EXPECT_EQ(plan.seasonCaption, c.caption) << c.number;
    // The cup answers are reset on the same levels that show the season caption, here 20 and 40,
    // so one column serves both checks.
    EXPECT_EQ(plan.resetCupAnswers, c.caption) << c.number;
    EXPECT_EQ(plan.celebration, c.celebration) << c.number;
  }
}

// Level 12 opens the wheel in the table above, so each flag on its own is what keeps it shut here.
TEST(FinishPlan, WheelStaysShutForTutorialLevelsAndTheEnglishEdition) {
  FinishFacts english = Facts(12);
  english.englishEdition = true;
  EXPECT_FALSE(PlanFinish(english).openWheel);
  FinishFacts tutorial = Facts(12);
  tutorial.tutorialLevel = true;
  EXPECT_FALSE(PlanFinish(tutorial).openWheel);
}

TEST(FinishPlan, VideoOnlyOnTheFrontierOutsideSeasonEnds) {
  // Level 7 offers the video, and each case below changes one fact that withdraws it.
  EXPECT_TRUE(PlanFinish(Facts(7)).offerVideo);
  EXPECT_FALSE(PlanFinish(Facts(20)).offerVideo);
  FinishFacts noAd = Facts(7);
  noAd.videoAvailable = false;
  EXPECT_FALSE(PlanFinish(noAd).offerVideo);
  FinishFacts earlier = Facts(7);
  earlier.frontier = false;
  EXPECT_FALSE(PlanFinish(earlier).offerVideo);
  EXPECT_FALSE(PlanFinish(earlier).clearSavedDiscovered);
  EXPECT_TRUE(PlanFinish(Facts(7)).clearSavedDiscovered);
}

TEST(FinishPlan, AReplayPaysNothingAndOnlyCheers) {
  FinishFacts replay = Facts(12);
  replay.reallyFinished = false;
  replay.frontier = false;
  // Comparing with a default plan checks its fields together, so the defaults of FinishPlan must
  // keep meaning a replay: no pay, no extras, just the character.
  EXPECT_EQ(PlanFinish(replay), FinishPlan{});
}

}  // namespace
}  // namespace tarvix
