/*
 * Keeps one catalog of levels and passes it to the board's LevelScript together with the completed
 * list of the selected mode and language. Open must run before the loads and PickedLevel, because
 * it fills `levels` and sets the selection that CompletedList reads.
 */
#include "grid/GridModePlay.h"

#include <algorithm>
#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/LevelCatalogs.h"
#include "Level_Scripts/LevelSelectManager.h"

namespace tarvix {

namespace {

// Refers to the player's live list, or to a static empty one when there is none, so the reference
// outlives the call.
const std::vector<std::string>& CompletedList() {
  GameManager& manager = *GameManager::instance;
  static const std::vector<std::string> none;
  const auto* completed = manager.player.CompletedLevels(manager.selectedMode, manager.selectedLang);
  return completed ? *completed : none;
}

}  // namespace

void GridModePlay::Open(GameplayModes mode, Lang lang, std::vector<GeneralLevel> catalog, const TileTemplate& look) {
  GameManager& manager = *GameManager::instance;
  levels = std::move(catalog);
  manager.selectedMode = mode;
  manager.selectedLang = lang;
  GeneralGameplayScripts& board = *GeneralGameplayScripts::instance;
  board.donut = look;
  // Counted from `levels`, as `catalog` has been moved from by now.
  board.totalNumberOfLevels = static_cast<int>(levels.size());
}

void GridModePlay::LoadLevel(int levelNumber) const {
  // A copy: finishing the level appends to the player's list while the loader may still read it.
  const std::vector<std::string> completed = CompletedList();
  GeneralGameplayScripts::instance->levelScript.LoadLevel(levelNumber, levels, completed);
}

bool GridModePlay::LoadNextLevel() const {
  const std::vector<std::string> completed = CompletedList();
  return GeneralGameplayScripts::instance->levelScript.LoadNextLevel(levels, completed);
}

int GridModePlay::PickedLevel() const {
  const int picked = LevelSelectManager::selectedLevelNumber;
  const int newest = static_cast<int>(CompletedList().size());
  // A pick counts from 1, and 0 or less means none: pick 5 gives 4, and no pick with 12 levels
  // completed gives 12.
  const int number = picked > 0 ? picked - 1 : newest;
  // Numbers may leave gaps, so the last one is the catalog's largest number, not its size.
  int last = 0;
  for (const GeneralLevel& level : levels) last = std::max(last, level.LevelNumber);
  // An empty catalog leaves `last` at 0, which keeps the clamp's bounds in order and gives 0.
  return std::clamp(number, 0, last);
}

std::vector<GeneralLevel> LoadGridCatalog(std::string_view baseName, Lang lang) {
  return LoadCatalog<GeneralLevel>("Levels/" + std::string(baseName) + (lang == Lang::En ? "-en" : "-fa"));
}

}  // namespace tarvix
