// The bonza part of the gameplay screen: the grid board on nine columns read right to left, a
// question above it, given letters placed by rule, its own tiles, no arrows and no meaning hint.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "grid/GridModePlay.h"

namespace tarvix {

class BonzaGameplayScripts : public engine::Component, public engine::SingleInstance<BonzaGameplayScripts> {
 public:
  GridModePlay play;  // its `levels` are the catalog played

  void LoadBonzaLevel(int LevelNumber) const { play.LoadLevel(LevelNumber); }
  bool LoadNextBonzaLevel() const { return play.LoadNextLevel(); }

  void Awake() override { ClaimInstance(this); }
  void Start() override;
  void OnDestroy() override { ReleaseInstance(); }
};

}  // namespace tarvix
