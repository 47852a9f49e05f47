// Answers of SignUp, Login and UpdateUser.
#pragma once

#include <optional>
#include <string>

#include "WebService_Scripts/Models/Result/BaseResult.h"

namespace tarvix {

struct RegisterResult : BaseResult {
  std::string UserToken;
  std::string ReferralCode;  // the player's own invitation code

  TARVIX_RECORD(RegisterResult, Message, HasError, UserToken, ReferralCode)
};

struct LoginResult : BaseResult {
  std::string UserToken;
  std::string LastStages;
  int LastCoin = 0;
  int Cookie = 0;  // league currency
  std::string Stickers;
  std::string ReferralCode;
  std::optional<int> League;
  std::optional<std::string> RegistrationDate;  // "yyyy-MM-dd HH:mm:ss"
  int StoryEpisodeNumber = 0;

  TARVIX_RECORD(LoginResult, Message, HasError, UserToken, LastStages, LastCoin, Cookie, Stickers,
                ReferralCode, League, RegistrationDate, StoryEpisodeNumber)
};

struct UpdateUserResult : BaseResult {
  bool IsReferralCodeValid = false;  // the invitation code was accepted and its gift is due

  TARVIX_RECORD(UpdateUserResult, Message, HasError, IsReferralCodeValid)
};

}  // namespace tarvix
