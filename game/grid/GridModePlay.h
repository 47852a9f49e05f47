// What the donut and bonza parts of the gameplay screen do alike: hold the catalog played and
// load its levels on the board with the completed list of the selected mode and language.
#pragma once

#include <string_view>
#include <vector>

#include "Helper_Scripts/EnumHelpers.h"
#include "Level_Scripts/GeneralLevel.h"
#include "grid/GeneralGameplayScripts.h"

namespace tarvix {

struct GridModePlay {
  std::vector<GeneralLevel> levels;

  // Takes the catalog and tile look for `mode` in `lang` and sizes the board's level count.
  void Open(GameplayModes mode, Lang lang, std::vector<GeneralLevel> catalog, const TileTemplate& look);
  void LoadLevel(int levelNumber) const;
  bool LoadNextLevel() const;
  // The 0-based level picked in level select, or the newest level without a pick.
  int PickedLevel() const;
};

// The packaged catalog of a grid mode's file (`baseName`, "donut1-levels") in `lang`.
std::vector<GeneralLevel> LoadGridCatalog(std::string_view baseName, Lang lang);

}  // namespace tarvix
