// A jelly-mode level: sliding columns of letters.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"

struct JellyLevel {
  std::string LevelId;
  int LevelNumber = 0;                              // number within the file
  int Lang = 0;                                     // a Lang value
  std::vector<std::vector<std::string>> CharLists;  // one list of letters per column, columns in reading order
  std::vector<std::string> KeyAnswers;              // the words that solve the level
  std::vector<std::string> DummyAnswers;            // further accepted words

  TARVIX_RECORD(JellyLevel, LevelId, LevelNumber, Lang, CharLists, KeyAnswers, DummyAnswers)
};
