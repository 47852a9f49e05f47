// Account operations: Login and SignUp (not enveloped, no token) and UpdateUser.
#pragma once

#include <string>

#include "WebService_Scripts/Models/Input/BaseInput.h"

namespace tarvix {

// Login and SignUp carry the same fields.
struct LoginInput {
  std::string UserName;
  std::string Password;
  double Version = 0;
  std::string ClientCode;

  TARVIX_RECORD(LoginInput, UserName, Password, Version, ClientCode)
};

struct RegisterInput {
  std::string UserName;
  std::string Password;
  double Version = 0;
  std::string ClientCode;

  TARVIX_RECORD(RegisterInput, UserName, Password, Version, ClientCode)
};

struct UpdateUserInput : BaseInput {
  std::string UserName;
  std::string Password;
  std::string ReferralCode;  // a friend's invitation code; may be empty
  std::string DeviceId;

  TARVIX_RECORD(UpdateUserInput, UserToken, Version, UserName, Password, ReferralCode, DeviceId)
};

}  // namespace tarvix
