// The jelly screen ("JellyMode"): a random level of sliding columns whose reading line spells a
// word; a right word marks its tiles, and once every tile has been right a new level follows.
// No coins, hints, stars or saved progress.
#pragma once

#include <string>

#include "Level_Scripts/JellyLevel.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

inline constexpr char kJellyScene[] = "JellyMode";

class JellyGameplayScripts : public engine::Component, public engine::SingleInstance<JellyGameplayScripts> {
 public:
  JellyLevel currentLevel;
  std::string currentWord;
  engine::Text* wordText = nullptr;
  engine::Text* levelNumberText = nullptr;
  bool quitTrigger = false;

  void LoadRandomLevel();
  void CheckCurrentWord();
  void BackToMainMenu();

  void Awake() override { ClaimInstance(this); }
  void Start() override { LoadRandomLevel(); }
  void Update() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  engine::Routine CheckForFinish();
  bool loading_ = false;
};

}  // namespace tarvix
