// One tile of level select: the level's number or a symbol, in one of three looks.
#pragma once

#include <string>
#include <vector>

#include "Helper_Scripts/EnumHelpers.h"
#include "Level_Scripts/SeasonRules.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

// Holds the parts and state of one tile. The node pointers stay null until
// LevelSelectManager::AddTile fills them, and the flags keep their defaults until Mark sets them.
class LevelTile : public engine::Component {
 public:
  engine::Text* levelNumberText = nullptr;
  engine::Image* colorBackground = nullptr;
  std::string normalBG = "level_tile_normal";
  std::string completeBG = "level_tile_complete";
  std::string inCompleteBG = "level_tile_incomplete";
  engine::Node* glow = nullptr;
  engine::Image* symbol = nullptr;
  std::string lockSymbol = "lock";
  std::string presentSymbol = "symbol_present";
  std::string wheelSymbol = "symbol_wheel";
  std::string storySymbol = "symbol_story";
  engine::Image* unlock = nullptr;
  engine::Image* unlockBG = nullptr;
  // Played in order by Unlock; AddTile takes the first frame as the initial picture, so the list
  // must not be empty.
  std::vector<std::string> unlockSprites{"unlock_0", "unlock_1", "unlock_2", "unlock_3", "unlock_4"};

  bool IsLocked = false;
  // Mark derives this and the next two from a single symbol, so at most one of the three is true.
  bool IsPresent = false;
  bool IsStory = false;
  bool IsWheel = false;
  bool IsCurrentLevel = false;
  int LevelNumber = 0;
  // The member shares its type's name, hence the qualified type.
  tarvix::LevelState LevelState = tarvix::LevelState::Normal;

  void Mark(const TileMarks& marks);
  void PlayUnlockAnimation();
  void LoadLevel();  // the tile's button

 private:
  engine::Routine Unlock();
};

}  // namespace tarvix
