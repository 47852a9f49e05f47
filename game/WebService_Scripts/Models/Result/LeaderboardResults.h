// The leaderboards, answered by SendData.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "WebService_Scripts/Models/Result/BaseResult.h"
#include "WebService_Scripts/Models/SharedEnums.h"

namespace tarvix {

struct LeaderboardUser {
  int64_t Rank = 0;  // 1 = first
  std::string DisplayName;
  int Score = 0;
  bool IsUser = false;  // the requesting player's own entry

  TARVIX_RECORD(LeaderboardUser, Rank, DisplayName, Score, IsUser)
};

struct QorvanLeaderboardUser : LeaderboardUser {
  int GoldRankCount = 0;
  int SilverRankCount = 0;
  int BronzeRankCount = 0;
  int LeaderboardType = 0;  // a tarvix::LeaderboardType value
  int VipWinCount = 0;

  TARVIX_RECORD(QorvanLeaderboardUser, Rank, DisplayName, Score, IsUser, GoldRankCount,
                SilverRankCount, BronzeRankCount, LeaderboardType, VipWinCount)
};

struct LeaderboardResult {
  std::vector<QorvanLeaderboardUser> TopUsersLeaderboard;
  std::vector<QorvanLeaderboardUser> RelativeLeaderboard;  // the entries around the player
  int64_t UserRank = 0;

  TARVIX_RECORD(LeaderboardResult, TopUsersLeaderboard, RelativeLeaderboard, UserRank)
};

struct SendDataResult : BaseResult {
  LeaderboardResult Leaderboard;        // total, by league currency
  LeaderboardResult OnlineLeaderboard;  // league currency won this week
  LeaderboardResult VipLeaderboard;     // VIP wins
  int Cookies = 0;
  std::optional<int> League;
  int OnlineMatchCount = 0;
  int OnlineWinCount = 0;

  TARVIX_RECORD(SendDataResult, Message, HasError, Leaderboard, OnlineLeaderboard, VipLeaderboard,
                Cookies, League, OnlineMatchCount, OnlineWinCount)
};

// Kept by the server's model set; no client operation receives them.
struct RedisLeagueRange {
  int Id = 0, Min = 0, Max = 0;

  TARVIX_RECORD(RedisLeagueRange, Id, Min, Max)
};

struct RedisLeaderboardUser {
  std::string UserId, UserName;

  TARVIX_RECORD(RedisLeaderboardUser, UserId, UserName)
};

}  // namespace tarvix
