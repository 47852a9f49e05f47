// The forced update: this version is too old for the server; the only way on is the store.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class ForceUpdatePopup : public engine::Component, public engine::SingleInstance<ForceUpdatePopup> {
 public:
  engine::Node* content = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* messageText = nullptr;
  engine::Text* buttonText = nullptr;

  // In the edition's language: the start-up screen learns the edition only from the same answer.
  void Show(bool english);
  bool isShown() const { return content->activeSelf(); }
  void Button_Clicked();  // the game's download page

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

ForceUpdatePopup& BuildForceUpdatePopup(engine::Node& parent);

}  // namespace tarvix
