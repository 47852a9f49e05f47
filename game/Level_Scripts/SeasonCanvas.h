// The caption that announces a new season when its first level opens (Persian edition only).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class SeasonCanvas : public engine::Component, public engine::SingleInstance<SeasonCanvas> {
 public:
  engine::Node* container = nullptr;
  engine::Text* modeNameText = nullptr;
  engine::Text* seasonNameText = nullptr;

  void ShowSeasonStart(int levelNumber);  // 0-based, a multiple of 20

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  engine::Routine Announce();
};

SeasonCanvas& BuildSeasonCanvas(engine::Node& parent);

}  // namespace tarvix
