// The login screen: brings an existing account, and its progress, to this device.
#pragma once

#include "Popup_Scripts/AccountPopup.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class SignupPopup;

class LoginPopup : public AccountPopup, public engine::SingleInstance<LoginPopup> {
 public:
  SignupPopup* signupPopup = nullptr;

  void Login_Clicked();
  void Reject();
  void SwitchToSignup();
  void Successful();

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

}  // namespace tarvix
