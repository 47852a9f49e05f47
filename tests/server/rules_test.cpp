// Rules that stand alone: names and passwords, weeks, board bands, opponent strength, word scores, wheels.
#include <gtest/gtest.h>

#include "server/src/account_rules.h"
#include "server/src/board_counts.h"
#include "server/src/match_rules.h"
#include "server/src/week.h"

namespace tarvix::server {
namespace {

// Checks rules that need no server or store: each test feeds fixed values to plain functions and
// compares the results. Tables put accepted and refused values side by side, mostly one step
// apart, so a shifted limit shows up. Randomness is passed in as a function, which keeps the
// wheels repeatable.
TEST(AccountRules, Names) {
  struct Case { const char* name; bool guest, chosen; };
  const Case cases[] = {
      {"User@0f8fad5b-d9cb-469f-a165-70867728950e", true, false},
      {"User@0f8fad5b-d9cb-469f-a165-70867728950", false, false},   // one digit short
      {"User@0f8fad5bXd9cb-469f-a165-70867728950e", false, false},
      {"abc", false, true},
      {"ab", false, false},
      {"fifteen_letters", false, true},
      {"sixteen_letters_", false, false},
      {"مهرداد۱۲", false, true},                                     // Persian letters and digits
      {"علی\u200cرضا", false, true},                                 // a non-joiner inside
      {"\u200cعلی", false, false},                                   // but not at the start
      {"with space", false, false},
      {"semi;colon", false, false},
      {"\xff\xfe\xfd", false, false},
      {"\xc1\xa1" "bc", false, false},                              // "abc" with an overlong "a"
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsGuestName(c.name), c.guest) << c.name;
    EXPECT_EQ(IsValidChosenName(c.name), c.chosen) << c.name;
  }
  // Four characters are enough and three are not; 65 are too many, and a control character such as
  // a tab is refused at any length.
  EXPECT_TRUE(IsValidPassword("abcd"));
  EXPECT_FALSE(IsValidPassword("abc"));
  EXPECT_FALSE(IsValidPassword(std::string(65, 'a')));
  EXPECT_FALSE(IsValidPassword("tab\there"));
}

TEST(BoardCounts, BandsRoundDownOnBothSidesOfZero) {
  // Bands are 64 wide. Plain C++ division rounds toward zero and would put -1 into band 0 beside
  // 63; rounding down gives -1, and -65 falls into band -2.
  const std::pair<int64_t, int64_t> cases[] = {{0, 0}, {63, 0}, {64, 1}, {130, 2}, {-1, -1}, {-64, -1}, {-65, -2}};
  for (const auto& [score, band] : cases) EXPECT_EQ(BoardBand(score), band) << score;
}

TEST(MatchRules, WordsScoreByLettersNotBytes) {
  EXPECT_EQ(WordScore("cat"), 8);
  // Four letters take eight bytes in UTF-8. The three scores fit letters squared less one: 3 gives
  // 8, 4 gives 15 and 6 gives 35, whereas counting bytes would give 63 here.
  EXPECT_EQ(WordScore("کتاب"), 15);
  EXPECT_EQ(WordScore("stream"), 35);
}

TEST(MatchRules, StrengthFollowsTypeAndRecentResults) {
  using O = MatchOutcome;
  // Newest first; a latest match not won takes 2 more off.
  EXPECT_EQ(OpponentStrength(MatchType::Normal, {}), 3);
  EXPECT_EQ(OpponentStrength(MatchType::VIP, {}), 9);
  EXPECT_EQ(OpponentStrength(MatchType::Normal, {O::Win, O::Win, O::Draw}), 5);
  // The values fit a start of 3 for normal, 6 for pro and 9 for VIP, with one up for a win and one
  // down for a loss. Here that is 3 + 0 + 1 + 1, less 2 for the latest draw, which makes 3.
  EXPECT_EQ(OpponentStrength(MatchType::Normal, {O::Draw, O::Win, O::Win}), 3);
  EXPECT_EQ(OpponentStrength(MatchType::Pro, {O::Loss, O::Win}), 4);
  // The sum would be 3 - 4 - 2 = -3, but strength does not go below 0.
  EXPECT_EQ(OpponentStrength(MatchType::Normal, {O::Loss, O::Loss, O::Loss, O::Loss}), 0);
  EXPECT_EQ(OpponentStrength(MatchType::VIP, {O::Win, O::Win, O::Win, O::Win, O::Win, O::Win}), 14);
}

TEST(MatchRules, WheelsHaveEightItemsAndAPrizeAmongThem) {
  GameSettings settings;
  settings.LetterChance = 100;
  // A source that returns 0 for every draw makes the wheel the same on each run.
  const RandomBelowFn first = [](uint32_t) { return 0u; };
  const GameWord word{"abc", {0}};
  for (MatchType type : {MatchType::Normal, MatchType::Pro, MatchType::VIP}) {
    WheelOfFortune wheel = BuildWheel(type, settings, word, first);
    ASSERT_EQ(wheel.Package.size(), 8u);
    const auto prize = std::find_if(wheel.Package.begin(), wheel.Package.end(), [&](const auto& i) { return i.Id == wheel.PrizeId; });
    ASSERT_NE(prize, wheel.Package.end());
    if (type == MatchType::Normal) {
      EXPECT_EQ(prize - wheel.Package.begin(), 0);
    }
    if (type == MatchType::VIP) {
      EXPECT_EQ(prize->Type, static_cast<int>(WheelOfFortunePrize::Letter));
      EXPECT_EQ(prize->Value, "b") << "the first missing letter";
      // Letter 0 is already collected, so the prize is "b" at index 1 and the progress grows from
      // {0} to {0, 1}.
      EXPECT_EQ(WithPrizeLetter(word, wheel).Progress, (std::vector<int>{0, 1}));
    }
  }
}

TEST(Weeks, StartOnMondayAtMidnight) {
  // Times before 1970 are negative, so the week has to round down here as well: toward zero it
  // would land on a later Monday.
  EXPECT_EQ(WeekStart(0), -3 * 86400);                  // Thursday 1970-01-01 -> Monday 1969-12-29
  EXPECT_EQ(WeekStart(1'798'070'400), 1'797'811'200);   // Thu 2026-12-24 -> Mon 2026-12-21
  EXPECT_EQ(WeekStart(1'797'811'200), 1'797'811'200);   // Monday midnight itself
  // One second before Monday midnight still belongs to the old week, so the next week starts one
  // second later.
  EXPECT_EQ(NextWeekStart(1'797'811'199), 1'797'811'200);
}

}  // namespace
}  // namespace tarvix::server
