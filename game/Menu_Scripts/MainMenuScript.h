// The "MainMenu" hub: the home page with Play, the mode-select panel with its languages, stars
// and locks, the locked-mode offer, and the coin and star counters.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "Helper_Scripts/EnumHelpers.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class LevelSelectManager;
class LockScript;

// The views of one mode button on the mode-select panel.
struct ModeButtonViews {
  engine::Image* languageButton = nullptr;  // the four level modes only
  std::array<engine::Image*, 4> stars{};
};

class MainMenuScript : public engine::Component, public engine::SingleInstance<MainMenuScript> {
 public:
  int coinNeededToUnlock = 2000;
  GameplayModes gameModeToUnlock = GameplayModes::DonutMode_1;
  Lang languageToUnlock = Lang::Fa;
  bool quitTrigger = false;

  engine::Node* mainPanel = nullptr;
  engine::Node* modeSelectPanel = nullptr;
  LevelSelectManager* levelSelect = nullptr;
  engine::Node* topStarBox = nullptr;
  engine::Text* coinCounter = nullptr;
  engine::Text* starCounter = nullptr;
  engine::Node* notEnoughStarsPanel = nullptr;
  engine::Text* notEnoughStarsText = nullptr;
  engine::Node* unlockButton = nullptr;
  engine::Text* unlockPriceText = nullptr;
  engine::Node* loadingPanel = nullptr;
  LockScript* lockScript = nullptr;
  std::array<ModeButtonViews, 5> modeButtons{};  // indexed by GameplayModes

  // Leaving the game; by default the app closes after this frame (every change is already saved).
  static inline std::function<void()> quitApplication;

  void OnPointerDownPlay();
  void CloseModeSelect();
  void SelectMode(std::string_view gameModeString);
  void ChangeLanguage(std::string_view gameModeString);
  void SetLangButtons();
  void SetStars();
  void UnlockModeWithCoin();
  void CloseNotEnoughStarsPanel();
  void SetUiElements();
  void LoadScene(std::string_view sceneName);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

// Shows the languages and stars each time the mode-select panel is shown.
class ModeSelectScripts : public engine::Component {
 public:
  void OnEnable() override;
};

// The "MainMenu" scene.
void BuildMainMenu(engine::Node& root);

}  // namespace tarvix
