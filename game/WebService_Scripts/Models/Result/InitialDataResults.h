// The initial data: configuration of the online area, presents, referral rewards, standing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "WebService_Scripts/Models/Result/BaseResult.h"

namespace tarvix {

struct OnlineConfig {
  std::string NormalText, ProText, VipText;
  std::string NormalDescription, ProDescription, VipDescription;
  int NormalFee = 0, ProFee = 0, VipFee = 0;
  std::string VipRemaining = "00:00:00";  // a time span, "[d.]hh:mm:ss" (TimeSpanText.h)
  int GameTime = 0;                       // match length in seconds
  std::string CheckUrl;                   // probed for reachability during a match
  std::string LeaderboardTitle;

  TARVIX_RECORD(OnlineConfig, NormalText, ProText, VipText, NormalDescription, ProDescription,
                VipDescription, NormalFee, ProFee, VipFee, VipRemaining, GameTime, CheckUrl,
                LeaderboardTitle)
};

struct ClientPresent {
  int PresentId = 0;
  std::string Title;
  int Gift = 0;  // coins; 0 for none
  std::string ImageUrl;
  std::string Description;
  std::string PresentType;
  std::string ExternalUrl;
  int ShowCount = 0;

  TARVIX_RECORD(ClientPresent, PresentId, Title, Gift, ImageUrl, Description, PresentType,
                ExternalUrl, ShowCount)
};

struct RedisReferralCoins {
  std::string UserName;  // the invited friend
  int Coins = 0;
  int64_t Id = 0;        // the server's number for this reward, acknowledged once stored; 0 from older servers

  TARVIX_RECORD(RedisReferralCoins, UserName, Coins, Id)
};

struct GameWord {
  std::string Word;
  std::vector<int> Progress;  // indices into Word (in letters) already collected

  TARVIX_RECORD(GameWord, Word, Progress)
};

struct GetInitialDataResult : BaseResult {
  std::vector<ClientPresent> Presents;
  std::vector<RedisReferralCoins> ReferralCoins;
  int League = 0;
  tarvix::GameWord GameWord;
  std::string ReferralCode;
  int Cookies = 0;  // league-currency total
  bool Activator = false;
  std::optional<tarvix::OnlineConfig> OnlineConfig;  // absent until the first successful answer
  std::string Characters;                      // owned character indices, each followed by ";"
  bool isEng = false;                          // the English edition

  TARVIX_RECORD(GetInitialDataResult, Message, HasError, Presents, ReferralCoins, League, GameWord,
                ReferralCode, Cookies, Activator, OnlineConfig, Characters, isEng)
};

}  // namespace tarvix
