// Redeem codes and the referral records of the model set.
#pragma once

#include <string>

#include "WebService_Scripts/Models/Result/BaseResult.h"

namespace tarvix {

struct RedeemCodeResult : BaseResult {
  int Coins = 0;  // 0 or less: the code gives nothing

  TARVIX_RECORD(RedeemCodeResult, Message, HasError, Coins)
};

// Declared by the model set; no client operation reads them.
enum class ReferralGifts { Level = 1, Season = 2, WheelOfFortune = 3, Spider = 4, Register = 5, Gift = 6, Shop = 7, Referral = 8 };

struct ClaimReferralGiftsResult : BaseResult {
  int ClaimedCoins = 0;

  TARVIX_RECORD(ClaimReferralGiftsResult, Message, HasError, ClaimedCoins)
};

struct GetReferralCodeResult : BaseResult {
  std::string ReferralCode;

  TARVIX_RECORD(GetReferralCodeResult, Message, HasError, ReferralCode)
};

}  // namespace tarvix
