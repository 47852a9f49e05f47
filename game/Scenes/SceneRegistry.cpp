#include "Scenes/SceneRegistry.h"

#include "Helper_Scripts/GameManager.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Scenes/MainMenuPlaceholder.h"
#include "Scenes/SplashScript.h"
#include "cookie/CookieModeScreen.h"

namespace tarvix {

void RegisterGameScenes(engine::SceneManager& scenes) {
  scenes.Register("SplashScreen", BuildSplashScreen);
  scenes.Register("MainMenu", BuildMainMenu);
  GameManager::hooks.coinDisplays["MainMenu"] = [] {
    if (MainMenuPlaceholder::instance) MainMenuPlaceholder::instance->UpdateCoins();
  };
  // Each screen's builder is registered below, one line each.
  scenes.Register(kCookieModeScene, BuildCookieMode);
}

}  // namespace tarvix
