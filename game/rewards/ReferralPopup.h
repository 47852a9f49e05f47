// The referral popups: one shows the player's own invitation code with ways to send the
// invitation, the other takes a friend's code.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace tarvix {

class ReferralPopup : public engine::Component, public engine::SingleInstance<ReferralPopup> {
 public:
  engine::Node* content = nullptr;
  engine::Text* codeText = nullptr;
  bool english = false;  // built for the English hub: its invitations are sent in English

  void Show();
  void Close() { content->SetActive(false); }
  void ShareWithChooser();
  void ShareReferralWithSms();
  void ShareReferralWithTelegram();
  void OnAllow();  // the invitation card picture with the Telegram text

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

class ReferralEntryPopup : public engine::Component, public engine::SingleInstance<ReferralEntryPopup> {
 public:
  engine::Node* content = nullptr;
  engine::InputField* codeField = nullptr;

  void Show() { content->SetActive(true); }
  void Close() { content->SetActive(false); }
  void VerifyReferralCode();  // sends the typed code and closes

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

ReferralPopup& BuildReferralPopup(engine::Node& parent, bool english);
ReferralEntryPopup& BuildReferralEntryPopup(engine::Node& parent, bool english);

}  // namespace tarvix
