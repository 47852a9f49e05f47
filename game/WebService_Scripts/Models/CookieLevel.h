// A word-connect level; also the level record of online matches.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"

namespace tarvix {

// Crossword cells are numbered from 1, nine to a row, each row starting at its right end.
struct CookieLevel {
  std::string LevelId;                             // unique within its file
  int LevelNumber = 0;                             // zero-based number within the catalog
  std::vector<std::string> Letters;                // the wheel's letters, one letter each
  std::vector<std::string> Answers;                // the crossword's words; spaces are removed at load
  std::vector<std::string> KeyAnswers;             // further crossword words whose cells are key cells
  std::vector<std::string> DummyAnswers;           // extra valid words for the cup
  std::vector<std::string> AnswersCellNumbers;     // per answer, its cells in letter order joined by ","
  std::vector<std::string> KeyAnswersCellNumbers;  // the same for KeyAnswers
  bool IsConnected = false;                        // true: one crossword on 9 x 6; false: separate words on 9 x 5

  TARVIX_RECORD(CookieLevel, LevelId, LevelNumber, Letters, Answers, KeyAnswers, DummyAnswers,
                AnswersCellNumbers, KeyAnswersCellNumbers, IsConnected)
};

}  // namespace tarvix
