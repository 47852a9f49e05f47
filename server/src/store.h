// Everything the server keeps, behind one interface; handlers never see SQL.
//
// Each function is one statement or one transaction: it either happens as a whole or throws
// SqlError and changes nothing. A write has reached the disk when its function returns (on SQLite
// the writes of parallel requests share one commit). Times are Unix seconds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/Models/Result/InitialDataResults.h"
#include "WebService_Scripts/Models/Result/LeaderboardResults.h"
#include "server/src/connection_pool.h"
#include "server/src/group_commit.h"

namespace tarvix::server {

struct Account {
  int64_t id = 0;
  std::string userName, passwordHash, referralCode, clientCode, lastStages;
  int64_t registeredAt = 0;
  int lastCoins = 0, storyEpisode = 0, cookies = 0;
  int matchCount = 0, winCount = 0, vipWinCount = 0;
  std::string stickers, characters;  // "i;j;"
  std::string gameWord;              // a GameWord as JSON, or empty
  bool invited = false;              // this account already used someone's invitation code
  int failedLogins = 0;  // in a row, from the owner's device (its client code)
  int64_t lockedUntil = 0;
  int strangerFailedLogins = 0;  // in a row, from any other device
  int64_t strangerLockedUntil = 0;
  bool referralCoinsWaiting = false; // invitation rewards are waiting to be answered
};

struct NewAccount {
  std::string userName, passwordHash, tokenDigest, referralCode, clientCode;
  int64_t registeredAt = 0;
};

struct Progress {
  int lastCoins = 0;
  std::string lastStages;
  int storyEpisode = 0;
};

struct ReferralReward {
  int coins = 0;         // for the inviter
  int dailyCap = 0;      // rewards an inviter may earn from the friends of one day
  int64_t dayStart = 0;  // the start of today, and now
  int64_t now = 0;
};

enum class ReferralOutcome { Accepted, UnknownCode, OwnCode, DeviceUsed, AccountUsed };
enum class RedeemOutcome { Granted, Unknown, Expired, AlreadyUsed, Exhausted };
enum class MatchOutcome { Loss = 0, Draw = 1, Win = 3 };  // the client's outcome values

struct NewMatch {
  std::string key;
  int64_t accountId = 0;
  MatchType matchType = MatchType::Normal;
  std::vector<std::string> levelIds;
  std::optional<int64_t> opponentId;
  int64_t createdAt = 0, expiresAt = 0;
  int64_t clockStartsAt = 0;  // the earliest the match clock can start: key issued, versus screen, countdown
  // What the opponent's replay starts from.
  uint32_t seed = 0;
  int fid = 0;
  bool practice = false;
  int gameTime = 0;
};

enum class MatchState { Open = 0, Finished = 1, Abandoned = 2 };  // abandoned: a newer match was opened

struct Match : NewMatch {
  MatchState state = MatchState::Open;
  bool finished = false;
  std::string recordDigest;  // of the record that finished it
  std::string answer;        // the answer it got, as JSON, for a resend of that record
  MatchOutcome outcome = MatchOutcome::Loss;
  int playerScore = 0, opponentScore = 0, cookiesWon = 0;
  std::string wheel;  // the WheelOfFortune answered, as JSON
  int respins = 0;
};

struct MatchResult {
  std::string key;
  int64_t accountId = 0;
  MatchType matchType = MatchType::Normal;
  MatchOutcome outcome = MatchOutcome::Loss;
  int playerScore = 0, opponentScore = 0;
  int cookiesWon = 0;  // added to the account's league currency
  std::string wheel;
  std::string gameWord;  // the account's game word after the wheel's prize, or empty to keep it
  int64_t finishedAt = 0;
  std::string recordDigest, answer;
};

struct WheelChange {
  std::string key;
  int64_t accountId = 0;
  int respinsBefore = 0;  // the change applies only while the match still has this count
  std::string wheel;
  int cookiesDelta = 0;   // league currency of the new prize minus that of the old one
  std::string gameWord;   // or empty to keep it
};

class Store {
 public:
  explicit Store(ConnectionPool& pool);

  // SQLite's shared commits; none on PostgreSQL, whose writes commit in parallel.
  const GroupCommit* Commits() const { return commits_.get(); }

  bool Ping();  // the database answers; never throws

  // Accounts.
  std::optional<int64_t> CreateAccount(const NewAccount& account);  // none: name or code taken
  std::optional<Account> AccountByTokenDigest(const std::string& digest);
  std::optional<Account> AccountByName(const std::string& userName);
  std::optional<Account> AccountById(int64_t id);
  std::optional<int64_t> ReferralCodeOwner(const std::string& code);
  // Counts a login attempt from the owner's device or from elsewhere as failed, and locks that
  // side until `lockedUntilIfFailed`, before its password is checked, so parallel guesses cannot
  // slip in between. False when the side is locked or another attempt came first.
  // Counts a request of `kind` from `source` in the window that began at `windowStart`; false
  // once the window already holds `limit`. Older windows are forgotten as new ones begin.
  bool CountSourceRequest(const std::string& source, int kind, int64_t windowStart, int limit);
  bool ClaimLoginAttempt(int64_t id, bool fromOwner, int failuresSeen, int64_t now, int64_t lockedUntilIfFailed);
  void RecordLogin(int64_t id, const std::string& tokenDigest, const std::string& clientCode);  // resets failures
  bool Rename(int64_t id, const std::string& userName, const std::string& passwordHash);     // false: name taken
  // Marks the device and the account used and credits the inviter (within the daily cap; the
  // reward waits until the friend has played), all or nothing.
  ReferralOutcome UseReferralCode(int64_t inviteeId, const std::string& code, const std::string& deviceId,
                                  const ReferralReward& reward);
  void SaveProgress(int64_t id, const Progress& progress);
  // Each reward is answered once. It takes the write lock: look at referralCoinsWaiting first.
  std::vector<RedisReferralCoins> TakeReferralCoins(int64_t inviterId);
  // For clients that acknowledge: marks the inviter's rewards numbered `acknowledged` delivered,
  // then lists the earned ones still waiting, which stay waiting until acknowledged.
  std::vector<RedisReferralCoins> UnacknowledgedReferralCoins(int64_t inviterId, const std::vector<int64_t>& acknowledged);
  void AddOwnedItem(int64_t id, ItemType type, int index);               // no duplicates
  void SetGameWord(int64_t id, const std::string& gameWordJson);
  std::vector<Account> ListAccounts(int limit, int offset);

  // Matches.
  void OpenMatch(const NewMatch& match);  // the account's other open matches are abandoned
  std::optional<Match> FindMatch(const std::string& key);
  bool FinishMatch(const MatchResult& result);  // false: the match was not open (a replay)
  // The account's cookies after the change; none when another respin came first.
  std::optional<int> ChangeWheel(const WheelChange& change);
  std::vector<Match> RecentMatches(int64_t accountId, int count);  // open ones first, then newest first
  std::vector<MatchOutcome> RecentOutcomes(int64_t accountId, int count);
  // Accounts other than `accountId` whose league currency lies in [low, high], nearest first.
  // Deletes up to `limit` finished matches that ended before `before`, as many open or abandoned
  // ones begun before it, and the online totals of weeks before its week. The number deleted.
  int PruneMatches(int64_t before, int limit);
  std::vector<Account> OpponentCandidates(int64_t accountId, int cookies, int low, int high, int limit);

  // Leaderboards: `weekStart` bounds the online board; the others ignore it.
  LeaderboardResult Board(LeaderboardType type, int64_t accountId, int64_t weekStart, int top, int around);

  // Game configuration kept for every process.
  std::vector<ClientPresent> Presents();
  int64_t AddPresent(const ClientPresent& present);
  bool RemovePresent(int64_t id);
  void PutRedeemCode(const std::string& code, int coins, int64_t expiresAt, int maxUses);
  RedeemOutcome Redeem(int64_t accountId, const std::string& code, int64_t now, int& coins);
  std::map<std::string, std::string> Settings();
  void PutSetting(const std::string& name, const std::string& value);

 private:
  ConnectionPool& pool_;
  std::unique_ptr<GroupCommit> commits_;
};

}  // namespace tarvix::server
