// Loading a level of the donut and bonza modes onto the grid board, the level that comes next,
// and recording a finished one in the completed list of the mode and language.
#pragma once

#include <string>
#include <vector>

#include "Level_Scripts/GeneralLevel.h"

namespace tarvix {

class LevelScript {
 public:
  GeneralLevel currentLevel;
  bool hasLevel = false;  // a level was laid out on the board

  // Lays out the level found for `levelNumber` (or the next existing number). A level whose data
  // does not agree with itself is logged and reported to the player, and the board stays empty.
  void LoadLevel(int levelNumber, const std::vector<GeneralLevel>& allselectedModeLevels,
                 const std::vector<std::string>& completedLevelsId);
  // True when a level was loaded or the level-jump field was used; false past the catalog's end,
  // after telling the player every level is done.
  bool LoadNextLevel(const std::vector<GeneralLevel>& allselectedModeLevels,
                     const std::vector<std::string>& completedLevelsId);
  // Adds the level to the completed list of the selected mode and language unless it is there.
  void FinishLevel(const GeneralLevel& level);
};

}  // namespace tarvix
