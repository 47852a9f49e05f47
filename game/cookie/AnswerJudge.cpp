/*
 * Sorts a traced word into one verdict without changing any state; the caller applies the result.
 * Crossword words are tested first, then extra words, and what remains is a duplicate or wrong.
 */
#include "cookie/AnswerJudge.h"

#include <algorithm>

#include "cookie/WordText.h"

namespace tarvix {

// Multiplying before the integer division keeps the half: 5 letters give 15 / 2 = 7.
int KeyAnswerAward(const std::string& word) { return LetterCount(word) * 3 / 2; }

bool IsDummyAnswer(const std::string& word, const CookieLevel& level,
                   const std::vector<std::string>& allAcceptableAnswers) {
  return LetterCount(word) >= 3 && Contains(level.DummyAnswers, word) && !Contains(allAcceptableAnswers, word);
}

Judgement JudgeWord(const std::string& word, const JudgeInputs& in) {
  const auto& acceptable = in.allAcceptableAnswers;
  auto place = std::find(acceptable.begin(), acceptable.end(), word);
  bool isCrosswordWord = place != acceptable.end();

  if (isCrosswordWord && !Contains(in.playerCorrectAnswers, word)) {
    // A key answer used in an earlier play is still a NewWord here, but with isKeyFind false and
    // an award of 0.
    bool isKeyFind = Contains(in.level.KeyAnswers, word) && !Contains(in.usedKeyAnswers, word);
    return {WordVerdict::NewWord, static_cast<int>(place - acceptable.begin()), isKeyFind,
            isKeyFind ? KeyAnswerAward(word) : 0};
  }
  bool isDummy = IsDummyAnswer(word, in.level, acceptable);
  if (isDummy && in.isFrontierLevel)
    return {Contains(in.lastLevelDummyAnswers, word) ? WordVerdict::ExtraWordRepeated : WordVerdict::ExtraWordCounted};
  if (isDummy) return {WordVerdict::ExtraWordOnReplay};
  return {isCrosswordWord ? WordVerdict::Duplicate : WordVerdict::Wrong};
}

}  // namespace tarvix
