// The start-up screen: holds the game manager and the sound manager, asks for the initial data,
// then opens the main menu of the edition that data names.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace tarvix {

class ForceUpdatePopup;

class SplashScript : public engine::Component {
 public:
  engine::Image* translucentBackground = nullptr;  // faded to 0.7 while the request runs
  engine::Node* spinner = nullptr;
  // A forced update stops start-up here, before the main menu and its own popup exist.
  ForceUpdatePopup* forceUpdatePopup = nullptr;

  void Start() override;
  void Update() override;

  // Opens "MainMenuEnglish" for the English edition, else "MainMenu", and points the first donut
  // mode at that language. Also the path taken when the initial data could not be read.
  static void LoadMainMenu();
};

// The "SplashScreen" scene.
void BuildSplashScreen(engine::Node& root);

}  // namespace tarvix
