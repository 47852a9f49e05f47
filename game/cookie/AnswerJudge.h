// Judging a traced word against the level: which of the word-connect cases applies.
#pragma once

#include <string>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"

namespace tarvix {

enum class WordVerdict {
  NewWord,            // a crossword word not yet found in this play
  ExtraWordCounted,   // an extra word on the frontier level, new to the cup
  ExtraWordRepeated,  // an extra word on the frontier level the cup already holds
  Duplicate,          // a crossword word already found in this play
  Wrong,              // not a word of the level
  ExtraWordOnReplay,  // an extra word on a level played again: nothing is counted
};

struct Judgement {
  WordVerdict verdict = WordVerdict::Wrong;
  int answerIndex = -1;    // NewWord: the word's first place among the acceptable answers
  bool isKeyFind = false;  // NewWord: a key answer found for the first time ever
  int award = 0;           // the key find's coins
  bool operator==(const Judgement&) const = default;
};

// What the judge looks at besides the word.
struct JudgeInputs {
  const CookieLevel& level;                                // words already stripped of spaces
  const std::vector<std::string>& allAcceptableAnswers;    // answers, then key answers
  const std::vector<std::string>& playerCorrectAnswers;    // found in this play
  const std::vector<std::string>& usedKeyAnswers;          // found in the mode so far, all levels
  const std::vector<std::string>& lastLevelDummyAnswers;   // already in the cup this season
  bool isFrontierLevel = false;
};

// Coins for a key answer found for the first time: floor(letters x 1.5).
int KeyAnswerAward(const std::string& word);

// An extra word: at least 3 letters, one of the level's extra words and not a crossword word.
bool IsDummyAnswer(const std::string& word, const CookieLevel& level,
                   const std::vector<std::string>& allAcceptableAnswers);

// The cases are tested in order; exactly one applies.
Judgement JudgeWord(const std::string& word, const JudgeInputs& in);

}  // namespace tarvix
