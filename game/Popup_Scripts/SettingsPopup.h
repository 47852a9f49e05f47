// The settings popup: sound on or off (remembered), rating the game, the account, the
// invitation codes and clearing the screenshots kept in the data folder.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class MainMenuScript;

class SettingsPopup : public engine::Component, public engine::SingleInstance<SettingsPopup> {
 public:
  engine::Node* content = nullptr;
  engine::Image* soundIcon = nullptr;
  engine::Text* soundText = nullptr;
  engine::Text* accountText = nullptr;
  bool english = false;  // built for the English hub

  void Show();
  void Close() { content->SetActive(false); }
  bool isShown() const { return content->activeSelf(); }
  void ShowSound(bool mute);  // the sound button's picture and caption
  void ClearSavedScreenshots();  // and a toast of how many went

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

SettingsPopup& BuildSettingsPopup(engine::Node& parent, MainMenuScript& menu, bool english);

}  // namespace tarvix
