// The word-connect screen's rating popup and the result popup's video button.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class SharedCookieScripts : public engine::Component, public engine::SingleInstance<SharedCookieScripts> {
 public:
  engine::Node* ratePanel = nullptr;
  engine::Node* videoButton = nullptr;

  void Awake() override { ClaimInstance(this); }

  void ShowRatePopup();
  void CloseRatePopup();
  void RateYes();  // to the store's rating page; no more prompts
  void RateNo();
  void EnableVideoButton(bool isActive);
};

}  // namespace tarvix
