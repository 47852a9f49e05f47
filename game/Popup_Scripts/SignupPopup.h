// The sign-up screen: a user name, a password and a friend's invitation code. Accepting makes a
// guest account first when the device has none, then renames it to the typed name.
#pragma once

#include <string_view>
#include <vector>

#include "Popup_Scripts/AccountPopup.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class LoginPopup;

class SignupPopup : public AccountPopup, public engine::SingleInstance<SignupPopup> {
 public:
  static constexpr std::size_t kMaxUserNameLength = 15;

  engine::InputField* referralText = nullptr;
  LoginPopup* loginPopup = nullptr;

  void SignUp_Clicked();
  void RejectSignup();
  void SwitchToLogin();
  // The success notice; with an accepted invitation code the 100-coin gift is offered.
  void Successful(bool isReferral);

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

 protected:
  std::vector<engine::InputField*> Fields() const override { return {usernameText, passwordText, referralText}; }
  void WatchFields() override;  // the user-name length rule
};

inline constexpr AccountText kReferralGiftText{"100 سکه هدیه به خاطر استفاده \r\n از کد دعوت",
                                              "100 coins for using a friend's code"};
inline constexpr int kReferralGiftCoins = 100;

}  // namespace tarvix

namespace tarvix {
// Both account screens, hidden, linked to each other.
SignupPopup& BuildAccountPopups(engine::Node& parent, bool english);
}  // namespace tarvix
