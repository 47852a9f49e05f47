// Level select: the levels of one mode and language in seasons of 20, each with a name. Only the
// completed levels and the current one open. The story's episodes are listed the same way.
#pragma once

#include <string>
#include <vector>

#include "Helper_Scripts/EnumHelpers.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tarvix {

class LevelTile;

class LevelSelectManager : public engine::Component, public engine::SingleInstance<LevelSelectManager> {
 public:
  engine::Node* levelTilesContainer = nullptr;
  engine::Button* nextSeasonButton = nullptr;
  engine::Button* next5SeasonButton = nullptr;
  engine::Button* prevSeasonButton = nullptr;
  engine::Button* prev5SeasonButton = nullptr;
  engine::Text* SeasonCountText = nullptr;
  engine::Text* modeNameText = nullptr;
  engine::Text* seasonNumberText = nullptr;
  engine::Text* seasonNameText = nullptr;
  engine::Text* emptyText = nullptr;  // a mode without levels yet says so
  bool unlockLastLevel = false;

  GameplayModes selectedMode = GameplayModes::CookieMode;
  Lang selectedLang = Lang::Fa;
  // The tile last chosen (1-based level, or 0-based episode); carried to the gameplay screen.
  static inline int selectedLevelNumber = 0;
  int seasonNumber = 0;
  int totalLevelCount = 0;
  int currentLevelNumber = 1;
  int maxSeasonNumber = 0;
  std::vector<std::string> currentModeSeasonNames;

  void Open(bool unlockAnimation = false);  // shows the panel on the current level's season
  void ChangeSeason(int pageCount);
  engine::Routine GoToSeason(int selectedSeason);
  void CloseLevelSelectPanel();
  void OpenLevel(int levelNumber);          // a tile that is not locked was pressed

  Lang GetSelectedLang() const;
  int GetLevelCount(GameplayModes mode) const;
  int GetCurrentLevelNumber(GameplayModes mode, Lang lang) const;  // completed count
  const std::vector<std::string>& GetSeasonNames();

  std::vector<LevelTile*> tiles() const;

  void Awake() override { ClaimInstance(this); }
  void OnEnable() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  LevelTile& AddTile(int levelNumber);
  void SetPagingButtons(bool backward, bool forward);
  bool InMainMenu() const;

  engine::RoutineHandle seasonRoutine_;
};

// Builds the panel (hidden) under `parent`, a canvas of the main menu or of a gameplay screen.
LevelSelectManager& BuildLevelSelectPanel(engine::Node& parent);

}  // namespace tarvix
