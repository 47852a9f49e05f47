// Loading a word-connect level onto the screen, the next level, and recording a finished one.
#pragma once

#include <string>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"

namespace tarvix {

class CookieLevelScript {
 public:
  CookieLevel currentLevel;
  std::vector<std::string> allAcceptableAnswers;             // answers, then key answers
  std::vector<std::string> allAcceptableAnswersCellNumbers;  // parallel: each word's cells

  // Makes `record` the current level: spaces removed from its words, the acceptable lists built.
  void SetCurrentLevel(const CookieLevel& record);

  // Sets up the level on the screen: story, wheel, tiles, revealed cells, found words.
  void LoadLevel(int levelNumber, const std::vector<CookieLevel>& allselectedModeLevels,
                 const std::vector<std::string>& completedLevelsId);
  // The next level (0 with nothing completed, else the current one + 1); false when the catalog
  // is exhausted, after telling the player every level is done.
  bool LoadNextLevel(const std::vector<CookieLevel>& allselectedModeLevels,
                     const std::vector<std::string>& completedLevelsId);
  // Adds the level to the completed list of the selected language unless it is there.
  void FinishLevel(const CookieLevel& level);
  // Counts every answer, then key answer, whose cells are all shown as found.
  void AddRevealedAnswersToPlayerAnswers();

  // Whether the level asks for a rating: the 25th, 50th, 75th, 125th... level, never every 100th.
  static bool IsRatingLevel(int levelNumber);
};

}  // namespace tarvix
