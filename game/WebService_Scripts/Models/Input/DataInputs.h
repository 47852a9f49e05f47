// Progress sync and rewards: GetInitialData, SendData, RedeemCode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "WebService_Scripts/Models/Input/BaseInput.h"

namespace tarvix {

struct GetInitialDataInput : BaseInput {
  std::string Market = "cafebazaar";
  int LastCoins = 0;
  std::string LastStages;
  std::string ClientCode;
  int StoryEpisodeNumber = 0;
  bool Hl = false;  // the player did not win the last online match
  std::string Platform = "Android";
  // The invitation rewards (their Id) stored since the last answer. A client that sends this
  // member, even empty, gets each reward again until it has acknowledged it here; without it
  // (older clients) a reward counts as delivered once answered.
  std::optional<std::vector<int64_t>> ReceivedReferrals;

  TARVIX_RECORD(GetInitialDataInput, UserToken, Version, Market, LastCoins, LastStages, ClientCode,
                StoryEpisodeNumber, Hl, Platform, ReceivedReferrals)
};

struct SendDataInput : BaseInput {
  int LastCoins = 0;
  bool IsLeaderboard = false;
  std::string LastStages;
  std::string ClientCode;
  int StoryEpisodeNumber = 0;

  TARVIX_RECORD(SendDataInput, UserToken, Version, LastCoins, IsLeaderboard, LastStages, ClientCode,
                StoryEpisodeNumber)
};

struct RedeemCodeInput : BaseInput {
  std::string Code;

  TARVIX_RECORD(RedeemCodeInput, UserToken, Version, Code)
};

// Declared by the model set; no operation sends it.
struct ClaimReferralGiftsInput : BaseInput {
  TARVIX_RECORD(ClaimReferralGiftsInput, UserToken, Version)
};

}  // namespace tarvix
