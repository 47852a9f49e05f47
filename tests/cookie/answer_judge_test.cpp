/*
 * Checks how one swiped word is judged against a level, the words already found and the extra
 * words collected. The fixture supplies one small level, and each case changes only the word and
 * whether the level is the frontier. Several words fit more than one list, so the cases also pin
 * down the order of the rules.
 */
#include "cookie/AnswerJudge.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace {

// The defaults describe a verdict with no answer index, no key find and no award.
struct JudgeCase {
  const char* name;
  std::string word;
  bool isFrontier;
  WordVerdict verdict;
  int answerIndex = -1;
  bool isKeyFind = false;
  int award = 0;
};

class AnswerJudgeTest : public testing::TestWithParam<JudgeCase> {
 protected:
  AnswerJudgeTest() {
    level.Answers = {"کار", "را"};
    level.KeyAnswers = {"خراک", "کراخا"};
    level.DummyAnswers = {"اکر", "کر", "کار"};
    // Answers come first and key answers follow, so the expected indices run on: "را" is 1 and
    // "خراک" is 2.
    acceptable = {"کار", "را", "خراک", "کراخا"};
  }
  CookieLevel level;
  std::vector<std::string> acceptable;
  std::vector<std::string> found = {"کار"};
  std::vector<std::string> used = {"کراخا"};
  std::vector<std::string> inCup = {"خرا"};
};

TEST_P(AnswerJudgeTest, AppliesTheFirstMatchingCase) {
  const JudgeCase& c = GetParam();
  // "خرا" is also in the cup, which makes it the repeated extra word.
  level.DummyAnswers.push_back("خرا");
  Judgement judged = JudgeWord(c.word, {level, acceptable, found, used, inCup, c.isFrontier});
  EXPECT_EQ(judged, (Judgement{c.verdict, c.answerIndex, c.isKeyFind, c.award}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerJudgeTest,
    testing::Values(
        JudgeCase{"TwoLetterAnswer", "را", true, WordVerdict::NewWord, 1},
        JudgeCase{"KeyAnswerFirstTimeEverPaysFloorOfOneAndAHalf", "خراک", false, WordVerdict::NewWord, 2, true, 6},
        JudgeCase{"KeyAnswerFoundInAnEarlierLevelPaysNothing", "کراخا", true, WordVerdict::NewWord, 3},
        JudgeCase{"AnswerFoundBeforeInThisPlay", "کار", true, WordVerdict::Duplicate},
        JudgeCase{"ExtraWordOnFrontier", "اکر", true, WordVerdict::ExtraWordCounted},
        JudgeCase{"ExtraWordAlreadyInCup", "خرا", true, WordVerdict::ExtraWordRepeated},
        JudgeCase{"ExtraWordOnReplay", "اکر", false, WordVerdict::ExtraWordOnReplay},
        JudgeCase{"TwoLetterExtraWordIsWrong", "کر", true, WordVerdict::Wrong},
        JudgeCase{"OneLetterWord", "ک", true, WordVerdict::Wrong},
        JudgeCase{"NotAWordOfTheLevel", "راک", true, WordVerdict::Wrong}),
    [](const testing::TestParamInfo<JudgeCase>& param) { return std::string(param.param.name); });

// Five letters pay 7.5 rounded down to 7, in Persian as in English, although "کراخا" takes ten
// bytes in UTF-8.
TEST(KeyAnswerAward, CountsLettersNotBytes) {
  EXPECT_EQ(KeyAnswerAward("خراک"), 6);
  EXPECT_EQ(KeyAnswerAward("کراخا"), 7);
  EXPECT_EQ(KeyAnswerAward("hello"), 7);
}

}  // namespace
}  // namespace tarvix
