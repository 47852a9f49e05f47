/*
 * Checks the typed credentials, starts the login request and handles the ways out of the screen.
 */
#include "Popup_Scripts/LoginPopup.h"

#include "Menu_Scripts/MainMenuScript.h"
#include "Popup_Scripts/SignupPopup.h"
#include "WebService_Scripts/WebServices/RegisterWebServices.h"

namespace tarvix {

void LoginPopup::Login_Clicked() {
  // Only truly empty fields are refused; a single space passes.
  if (usernameText->text.empty() || passwordText->text.empty()) {
    ThrowError(kEmptyCredentialsText);
    return;
  }
  // Raised before the request, so Enter cannot send a second one while waiting.
  ShowLoading();
  RegisterWebServices::Login();
}

void LoginPopup::Reject() {
  Hide();
  RegisterWebServices::isLeaderboard = false;
  if (MainMenuScript::instance) MainMenuScript::instance->HomeButtonClicked();
}

void LoginPopup::SwitchToSignup() {
  Hide();
  if (signupPopup) signupPopup->Show();
}

void LoginPopup::Successful() { ShowSuccess({"ورود با موفقیت انجام شد", "You are logged in"}); }

}  // namespace tarvix
