// The second persisted record, kept as JSON under the secure key "playerExtra".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Helper_Scripts/EnumHelpers.h"
#include "WebService_Scripts/Models/Result/InitialDataResults.h"
#include "engine/json/record.h"

namespace tarvix {

// Default-constructed, as the game manager holds it before the load, lists and texts are null;
// NewRecord() is the stored default with empty ones.
struct PlayerExtra {
  std::optional<std::vector<std::string>> JellyModeFaCompletedLevels;  // reserved, never filled
  std::optional<std::vector<std::string>> JellyModeEnCompletedLevels;
  Lang JellyModeLang = Lang::Fa;
  int Energy = 0;
  std::optional<std::string> ReferralCode;  // the player's own code, from the server
  std::optional<std::string> UserToken;     // sent with every server request: never logged
  // Invitation rewards the server has handed over and the player has not claimed yet, oldest
  // first; kept here so a later answer, a crash or a quit loses none.
  std::vector<RedisReferralCoins> UnclaimedReferralCoins;
  // The numbers of the rewards stored whose acknowledgement the server has not answered yet:
  // sent with the next initial-data request, and a reward arriving again is not stored twice.
  std::vector<int64_t> ReceivedReferrals;

  TARVIX_RECORD(PlayerExtra, JellyModeFaCompletedLevels, JellyModeEnCompletedLevels, JellyModeLang, Energy,
                ReferralCode, UserToken, UnclaimedReferralCoins, ReceivedReferrals)

  static PlayerExtra NewRecord();  // empty lists, "" for the texts
  // Reads "playerExtra"; an empty text or one that does not parse gives NewRecord(), saved at
  // once (the old text is replaced).
  static PlayerExtra Load();
  void Save() const;               // writes "playerExtra"
};

}  // namespace tarvix
