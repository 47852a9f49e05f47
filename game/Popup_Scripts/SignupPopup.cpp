/*
 * Handles the sign-up form: checks the fields, starts the matching account request and reports the
 * result. SignUp_Clicked either renames the existing account or first creates one, depending on
 * whether a user token is stored. WatchFields guards the name length and switches the accept
 * button, while Successful shows the notice and the referral gift.
 */
#include "Popup_Scripts/SignupPopup.h"

#include "Helper_Scripts/GameManager.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Popup_Scripts/FormWidgets.h"
#include "Popup_Scripts/LoginPopup.h"
#include "Popup_Scripts/PopupManager.h"
#include "WebService_Scripts/WebServices/RegisterWebServices.h"
#include "engine/text/persian.h"
#include "ui/Widgets.h"

namespace tarvix {
namespace {

// The 15 is written out in both texts and has to change along with kMaxUserNameLength.
constexpr AccountText kNameTooLongText{"نام کاربری نمی تواند بیش از 15 کاراکتر باشد",
                                       "A user name has at most 15 characters"};

}  // namespace

void SignupPopup::SignUp_Clicked() {
  if (usernameText->text.empty() || passwordText->text.empty()) {
    ThrowError(kEmptyCredentialsText);
    return;
  }
  ShowLoading();
  const std::optional<std::string>& token = GameManager::instance->playerExtra.UserToken;
  // A non-empty token means the device already has an account, so it is updated and no second one
  // is made.
  if (token && !token->empty()) {
    RegisterWebServices::UpdateUser();
    return;
  }
  // Set before AutoSignup starts, so the follow-up step is already chosen when the sign-up ends.
  RegisterWebServices::afterSignUpAction = AfterSignUpAction::ChangeAccount;
  RegisterWebServices::AutoSignup();
}

void SignupPopup::RejectSignup() {
  Hide();
  RegisterWebServices::isLeaderboard = false;
  if (MainMenuScript::instance) MainMenuScript::instance->HomeButtonClicked();
}

void SignupPopup::SwitchToLogin() {
  Hide();
  if (loginPopup) loginPopup->Show();
}

void SignupPopup::Successful(bool isReferral) {
  ShowSuccess({"ثبت نام با موفقیت انجام شد", "You have signed up"});
  if (isReferral && PopupManager::instance)
    PopupManager::instance->ShowClaimPrize(kReferralGiftCoins, kReferralGiftText.persian, kReferralGiftText.english);
}

void SignupPopup::WatchFields() {
  // Counts characters, not bytes, as a Persian letter takes two bytes in UTF-8. 15 characters
  // pass, 16 disable the button.
  const bool tooLong = ui::CharacterCount(usernameText->text) > kMaxUserNameLength;
  if (tooLong) {
    ShowWarning(kNameTooLongText);
    // The button is enabled again only when the warning on show is this one, so a different
    // warning is left in place.
    acceptButton->interactable = false;
  } else if (Warns(kNameTooLongText)) {
    HideWarning();
    acceptButton->interactable = true;
  }
}

}  // namespace tarvix
