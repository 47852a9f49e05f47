/*
 * Builds the start-up scene, asks for the initial data and moves on to the main menu.
 * BuildSplashScreen creates the managers and connects the widgets; Start dims the background and
 * sends the request with LoadMainMenu as its callback. Meanwhile Update watches for a forced
 * update and puts its popup up in place of the spinner.
 */
#include "Scenes/SplashScript.h"

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/SoundManager.h"
#include "Menu_Scripts/Edition.h"
#include "Popup_Scripts/ForceUpdatePopup.h"
#include "Scenes/LoadingScript.h"
#include "social/AskFriendScript.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/camera.h"

namespace tarvix {

void SplashScript::Start() {
  if (translucentBackground != nullptr) engine::FadeTo(*translucentBackground, 0.7f, 0.5f);
  // LoadMainMenu is static, so it can be passed as a plain function pointer that needs no
  // SplashScript object.
  if (GameManager::hooks.sendInitialDataRequest) GameManager::hooks.sendInitialDataRequest(&SplashScript::LoadMainMenu);
  else LoadMainMenu();  // no request layer yet: the path of a failed request
}

// Polls on each frame, because the flag may be raised at any time after Start.
void SplashScript::Update() {
  GameManager* game = GameManager::instance;
  if (game == nullptr || !game->isForceUpdate || forceUpdatePopup == nullptr) return;
  // Cleared before showing, so the popup is opened once and not again on the next frame.
  game->isForceUpdate = false;
  if (spinner) spinner->SetActive(false);
  forceUpdatePopup->Show(ServerNamesEnglishEdition());
}

void SplashScript::LoadMainMenu() {
  GameManager* game = GameManager::instance;
  if (game == nullptr) return;
  bool english = ServerNamesEnglishEdition();
  engine::LoadSceneAsync(EditionMainMenu());
  game->selectedMode = GameplayModes::DonutMode_1;
  game->selectedLang = english ? Lang::En : Lang::Fa;
  game->player.DonutMode1Lang = game->selectedLang;
  // Called last, when the mode and language are already set.
  game->SetFilePaths();
}

void BuildSplashScreen(engine::Node& root) {
  // The managers are added before the canvas, as nodes of their own beside it.
  root.AddChild("GameManager").AddComponent<GameManager>();
  root.AddChild("SoundManager").AddComponent<SoundManager>();
  root.AddChild("Screenshots").AddComponent<AskFriendScript>();

  engine::Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::Node& background = canvas.AddChild("Background");
  background.size = {1080, 1920};
  background.AddComponent<engine::Image>("splash_bg");
  engine::Node& translucent = canvas.AddChild("TranslucentBackground");
  translucent.size = {1080, 1920};
  auto& veil = translucent.AddComponent<engine::Image>();
  // Starts fully transparent; Start then fades it to 0.7 in half a second.
  veil.color = engine::Color{0, 0, 0, 0};
  engine::Node& spinner = canvas.AddChild("Loading");
  spinner.size = {160, 160};
  spinner.localPosition = {0, -600, 0};
  spinner.AddComponent<engine::Image>("spinner");
  spinner.AddComponent<LoadingScript>();
  auto& splash = canvas.AddComponent<SplashScript>();
  splash.translucentBackground = &veil;
  splash.spinner = &spinner;
  splash.forceUpdatePopup = &BuildForceUpdatePopup(canvas);
}

}  // namespace tarvix
