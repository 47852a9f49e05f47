// The rules of the online area that depend only on their inputs.
#include <gtest/gtest.h>

#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "characters/CharacterSelectItem.h"
#include "engine/util/random.h"
#include "online/BeforeAfterMatchMenu.h"
#include "online/LeaderboardScript.h"
#include "online/MatchRules.h"

namespace tarvix {
namespace {

TEST(OnlineRules, WordsScoreByTheirLetterCount) {
  // The score is the square of the letter count less one: 3 letters give 9 - 1 = 8 and 7 give 49 -
  // 1 = 48. Letters are counted, not bytes: باد takes 6 bytes in UTF-8 and would otherwise score
  // 35.
  EXPECT_EQ(CalculateScore("باد"), 8);
  EXPECT_EQ(CalculateScore("شتاب"), 15);
  EXPECT_EQ(CalculateScore("دانشگاه"), 48);
  EXPECT_EQ(CalculateScore("abcdef"), 35);
}

TEST(OnlineRules, EqualScoresAreADrawEvenAtNothing) {
  EXPECT_EQ(DecideOutcome(0, 0), MatchOutcome::Draw);
  EXPECT_EQ(DecideOutcome(15, 15), MatchOutcome::Draw);
  EXPECT_EQ(DecideOutcome(16, 15), MatchOutcome::Win);
  EXPECT_EQ(DecideOutcome(0, 8), MatchOutcome::Loss);
}

TEST(OnlineRules, ThePlateTellsTheLeadAtAGlance) {
  struct Case {
    int player, opponent;
    engine::Color expected;
  };
  // A difference of 45 still gets the pale shade and 46 the strong one, on both sides: green when
  // the player leads, red when behind, white when level.
  const Case cases[] = {
      {146, 100, engine::Color::Bytes(0x48, 0xF8, 0x75)}, {145, 100, engine::Color::Bytes(0x8D, 0xFF, 0xAB)},
      {100, 100, engine::Color::White()},                 {100, 145, engine::Color::Bytes(0xFF, 0x97, 0x97)},
      {100, 146, engine::Color::Bytes(0xFF, 0x56, 0x56)},
  };
  for (const Case& c : cases) EXPECT_EQ(ScorePlateColor(c.player, c.opponent), c.expected) << c.player << " to " << c.opponent;
}

TEST(OnlineRules, TheHintPrefersShortAnswersAndEndsWhenEveryCandidateRepeatsTheLastOne) {
  // A fixed seed makes a random pick repeat from run to run.
  engine::Random::Seed(3);
  CookieLevel level;
  level.Answers = {"بادام", "داب"};
  level.DummyAnswers = {"باد", "ابد", "دبا"};
  // The arguments after the level are the words already scored and the last hint.
  EXPECT_EQ(ChooseHintWord(level, {}, ""), "داب") << "an unscored 3-letter answer first";
  // The extra words left all share the last hint's letters: one of them is still given.
  const auto again = ChooseHintWord(level, {"داب"}, "باد");
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(*again == "باد" || *again == "ابد" || *again == "دبا");
  // With each three-letter word scored, the five-letter answer is the only one left; once that is
  // scored too there is no hint.
  EXPECT_EQ(ChooseHintWord(level, {"داب", "باد", "ابد", "دبا"}, ""), "بادام") << "then any answer";
  EXPECT_EQ(ChooseHintWord(level, {"داب", "باد", "ابد", "دبا", "بادام"}, ""), std::nullopt);
}

TEST(OnlineRules, TheVipPeriodReadsInDaysAndHoursOrHoursAndMinutes) {
  // 27 hours are one day and 3 hours, so the minutes are dropped; below a day the text turns to
  // hours and minutes. Both texts start with a space.
  EXPECT_EQ(VipRemainingText((24 + 3) * 3600), " 1 روز و 3 ساعت");
  EXPECT_EQ(VipRemainingText(5 * 3600 + 20 * 60), " 5 ساعت و 20 دقیقه");
  EXPECT_EQ(VipRemainingText(0), "-");
}

TEST(OnlineRules, LeagueProgressSpans1500) {
  // Progress is the remainder by 1500: 3000 leaves 0 with 1500 to go, 1499 leaves 1 to go.
  EXPECT_EQ(LeagueProgressOf(3000).progress, 0);
  EXPECT_EQ(LeagueProgressOf(3000).needed, 1500) << "on a boundary the whole league is still to go";
  EXPECT_EQ(LeagueProgressOf(1499).progress, 1499);
  EXPECT_EQ(LeagueProgressOf(1499).needed, 1);
}

TEST(OnlineRules, GuestsAreShownAsGuests) {
  EXPECT_EQ(ShownUserName("User@1234-abcd"), "کاربر مهمان");
  EXPECT_EQ(ShownUserName("rostam"), "rostam");
  // The prefix is matched by case, so a small u keeps the name as it is.
  EXPECT_EQ(ShownUserName("user@x"), "user@x");
}

TEST(OnlineRules, OwnershipComparesWholeEntries) {
  // A plain search for "2;" would find it inside "12;", so entries are compared whole. The first
  // argument of IsCharacterLocked is the price, the second the character's index.
  InitialDataWebServices::result.Characters = "12;";
  EXPECT_TRUE(IsCharacterLocked(300, 2));
  EXPECT_FALSE(IsCharacterLocked(300, 12));
  EXPECT_FALSE(IsCharacterLocked(0, 2)) << "a free character is never locked";
  InitialDataWebServices::result.Characters = "";
  EXPECT_FALSE(IsCharacterLocked(0, 7));
  EXPECT_TRUE(IsCharacterLocked(300, 0));
  EXPECT_TRUE(OwnsCharacter("2;5;", 5));
  EXPECT_FALSE(OwnsCharacter("25;", 5));
}

TEST(OnlineRules, TheCoinPrizeIsThePackagesFirstWholeNumber) {
  SendOnlineDataResult result;
  EXPECT_EQ(CoinPrizeOf(result), 0) << "an empty package pays nothing";
  result.WheelOfFortune.Package = {{1, 1, "75", 0, 0}, {2, 1, "10", 0, 0}};
  EXPECT_EQ(CoinPrizeOf(result), 75);
  result.WheelOfFortune.Package.front().Value = "7x";
  // A value that is not wholly a number counts as 0: neither its leading 7 nor the second entry's
  // 10 is used.
  EXPECT_EQ(CoinPrizeOf(result), 0);
}

TEST(OnlineRules, TheStatsBoardShowsADashBeforeAnyFetch) {
  // The lines are rank, matches, wins, league and the number passed in. Without a "Successful"
  // message the rank is a dash and the league an empty line.
  EXPECT_EQ(TabloValues(SendDataResult{}, 40), "-\n0\n0\n\n40\n");
  SendDataResult fetched;
  fetched.Message = "Successful";
  fetched.Leaderboard.UserRank = 7;
  fetched.OnlineMatchCount = 3;
  fetched.OnlineWinCount = 2;
  fetched.League = 1;
  EXPECT_EQ(TabloValues(fetched, 40), "7\n3\n2\n1\n40\n");
}

TEST(OnlineRules, AnOpponentAnswerIsPlayableOnlyWithWholeLevels) {
  GetOpponentResult answer;
  // The key is set first, so the missing levels are the only reason for the refusal. Each later
  // case likewise breaks one thing in a playable answer.
  answer.Key = "k";
  EXPECT_FALSE(GetOpponentWebService::IsPlayable(answer)) << "no levels";
  CookieLevel level;
  level.LevelId = "fon-1";
  level.Letters = {"ب", "ا", "د"};
  level.DummyAnswers = {"باد"};
  answer.Levels = {level};
  EXPECT_TRUE(GetOpponentWebService::IsPlayable(answer));
  // بادام needs a م and a second ا, and the wheel has neither.
  answer.Levels[0].DummyAnswers.push_back("بادام");
  EXPECT_FALSE(GetOpponentWebService::IsPlayable(answer)) << "a word the wheel cannot spell";
  answer.Levels[0].DummyAnswers = {};
  EXPECT_FALSE(GetOpponentWebService::IsPlayable(answer)) << "nothing to find";
  // Puts the whole level back, leaving the empty key as the only fault.
  answer.Levels = {level};
  answer.Key.clear();
  EXPECT_FALSE(GetOpponentWebService::IsPlayable(answer)) << "no key to send the record under";
}

}  // namespace
}  // namespace tarvix
