// A donut layout pattern: where each word's positions lie on the grid.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"

struct Pattern {
  int PatternId = 0;
  std::string PatternName;
  int WordCount = 0;
  std::vector<std::string> AnswersIndex;  // per word, its 1-based positions joined by ","
  std::vector<int> DonutCellNumbers;      // the grid cell of each position

  TARVIX_RECORD(Pattern, PatternId, PatternName, WordCount, AnswersIndex, DonutCellNumbers)
};
