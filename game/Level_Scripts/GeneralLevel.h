// A level of the donut modes and of the bonza mode, as stored in the level files.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"

struct GeneralLevel {
  std::string LevelId;                     // unique within its file; the first three characters name the catalog
  int LevelNumber = 0;                     // zero-based number within the catalog
  int LevelType = 0;                       // a GameplayModes value
  int Lang = 0;                            // a Lang value
  std::vector<std::string> CharList;       // correct letter of position p (1-based) at index p - 1
  std::vector<std::string> Answers;        // words to spell; spaces are removed at load
  std::vector<std::string> Hints;          // meaning of each answer, in answer order
  std::vector<int> FixedLettersIndex;      // zero-based positions fixed from the start; [-1] means none
  std::vector<std::string> AnswersIndex;   // per answer, its 1-based positions in reading order joined by ","
  std::vector<int> CellNumbers;            // grid cells; distinct values in order of first appearance are positions 1, 2, ...
  bool IsCompleted = false;                // kept in the files, never read
  std::string Question;                    // the bonza question shown above the board

  TARVIX_RECORD(GeneralLevel, LevelId, LevelNumber, LevelType, Lang, CharList, Answers, Hints,
                FixedLettersIndex, AnswersIndex, CellNumbers, IsCompleted, Question)
};
