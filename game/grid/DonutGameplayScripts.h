// The donut part of the gameplay screen, for DonutMode_1 and DonutMode_2: both play the first
// donut catalog of the mode's language but keep their own completed lists. Holds the meaning
// panel that the meaning hint opens.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"
#include "grid/GridModePlay.h"

namespace tarvix {

class DonutGameplayScripts : public engine::Component, public engine::SingleInstance<DonutGameplayScripts> {
 public:
  GridModePlay play;  // its `levels` are the catalog played
  engine::Node* meaningPanel = nullptr;
  std::vector<engine::Text*> meaningBoxes;  // one per answer, in answer order

  void LoadLevel(int LevelNumber) const { play.LoadLevel(LevelNumber); }
  bool LoadNextDonutLevel() const { return play.LoadNextLevel(); }
  void FillMeaningBoxes();
  void OpenMeaningsPanel();
  void CloseMeaningsPanel();

  void Awake() override { ClaimInstance(this); }
  void Start() override;
  void OnDestroy() override { ReleaseInstance(); }
};

}  // namespace tarvix
