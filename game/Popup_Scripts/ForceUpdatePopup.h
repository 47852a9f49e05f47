// The forced update: this version is too old for the server; the only way on is the store.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class ForceUpdatePopup : public engine::Component, public engine::SingleInstance<ForceUpdatePopup> {
 public:
  engine::Node* content = nullptr;

  void Show() { content->SetActive(true); }
  bool isShown() const { return content->activeSelf(); }
  void Button_Clicked();  // the game's download page

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

ForceUpdatePopup& BuildForceUpdatePopup(engine::Node& parent);

}  // namespace tarvix
