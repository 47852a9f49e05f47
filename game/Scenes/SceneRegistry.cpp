/*
 * Ties scene names to the functions that build them, so that a scene can be opened by name. Only
 * the functions are handed over here; none is called.
 */
#include "Scenes/SceneRegistry.h"

#include "Menu_Scripts/MainMenuScript.h"
#include "Scenes/SplashScript.h"
#include "cookie/CookieModeScreen.h"
#include "grid/GameplayScreen.h"
#include "grid/GeneralGameplayScripts.h"
#include "jelly/JellyGameplayScripts.h"
#include "jelly/JellyScreen.h"
#include "online/OnlineScreen.h"

namespace tarvix {

void RegisterGameScenes(engine::SceneManager& scenes) {
  // A name must match, letter for letter, the one later used to open the scene; the main menu has
  // one per edition.
  scenes.Register("SplashScreen", BuildSplashScreen);
  scenes.Register("MainMenu", BuildMainMenu);
  scenes.Register("MainMenuEnglish", BuildMainMenuEnglish);
  // Each screen's builder is registered below, one line each.
  scenes.Register(kCookieModeScene, BuildCookieMode);
  scenes.Register(kGameplayScene, BuildGameplay);
  scenes.Register(kJellyScene, BuildJellyMode);
  scenes.Register(kOnlineGameplayScene, BuildOnlineGameplay);
}

}  // namespace tarvix
