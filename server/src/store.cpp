/*
 * Turns account, login, referral, match, leaderboard and redeem requests into SQL and copies the
 * text rows back into structs. Reads and a few maintenance writes borrow a connection through Run;
 * the other writes go through Write, which shares commits on SQLite and falls back to Run
 * elsewhere. Methods whose statements must stand or fall together open a SqlTransaction, so an
 * early return undoes what came before it. Races between requests are mostly settled inside the
 * UPDATE or INSERT itself: its condition picks the winner and RETURNING shows whether a row was
 * hit.
 */
#include "server/src/store.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "server/src/board_counts.h"
#include "server/src/week.h"

namespace tarvix::server {
namespace {

// ReadAccount reads these by position, 0 to 21, so a column added or moved here must move there
// too. The last one names accounts.id, so the outer query has to select from accounts without an
// alias. Its test for friends who have played repeats kEarnedReferralCoins; if the two drift
// apart, the flag announces coins that the referral methods do not hand out, or hides some that
// they do.
constexpr std::string_view kAccountColumns =
    "id, user_name, password_hash, referral_code, client_code, last_stages, registered_at, last_coins, "
    "story_episode, cookies, match_count, win_count, vip_win_count, stickers, characters, game_word, "
    "invited, failed_logins, locked_until, stranger_failed_logins, stranger_locked_until, "
    // A number on both stores: PostgreSQL answers a bare EXISTS as the text "t" or "f".
    "CASE WHEN EXISTS (SELECT 1 FROM referral_coins r WHERE r.inviter_id = accounts.id AND r.delivered = 0 AND "
    "(r.invitee_id IS NULL OR EXISTS (SELECT 1 FROM accounts i WHERE i.id = r.invitee_id AND "
    "(i.last_stages <> '' OR i.match_count > 0)))) THEN 1 ELSE 0 END";

// A null cell reads as "" or 0. Int also gives 0 for text that does not start with a number, so a
// boolean answered as "t" would read as false; that is why column 21 is selected as 1 or 0.
Account ReadAccount(const SqlRow& row) {
  Account a;
  a.id = row.Int(0);
  a.userName = row.Text(1);
  a.passwordHash = row.Text(2);
  a.referralCode = row.Text(3);
  a.clientCode = row.Text(4);
  a.lastStages = row.Text(5);
  a.registeredAt = row.Int(6);
  a.lastCoins = static_cast<int>(row.Int(7));
  a.storyEpisode = static_cast<int>(row.Int(8));
  a.cookies = static_cast<int>(row.Int(9));
  a.matchCount = static_cast<int>(row.Int(10));
  a.winCount = static_cast<int>(row.Int(11));
  a.vipWinCount = static_cast<int>(row.Int(12));
  a.stickers = row.Text(13);
  a.characters = row.Text(14);
  a.gameWord = row.Text(15);
  a.invited = row.Int(16) != 0;
  a.failedLogins = static_cast<int>(row.Int(17));
  a.lockedUntil = row.Int(18);
  a.strangerFailedLogins = static_cast<int>(row.Int(19));
  a.strangerLockedUntil = row.Int(20);
  a.referralCoinsWaiting = row.Int(21) != 0;
  return a;
}

// The condition becomes part of the statement text, so it must be fixed wording with $n
// placeholders; the values travel separately as parameters.
std::string AccountsWhere(std::string_view condition) {
  return "SELECT " + std::string(kAccountColumns) + " FROM accounts WHERE " + std::string(condition);
}

// `statement` from AccountsWhere, built once by each caller: most requests read an account.
std::optional<Account> OneAccount(SqlConnection& c, const std::string& statement, const SqlParams& params) {
  const SqlRows rows = c.Query(statement, params);
  if (rows.empty()) return std::nullopt;
  return ReadAccount(rows[0]);
}

// Stores the list as one JSON text, for example ["a","b"], which SplitIds turns back into a
// vector.
std::string JoinIds(const std::vector<std::string>& ids) {
  engine::Json list = ids;
  return list.dump();
}

std::vector<std::string> SplitIds(const std::string& json) {
  try {
    return engine::Json::parse(json).get<std::vector<std::string>>();
  } catch (const std::exception&) {
    // Text that is not a JSON array of strings gives an empty list, so the match row around it can
    // still be read.
    return {};
  }
}

// Every board is a table of (id, name, score, vip wins) and takes the week start as $1, so the
// rank and window statements below serve all three.
std::string BoardTable(LeaderboardType type) {
  switch (type) {
    case LeaderboardType::Online:
      return "(SELECT w.account_id AS id, a.user_name, w.cookies AS score, a.vip_win_count FROM weekly_cookies w "
             "JOIN accounts a ON a.id = w.account_id WHERE w.week_start = $1 AND w.cookies > 0)";
    case LeaderboardType::Vip:
      // The CAST test holds for any week start that is not null. It is there to use $1 on a board
      // that has no weeks: PostgreSQL refuses a statement with a parameter whose type it cannot
      // determine, and the callers pass the week start as $1 for each board.
      return "(SELECT id, user_name, vip_win_count AS score, vip_win_count FROM accounts WHERE CAST($1 AS BIGINT) IS NOT NULL)";
    case LeaderboardType::Total:
      break;
  }
  return "(SELECT id, user_name, cookies AS score, vip_win_count FROM accounts WHERE CAST($1 AS BIGINT) IS NOT NULL)";
}

// Each board's (id, score) alone, for counting: the online board without its join.
std::string BoardKeys(LeaderboardType type) {
  // Leaves out the cookies > 0 filter of BoardTable. Board looks here at one exact score and a
  // range of ids; for a player off the board that range is empty, and a player on the online board
  // has a score above 0, so the rows at 0 do not enter the count.
  switch (type) {
    case LeaderboardType::Online:
      return "(SELECT account_id AS id, cookies AS score FROM weekly_cookies WHERE week_start = $1)";
    case LeaderboardType::Vip:
      return "(SELECT id, vip_win_count AS score FROM accounts WHERE CAST($1 AS BIGINT) IS NOT NULL)";
    case LeaderboardType::Total:
      break;
  }
  return "(SELECT id, cookies AS score FROM accounts WHERE CAST($1 AS BIGINT) IS NOT NULL)";
}

// The week's online total of an account, kept with each change of a match's league currency.
void AddWeeklyCookies(SqlConnection& c, int64_t weekStart, int64_t accountId, int cookies) {
  // A zero change would otherwise create a row that says nothing. For other amounts the first one
  // of a week inserts the row and later ones add to it: 30 and then 12 leave 42, also when two
  // requests arrive together, because the database does the addition.
  if (cookies == 0) return;
  c.Query("INSERT INTO weekly_cookies (week_start, account_id, cookies) VALUES ($1, $2, $3) "
          "ON CONFLICT (week_start, account_id) DO UPDATE SET cookies = weekly_cookies.cookies + excluded.cookies",
          {weekStart, accountId, cookies});
}

}  // namespace

// A null commits_ is the sign by which Write recognises a store without shared commits.
Store::Store(ConnectionPool& pool)
    : pool_(pool), commits_(pool.Dialect() == SqlDialect::Sqlite ? std::make_unique<GroupCommit>(pool) : nullptr) {}

// Runs `work` on a borrowed connection; a connection that failed is not reused.
template <class Work>
static auto Run(ConnectionPool& pool, Work&& work) {
  auto lease = pool.Acquire();
  try {
    return work(*lease);
  } catch (...) {
    // Applies to every exception that leaves `work`, not just SqlError, since the state the
    // connection was left in is unknown. A refusal that is an ordinary outcome should therefore be
    // returned and not thrown, or it costs a connection.
    lease.MarkBroken();
    throw;
  }
}

// Runs a write: on SQLite in the next shared commit, elsewhere on a borrowed connection at once.
template <class Work>
static auto Write(ConnectionPool& pool, GroupCommit* commits, Work&& work) {
  // Both branches below capture locals by reference and the second reads `result` straight after,
  // so they depend on commits->Run returning once the work is done. The work should touch the
  // database through the connection it is given: borrowing another one inside it would write
  // outside the shared commit.
  if (!commits) return Run(pool, work);
  using Result = decltype(work(std::declval<SqlConnection&>()));
  // std::optional<void> does not exist, so work without a result needs its own branch.
  if constexpr (std::is_void_v<Result>) {
    commits->Run([&](SqlConnection& c) { work(c); });
  } else {
    // An optional, so that Result needs no default constructor; emplace also replaces an earlier
    // value should the work run again.
    std::optional<Result> result;
    commits->Run([&](SqlConnection& c) { result.emplace(work(c)); });
    return std::move(*result);
  }
}

// Any failure counts as down, including one while borrowing the connection. A query that throws
// passes through Run first, so the connection it failed on is marked broken.
bool Store::Ping() {
  try {
    return Run(pool_, [](SqlConnection& c) { return !c.Query("SELECT 1").empty(); });
  } catch (const std::exception&) {
    return false;
  }
}

// The limit holds for each of the two match deletes, so a limit of 500 can remove up to 1000
// matches, and the returned number is the sum of both. No transaction surrounds the steps: if a
// later one fails, the earlier deletes stay done.
int Store::PruneMatches(int64_t before, int limit) {
  return Run(pool_, [&](SqlConnection& c) {
    // Finished matches by their end, open and abandoned ones by their start; a batch at a time.
    int pruned = static_cast<int>(
        c.Query("DELETE FROM matches WHERE match_key IN (SELECT match_key FROM matches WHERE finished_at < $1 LIMIT $2) "
                "RETURNING match_key",
                {before, limit})
            .size());
    pruned += static_cast<int>(
        c.Query("DELETE FROM matches WHERE match_key IN (SELECT match_key FROM matches WHERE created_at < $1 AND state <> 1 "
                "LIMIT $2) RETURNING match_key",
                {before, limit})
            .size());
    // The week that contains `before` is kept whole, because the comparison is with the start of
    // that week.
    c.Query("DELETE FROM weekly_cookies WHERE week_start < $1", {WeekStart(before)});
    // Board counts of boards without weeks are looked up under week 0 (see Board), so the test on
    // board 1 is needed: with the week test alone, their counts would be deleted as old ones.
    c.Query("DELETE FROM board_scores WHERE board = 1 AND week_start < $1", {WeekStart(before)});
    c.Query("DELETE FROM board_blocks WHERE board = 1 AND week_start < $1", {WeekStart(before)});
    c.Query("DELETE FROM board_bands WHERE board = 1 AND week_start < $1", {WeekStart(before)});
    return pruned;
  });
}

// Returns whether the request is within the limit. With a limit of 3, the first inserts 1, the
// next two raise it to 2 and 3, and the fourth fails the WHERE of the update, so no row comes back
// and the answer is false. The stored count stops at the limit and refused requests do not raise
// it.
bool Store::CountSourceRequest(const std::string& source, int kind, int64_t windowStart, int limit) {
  return Write(pool_, commits_.get(), [&](SqlConnection& c) {
    // One statement, so parallel requests from one address each see the count before them.
    const SqlRows counted = c.Query(
        "INSERT INTO source_requests (source, kind, window_start, requests) VALUES ($1, $2, $3, 1) "
        "ON CONFLICT (source, kind, window_start) DO UPDATE SET requests = source_requests.requests + 1 "
        "WHERE source_requests.requests < $4 RETURNING requests",
        {source, kind, windowStart, limit});
    // An address's first request of a window clears every older window of this kind, so the
    // table holds about one window of addresses.
    if (!counted.empty() && counted[0].Int(0) == 1)
      c.Query("DELETE FROM source_requests WHERE kind = $1 AND window_start < $2", {kind, windowStart});
    return !counted.empty();
  });
}

// Any unique value that is already taken makes the insert do nothing and gives nullopt, without
// telling which column clashed. Using DO NOTHING instead of an error keeps this ordinary case from
// marking the connection broken.
std::optional<int64_t> Store::CreateAccount(const NewAccount& n) {
  return Write(pool_, commits_.get(), [&](SqlConnection& c) -> std::optional<int64_t> {
    const SqlRows rows = c.Query(
        "INSERT INTO accounts (user_name, password_hash, token_digest, referral_code, client_code, registered_at) "
        "VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT DO NOTHING RETURNING id",
        {n.userName, n.passwordHash, n.tokenDigest, n.referralCode, n.clientCode, n.registeredAt});
    if (rows.empty()) return std::nullopt;
    return rows[0].Int(0);
  });
}

std::optional<Account> Store::AccountByTokenDigest(const std::string& digest) {
  // Built on the first call and kept. The unchanging text also lets the SQLite connection find its
  // prepared statement again, since it looks statements up by their text.
  static const std::string statement = AccountsWhere("token_digest = $1");
  return Run(pool_, [&](SqlConnection& c) { return OneAccount(c, statement, {digest}); });
}

std::optional<Account> Store::AccountByName(const std::string& userName) {
  static const std::string statement = AccountsWhere("user_name = $1");
  return Run(pool_, [&](SqlConnection& c) { return OneAccount(c, statement, {userName}); });
}

std::optional<Account> Store::AccountById(int64_t id) {
  static const std::string statement = AccountsWhere("id = $1");
  return Run(pool_, [&](SqlConnection& c) { return OneAccount(c, statement, {id}); });
}

std::optional<int64_t> Store::ReferralCodeOwner(const std::string& code) {
  return Run(pool_, [&](SqlConnection& c) -> std::optional<int64_t> {
    const SqlRows rows = c.Query("SELECT id FROM accounts WHERE referral_code = $1", {code});
    if (rows.empty()) return std::nullopt;
    return rows[0].Int(0);
  });
}

// Books the attempt as failed before its result is known; RecordLogin clears the counters when it
// succeeds. The update matches only if the count is still the one the caller saw and the lock has
// run out. If two attempts both saw 2 failures, the first writes 3 and the second no longer finds
// 2 and gets false, so parallel guesses cannot share one count. Owner and stranger have separate
// counters, so failures of strangers do not lock the owner out.
bool Store::ClaimLoginAttempt(int64_t id, bool fromOwner, int failuresSeen, int64_t now, int64_t lockedUntilIfFailed) {
  // These names are spliced into the statement, which is possible because they come from two fixed
  // words each and not from input.
  const std::string failures = fromOwner ? "failed_logins" : "stranger_failed_logins";
  const std::string locked = fromOwner ? "locked_until" : "stranger_locked_until";
  return Write(pool_, commits_.get(), [&](SqlConnection& c) {
    return !c.Query("UPDATE accounts SET " + failures + " = " + failures + " + 1, " + locked + " = $3 WHERE id = $1 AND " +
                        failures + " = $2 AND " + locked + " <= $4 RETURNING id",
                    {id, failuresSeen, lockedUntilIfFailed, now})
                .empty();
  });
}

// Replaces the token digest, so AccountByTokenDigest no longer finds the account by the previous
// one, and clears the counters of both owner and stranger whichever of them logged in.
void Store::RecordLogin(int64_t id, const std::string& tokenDigest, const std::string& clientCode) {
  Write(pool_, commits_.get(), [&](SqlConnection& c) {
    c.Query("UPDATE accounts SET token_digest = $2, client_code = $3, failed_logins = 0, locked_until = 0, "
            "stranger_failed_logins = 0, stranger_locked_until = 0 WHERE id = $1",
            {id, tokenDigest, clientCode});
  });
}

// False means the name belongs to another account or the id does not exist. The account's own row
// is left out of the name test, so keeping the name and changing just the password hash works.
bool Store::Rename(int64_t id, const std::string& userName, const std::string& passwordHash) {
  return Write(pool_, commits_.get(), [&](SqlConnection& c) {
    try {
      return !c.Query("UPDATE accounts SET user_name = $2, password_hash = $3 WHERE id = $1 AND NOT EXISTS "
                      "(SELECT 1 FROM accounts o WHERE o.user_name = $2 AND o.id <> $1) RETURNING id",
                      {id, userName, passwordHash})
                  .empty();
    } catch (const SqlError&) {
      // Two renames into one free name at once: the unique index refuses the later one.
      if (!c.Query("SELECT 1 FROM accounts WHERE user_name = $1 AND id <> $2", {userName, id}).empty()) return false;
      throw;
    }
  });
}

// Each refusal returns before Commit, so the transaction's destructor takes back the steps already
// made. Inside a shared commit on SQLite that transaction is a savepoint, and the writes of other
// requests in the same commit are kept.
ReferralOutcome Store::UseReferralCode(int64_t inviteeId, const std::string& code, const std::string& deviceId,
                                       const ReferralReward& reward) {
  return Write(pool_, commits_.get(), [&](SqlConnection& c) {
    SqlTransaction transaction(c);
    const SqlRows inviter = c.Query("SELECT id FROM accounts WHERE referral_code = $1", {code});
    if (inviter.empty()) return ReferralOutcome::UnknownCode;
    if (inviter[0].Int(0) == inviteeId) return ReferralOutcome::OwnCode;
    // The claim takes the invitee's row lock, so parallel redemptions of one account see each other.
    const SqlRows invitee =
        c.Query("UPDATE accounts SET invited = 1 WHERE id = $1 AND invited = 0 RETURNING user_name", {inviteeId});
    // No row means that the account has used a code before or that it does not exist.
    if (invitee.empty()) return ReferralOutcome::AccountUsed;
    const SqlRows device = c.Query(
        "INSERT INTO referral_devices (device_id, account_id) VALUES ($1, $2) ON CONFLICT DO NOTHING RETURNING device_id",
        {deviceId, inviteeId});
    if (device.empty()) return ReferralOutcome::DeviceUsed;  // the claim is rolled back
    // The inviter's row lock keeps parallel friends from passing the daily cap together.
    const int64_t inviterId = inviter[0].Int(0);
    // Sets the column to itself, as just the lock is wanted. The count has to come after it: a
    // request that waited here then sees the coins the previous holder of the lock has committed.
    c.Query("UPDATE accounts SET invited = invited WHERE id = $1", {inviterId});
    const SqlRows today =
        c.Query("SELECT COUNT(*) FROM referral_coins WHERE inviter_id = $1 AND created_at >= $2", {inviterId, reward.dayStart});
    // At the cap the code is still accepted and the invitee and device are used up, but the
    // inviter gets no coins. With a cap of 5, a count of 4 adds the fifth entry and a count of 5
    // adds none.
    if (today[0].Int(0) < reward.dailyCap)
      c.Query("INSERT INTO referral_coins (inviter_id, friend_name, coins, invitee_id, created_at) VALUES ($1, $2, $3, $4, $5)",
              {inviterId, invitee[0].Text(0), reward.coins, inviteeId, reward.now});
    transaction.Commit();
    return ReferralOutcome::Accepted;
  });
}

// A non-empty lastStages is also one of the two signs that a friend has played, so this write can
// release the inviter's coins (see kEarnedReferralCoins).
void Store::SaveProgress(int64_t id, const Progress& p) {
  Write(pool_, commits_.get(), [&](SqlConnection& c) {
    c.Query("UPDATE accounts SET last_coins = $2, last_stages = $3, story_episode = $4 WHERE id = $1",
            {id, p.lastCoins, p.lastStages, p.storyEpisode});
  });
}

// Only friends who have played (finished a level or a match) have earned their reward.
constexpr std::string_view kEarnedReferralCoins =
    "inviter_id = $1 AND delivered = 0 AND (invitee_id IS NULL OR "
    "invitee_id IN (SELECT id FROM accounts WHERE last_stages <> '' OR match_count > 0))";

// Expects the columns friend name, coins, id in that order. It sorts by id because neither
// RETURNING nor a SELECT without ORDER BY promises an order.
std::vector<RedisReferralCoins> ReadReferralCoins(const SqlRows& rows) {
  std::vector<RedisReferralCoins> coins;
  for (const SqlRow& row : rows) coins.push_back({row.Text(0), static_cast<int>(row.Int(1)), row.Int(2)});
  std::sort(coins.begin(), coins.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  return coins;
}

// Marks and reads in one statement, so two parallel calls cannot both receive the same coins. They
// count as delivered once this commits, whether or not the answer arrives;
// UnacknowledgedReferralCoins is the variant that waits for a confirmation.
std::vector<RedisReferralCoins> Store::TakeReferralCoins(int64_t inviterId) {
  return Write(pool_, commits_.get(), [&](SqlConnection& c) {
    SqlTransaction transaction(c);
    auto coins = ReadReferralCoins(c.Query("UPDATE referral_coins SET delivered = 1 WHERE " + std::string(kEarnedReferralCoins) +
                                               " RETURNING friend_name, coins, id",
                                           {inviterId}));
    transaction.Commit();
    return coins;
  });
}

// First marks the ids the caller confirms as delivered, then lists the earned coins still open.
// Listing changes nothing, so coins whose answer got lost are listed again by the next call. The
// test on inviter_id makes ids of another account's coins have no effect.
std::vector<RedisReferralCoins> Store::UnacknowledgedReferralCoins(int64_t inviterId, const std::vector<int64_t>& acknowledged) {
  // A fixed number of ids per statement (the last repeated), so each connection prepares one text.
  constexpr std::size_t kIdsPerStatement = 16;
  static const std::string acknowledge = [] {
    std::string sql = "UPDATE referral_coins SET delivered = 1 WHERE inviter_id = $1 AND id IN (";
    // Parameter 1 is the inviter, so the ids take $2 to $17.
    for (std::size_t i = 0; i < kIdsPerStatement; ++i) sql += (i ? ", $" : "$") + std::to_string(i + 2);
    return sql + ")";
  }();
  return Write(pool_, commits_.get(), [&](SqlConnection& c) {
    SqlTransaction transaction(c);
    for (std::size_t first = 0; first < acknowledged.size(); first += kIdsPerStatement) {
      SqlParams params(kIdsPerStatement + 1, SqlParam(inviterId));
      // With 18 ids, the first round binds entries 0 to 15; the second binds 16 and 17 and repeats
      // 17 in the fourteen places left, which changes nothing in an IN list. An empty list skips
      // the loop, so size() - 1 does not wrap around.
      for (std::size_t i = 0; i < kIdsPerStatement; ++i) params[i + 1] = SqlParam(acknowledged[std::min(first + i, acknowledged.size() - 1)]);
      c.Query(acknowledge, params);
    }
    auto coins = ReadReferralCoins(
        c.Query("SELECT friend_name, coins, id FROM referral_coins WHERE " + std::string(kEarnedReferralCoins), {inviterId}));
    transaction.Commit();
    return coins;
  });
}

// Owned items are kept as text with a semicolon after each index, and an item already there is not
// added again. The test puts a semicolon in front of the list and looks for the index between two
// of them: for 3 in "1;13;" it searches ";1;13;" for ";3;", finds none and makes the list
// "1;13;3;". Without the leading semicolon the first entry would be missed; without it in the
// pattern, 13 would pass for 3.
void Store::AddOwnedItem(int64_t id, ItemType type, int index) {
  Write(pool_, commits_.get(), [&](SqlConnection& c) {
    const std::string column = type == ItemType::sticker ? "stickers" : "characters";
    // One statement, so parallel purchases each add their entry (a read and a later write
    // would lose some on PostgreSQL).
    c.Query("UPDATE accounts SET " + column + " = " + column + " || CAST($2 AS TEXT) WHERE id = $1 AND (';' || " + column +
                ") NOT LIKE ('%;' || CAST($2 AS TEXT) || '%')",
            {id, std::to_string(index) + ";"});
  });
}

void Store::SetGameWord(int64_t id, const std::string& gameWordJson) {
  Write(pool_, commits_.get(), [&](SqlConnection& c) { c.Query("UPDATE accounts SET game_word = $2 WHERE id = $1", {id, gameWordJson}); });
}

std::vector<Account> Store::ListAccounts(int limit, int offset) {
  return Run(pool_, [&](SqlConnection& c) {
    std::vector<Account> accounts;
    // The order by id keeps pages steady: without it, the same offset could show other rows on the
    // next call.
    for (const SqlRow& row : c.Query("SELECT " + std::string(kAccountColumns) + " FROM accounts ORDER BY id LIMIT $1 OFFSET $2",
                                     {limit, offset}))
      accounts.push_back(ReadAccount(row));
    return accounts;
  });
}

// Closing the old match and inserting the new one share a transaction, so a failed insert leaves
// the old match open. The closed one gets state 2, which FinishMatch does not accept. The insert
// names no state and so takes the column's default.
void Store::OpenMatch(const NewMatch& m) {
  Write(pool_, commits_.get(), [&](SqlConnection& c) {
    SqlTransaction transaction(c);
    // One open match per account, so a client cannot play several and send only the best.
    c.Query("UPDATE matches SET state = 2 WHERE account_id = $1 AND state = 0", {m.accountId});
    c.Query("INSERT INTO matches (match_key, account_id, match_type, level_ids, opponent_id, created_at, expires_at, "
            "clock_starts, seed, fid, practice, game_time) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12)",
            {m.key, m.accountId, static_cast<int>(m.matchType), JoinIds(m.levelIds),
             m.opponentId ? SqlParam(*m.opponentId) : SqlParam(nullptr), m.createdAt, m.expiresAt, m.clockStartsAt,
             static_cast<int64_t>(m.seed), m.fid, m.practice ? 1 : 0, m.gameTime});
    transaction.Commit();
  });
}

namespace {

// ReadMatch depends on this order, positions 0 to 20.
constexpr std::string_view kMatchColumns =
    "match_key, account_id, match_type, level_ids, opponent_id, created_at, expires_at, state, outcome, "
    "player_score, opponent_score, cookies_won, wheel, respins, clock_starts, seed, fid, practice, game_time, "
    "record_digest, answer";

Match ReadMatch(const SqlRow& r) {
  Match m;
  m.key = r.Text(0);
  m.accountId = r.Int(1);
  // The enums are stored as their numbers, so renumbering MatchType, MatchState or MatchOutcome
  // would change the meaning of existing rows.
  m.matchType = static_cast<MatchType>(r.Int(2));
  m.levelIds = SplitIds(r.Text(3));
  // The null test is needed because Int reads null as 0, which would look like an opponent with id
  // 0.
  if (!r.IsNull(4)) m.opponentId = r.Int(4);
  m.createdAt = r.Int(5);
  m.expiresAt = r.Int(6);
  m.state = static_cast<MatchState>(r.Int(7));
  m.finished = m.state == MatchState::Finished;
  m.outcome = static_cast<MatchOutcome>(r.Int(8));
  m.playerScore = static_cast<int>(r.Int(9));
  m.opponentScore = static_cast<int>(r.Int(10));
  m.cookiesWon = static_cast<int>(r.Int(11));
  m.wheel = r.Text(12);
  m.respins = static_cast<int>(r.Int(13));
  m.clockStartsAt = r.Int(14);
  // The seed is stored as a 64-bit integer, so a value such as 4000000000, too large for a signed
  // 32-bit one, comes back unchanged.
  m.seed = static_cast<uint32_t>(r.Int(15));
  m.fid = static_cast<int>(r.Int(16));
  m.practice = r.Int(17) != 0;
  m.gameTime = static_cast<int>(r.Int(18));
  m.recordDigest = r.Text(19);
  m.answer = r.Text(20);
  return m;
}

}  // namespace

// The key alone selects the row, whichever account it belongs to; FinishMatch and ChangeWheel test
// the account in their own statements.
std::optional<Match> Store::FindMatch(const std::string& key) {
  return Run(pool_, [&](SqlConnection& c) -> std::optional<Match> {
    const SqlRows rows = c.Query("SELECT " + std::string(kMatchColumns) + " FROM matches WHERE match_key = $1", {key});
    if (rows.empty()) return std::nullopt;
    return ReadMatch(rows[0]);
  });
}

std::vector<Match> Store::RecentMatches(int64_t accountId, int count) {
  return Run(pool_, [&](SqlConnection& c) {
    std::vector<Match> matches;
    // Sorting by state first puts the open match (0) ahead of finished ones (1) and replaced ones
    // (2), so a small count drops the replaced ones first. Within a state the newest comes first.
    for (const SqlRow& row : c.Query("SELECT " + std::string(kMatchColumns) +
                                         " FROM matches WHERE account_id = $1 ORDER BY state, created_at DESC LIMIT $2",
                                     {accountId, count}))
      matches.push_back(ReadMatch(row));
    return matches;
  });
}

// Claiming the match comes before any reward. Of two parallel calls for one match, the second
// finds state 1, gets no row and returns before cookies or counters change. The rewards share the
// claim's transaction, so a match cannot end up finished with its cookies missing.
bool Store::FinishMatch(const MatchResult& r) {
  return Write(pool_, commits_.get(), [&](SqlConnection& c) {
    SqlTransaction transaction(c);
    // Only an open match of this account moves on; a replay finds it finished.
    const SqlRows claimed = c.Query(
        "UPDATE matches SET state = 1, outcome = $3, player_score = $4, opponent_score = $5, cookies_won = $6, "
        "finished_at = $7, wheel = $8, record_digest = $9, answer = $10 "
        "WHERE match_key = $1 AND account_id = $2 AND state = 0 RETURNING match_key",
        {r.key, r.accountId, static_cast<int>(r.outcome), r.playerScore, r.opponentScore, r.cookiesWon, r.finishedAt, r.wheel,
         r.recordDigest, r.answer});
    if (claimed.empty()) return false;
    const bool won = r.outcome == MatchOutcome::Win;
    // A VIP win raises both win_count and vip_win_count; a lost VIP match raises just match_count.
    c.Query("UPDATE accounts SET cookies = cookies + $2, match_count = match_count + 1, win_count = win_count + $3, "
            "vip_win_count = vip_win_count + $4 WHERE id = $1",
            {r.accountId, r.cookiesWon, won ? 1 : 0, won && r.matchType == MatchType::VIP ? 1 : 0});
    // An empty game word means no change and leaves the stored one alone.
    if (!r.gameWord.empty()) c.Query("UPDATE accounts SET game_word = $2 WHERE id = $1", {r.accountId, r.gameWord});
    AddWeeklyCookies(c, WeekStart(r.finishedAt), r.accountId, r.cookiesWon);
    transaction.Commit();
    return true;
  });
}

// The number of respins the caller saw serves as a version. If two requests both pass 1, the first
// raises it to 2 and the second finds no row with 1, so it gets nullopt and its cookies are not
// added. The same answer covers a match that is unknown, not finished or another account's. On
// success the result is the account's new balance.
std::optional<int> Store::ChangeWheel(const WheelChange& w) {
  return Write(pool_, commits_.get(), [&](SqlConnection& c) -> std::optional<int> {
    SqlTransaction transaction(c);
    const SqlRows changed = c.Query(
        "UPDATE matches SET wheel = $3, respins = respins + 1, cookies_won = cookies_won + $5 "
        "WHERE match_key = $1 AND account_id = $2 AND state = 1 AND respins = $4 RETURNING finished_at",
        {w.key, w.accountId, w.wheel, w.respinsBefore, w.cookiesDelta});
    if (changed.empty()) return std::nullopt;
    // The week comes from the stored end of the match and not from the current time, so a respin
    // after the turn of the week still corrects the week in which the match was counted.
    AddWeeklyCookies(c, WeekStart(changed[0].Int(0)), w.accountId, w.cookiesDelta);
    const SqlRows balance = c.Query("UPDATE accounts SET cookies = cookies + $2 WHERE id = $1 RETURNING cookies",
                                    {w.accountId, w.cookiesDelta});
    if (!w.gameWord.empty()) c.Query("UPDATE accounts SET game_word = $2 WHERE id = $1", {w.accountId, w.gameWord});
    transaction.Commit();
    // at() throws when the account row is missing, but by then the match change is committed; the
    // update above is expected to hit its row.
    return static_cast<int>(balance.at(0).Int(0));
  });
}

std::vector<MatchOutcome> Store::RecentOutcomes(int64_t accountId, int count) {
  return Run(pool_, [&](SqlConnection& c) {
    std::vector<MatchOutcome> outcomes;
    // Newest first, and just finished matches: for the others the outcome says nothing yet.
    for (const SqlRow& row : c.Query("SELECT outcome FROM matches WHERE account_id = $1 AND state = 1 "
                                     "ORDER BY finished_at DESC LIMIT $2",
                                     {accountId, count}))
      outcomes.push_back(static_cast<MatchOutcome>(row.Int(0)));
    return outcomes;
  });
}

// Each side fetches up to the full limit, as all the nearest may lie on one side. With 100 cookies
// and a limit of 2, the upper side may give 100 and 130 and the lower 95 and 60; sorted by
// distance that is 100, 95, 130, 60, and the first two remain. Equal cookies belong to the upper
// side alone, so no account appears twice.
std::vector<Account> Store::OpponentCandidates(int64_t accountId, int cookies, int low, int high, int limit) {
  return Run(pool_, [&](SqlConnection& c) {
    // The nearest on each side, read from the cookies index outwards, then the nearest of both.
    std::vector<Account> accounts;
    // Rising cookies with falling ids is the order (cookies DESC, id) read backwards, so one index
    // can serve both directions.
    for (const SqlRow& row : c.Query("SELECT " + std::string(kAccountColumns) +
                                         " FROM accounts WHERE id <> $1 AND cookies >= $2 AND cookies <= $3 "
                                         "ORDER BY cookies, id DESC LIMIT $4",
                                     {accountId, cookies, high, limit}))
      accounts.push_back(ReadAccount(row));
    for (const SqlRow& row : c.Query("SELECT " + std::string(kAccountColumns) +
                                         " FROM accounts WHERE id <> $1 AND cookies < $2 AND cookies >= $3 "
                                         "ORDER BY cookies DESC, id LIMIT $4",
                                     {accountId, cookies, low, limit}))
      accounts.push_back(ReadAccount(row));
    // Stable, so at equal distance an account from the upper side stays ahead of one from the
    // lower.
    std::stable_sort(accounts.begin(), accounts.end(), [cookies](const Account& a, const Account& b) {
      return std::abs(a.cookies - cookies) < std::abs(b.cookies - cookies);
    });
    if (accounts.size() > static_cast<size_t>(limit)) accounts.resize(static_cast<size_t>(limit));
    return accounts;
  });
}

// Builds the top list, the player's rank and a window around the player. The rank comes from
// stored counts instead of a walk over all better players, and the window's ranks are then derived
// from it.
LeaderboardResult Store::Board(LeaderboardType type, int64_t accountId, int64_t weekStart, int top, int around) {
  return Run(pool_, [&](SqlConnection& c) {
    const std::string table = BoardTable(type);
    // Numbers the rows one after another from firstRank, so they must arrive in board order
    // without gaps. Ties get different ranks, the lower id first.
    auto entries = [&](const SqlRows& rows, int64_t firstRank) {
      std::vector<QorvanLeaderboardUser> users;
      for (const SqlRow& row : rows) {
        QorvanLeaderboardUser u;
        u.Rank = firstRank++;
        u.DisplayName = row.Text(1);
        u.Score = static_cast<int>(row.Int(2));
        u.IsUser = row.Int(0) == accountId;
        u.VipWinCount = static_cast<int>(row.Int(3));
        u.LeaderboardType = static_cast<int>(type);
        users.push_back(std::move(u));
      }
      return users;
    };
    // Every read walks the board's (score DESC, id) index from a known place: the top, or the
    // player's own entry.
    const std::string columns = "SELECT id, user_name, score, vip_win_count FROM " + table + " b ";
    LeaderboardResult board;
    board.TopUsersLeaderboard = entries(c.Query(columns + "ORDER BY score DESC, id LIMIT $2", {weekStart, top}), 1);
    const SqlRows mine = c.Query("SELECT score FROM " + table + " b WHERE id = $2", {weekStart, accountId});
    // A player without an entry is treated as having score 0.
    const int64_t score = mine.empty() ? 0 : mine[0].Int(0);
    // The rank from the board's counts, in one statement: everyone in a higher band of scores,
    // at a higher score of the player's band, then the older ties, by whole blocks of ids and
    // within the player's own block. A player off the board has no ties and ranks after it.
    const int64_t band = BoardBand(score);
    // Blocks do the same for ties. If kBoardBlock were 1000, account 2345 would take the blocks
    // below 2 whole and count ids 2000 to 2344 one by one. Off the board, the block number is so
    // low that none lies below it, and blockStart equals accountId, which leaves the id range
    // empty.
    const int64_t block = mine.empty() ? std::numeric_limits<int64_t>::min() / 2 : accountId / kBoardBlock;
    const int64_t blockStart = mine.empty() ? accountId : block * kBoardBlock;
    const SqlRows counted = c.Query(
        "SELECT (SELECT SUM(players) FROM board_bands WHERE board = $2 AND week_start = $3 AND band > $5), "
        "(SELECT SUM(players) FROM board_scores WHERE board = $2 AND week_start = $3 AND score > $4 AND score < $6), "
        "(SELECT SUM(players) FROM board_blocks WHERE board = $2 AND week_start = $3 AND score = $4 AND block < $7), "
        "(SELECT COUNT(*) FROM " + BoardKeys(type) + " k WHERE score = $4 AND id >= $8 AND id < $9)",
        {weekStart, static_cast<int64_t>(type), type == LeaderboardType::Online ? weekStart : 0, score, band,
         (band + 1) * kBoardBand, block, blockStart, accountId});
    // SUM over no rows is null, which Int reads as 0. With 40 players in higher bands, 5 at higher
    // scores of the band, 2 in older blocks and 3 in the player's block, the rank is 51.
    board.UserRank = counted[0].Int(0) + counted[0].Int(1) + counted[0].Int(2) + counted[0].Int(3) + 1;
    // The window: the nearest entries ahead (older ties, then higher scores) and the player with
    // those behind (younger ties, then lower scores), each side one statement of two index reads,
    // put in board order here.
    const auto inBoardOrder = [](SqlRows rows) {
      // UNION ALL promises no order, and the reads ahead of the player run backwards, so the rows
      // are sorted into score descending, id ascending.
      std::sort(rows.begin(), rows.end(), [](const SqlRow& a, const SqlRow& b) {
        return a.Int(2) != b.Int(2) ? a.Int(2) > b.Int(2) : a.Int(0) < b.Int(0);
      });
      return rows;
    };
    SqlRows before = inBoardOrder(c.Query(
        "SELECT * FROM (" + columns + "WHERE score = $2 AND id < $3 ORDER BY id DESC LIMIT $4) t UNION ALL "
        "SELECT * FROM (" + columns + "WHERE score > $2 ORDER BY score, id DESC LIMIT $4) h",
        {weekStart, score, accountId, around}));
    // The two reads can give up to twice `around` rows. The farthest stand in front after sorting,
    // so the surplus is cut there.
    if (before.size() > static_cast<size_t>(around)) before.erase(before.begin(), before.end() - around);
    // The window holds 2 * around + 1 entries, and places missing ahead are filled from behind.
    // With around = 5 and a player at rank 3, two entries are ahead, so 9 are wanted: the player
    // and 8 behind. Near the end of the board the window just gets shorter.
    const int64_t wanted = around * 2 + 1 - static_cast<int64_t>(before.size());
    SqlRows behind = inBoardOrder(c.Query(
        "SELECT * FROM (" + columns + "WHERE score = $2 AND id >= $3 ORDER BY id LIMIT $4) t UNION ALL "
        "SELECT * FROM (" + columns + "WHERE score < $2 ORDER BY score DESC, id LIMIT $4) l",
        {weekStart, score, accountId, wanted}));
    if (behind.size() > static_cast<size_t>(wanted)) behind.resize(static_cast<size_t>(wanted));
    // The first row's rank counts back from the player's: rank 51 with 5 entries ahead starts at
    // 46.
    const int64_t first = board.UserRank - static_cast<int64_t>(before.size());
    before.insert(before.end(), behind.begin(), behind.end());
    board.RelativeLeaderboard = entries(before, first);
    return board;
  });
}

std::vector<ClientPresent> Store::Presents() {
  return Run(pool_, [&](SqlConnection& c) {
    std::vector<ClientPresent> presents;
    for (const SqlRow& r : c.Query("SELECT id, title, gift, image_url, description, present_type, external_url, show_count "
                                   "FROM presents ORDER BY id"))
      presents.push_back({static_cast<int>(r.Int(0)), r.Text(1), static_cast<int>(r.Int(2)), r.Text(3), r.Text(4), r.Text(5),
                          r.Text(6), static_cast<int>(r.Int(7))});
    return presents;
  });
}

// The database assigns the id. Taking row 0 unchecked works because an insert without a conflict
// clause either returns its row or fails with SqlError.
int64_t Store::AddPresent(const ClientPresent& p) {
  return Run(pool_, [&](SqlConnection& c) {
    return c.Query("INSERT INTO presents (title, gift, image_url, description, present_type, external_url, show_count) "
                   "VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING id",
                   {p.Title, p.Gift, p.ImageUrl, p.Description, p.PresentType, p.ExternalUrl, p.ShowCount})[0]
        .Int(0);
  });
}

bool Store::RemovePresent(int64_t id) {
  return Run(pool_, [&](SqlConnection& c) {
    return !c.Query("DELETE FROM presents WHERE id = $1 RETURNING id", {id}).empty();
  });
}

// Writing an existing code changes its terms but not used_count or the recorded uses. After 10
// uses, raising maxUses from 10 to 20 leaves 10 more, and accounts that redeemed it before are
// still refused. Redeem reads 0 in expiresAt as no expiry and 0 in maxUses as no limit.
void Store::PutRedeemCode(const std::string& code, int coins, int64_t expiresAt, int maxUses) {
  Run(pool_, [&](SqlConnection& c) {
    c.Query("INSERT INTO redeem_codes (code, coins, expires_at, max_uses) VALUES ($1, $2, $3, $4) "
            "ON CONFLICT (code) DO UPDATE SET coins = excluded.coins, expires_at = excluded.expires_at, max_uses = excluded.max_uses",
            {code, coins, expiresAt, maxUses});
  });
}

// Records the use and reports the coins through `coins`, which stays 0 on each refusal; the
// account's own row is not changed here.
RedeemOutcome Store::Redeem(int64_t accountId, const std::string& code, int64_t now, int& coins) {
  coins = 0;
  return Write(pool_, commits_.get(), [&](SqlConnection& c) {
    SqlTransaction transaction(c);
    const SqlRows rows = c.Query("SELECT coins, expires_at FROM redeem_codes WHERE code = $1", {code});
    if (rows.empty()) return RedeemOutcome::Unknown;
    const SqlRow& r = rows[0];
    // The code has expired from the very second of expires_at on.
    if (r.Int(1) != 0 && r.Int(1) <= now) return RedeemOutcome::Expired;
    // Asked before the limit, so an account that already redeemed a used-up code hears AlreadyUsed
    // and not Exhausted.
    if (!c.Query("SELECT 1 FROM redeem_uses WHERE code = $1 AND account_id = $2", {code, accountId}).empty())
      return RedeemOutcome::AlreadyUsed;
    // The use counts only while the limit allows it, checked in the same statement.
    if (c.Query("UPDATE redeem_codes SET used_count = used_count + 1 "
                "WHERE code = $1 AND (max_uses = 0 OR used_count < max_uses) RETURNING code", {code}).empty())
      return RedeemOutcome::Exhausted;
    // Catches a parallel redemption by the same account that got past the check above. Returning
    // here also rolls back the raised used_count, so the losing request uses up no place.
    if (c.Query("INSERT INTO redeem_uses (code, account_id) VALUES ($1, $2) ON CONFLICT DO NOTHING RETURNING code",
                {code, accountId}).empty())
      return RedeemOutcome::AlreadyUsed;
    transaction.Commit();
    coins = static_cast<int>(r.Int(0));
    return RedeemOutcome::Granted;
  });
}

std::map<std::string, std::string> Store::Settings() {
  return Run(pool_, [&](SqlConnection& c) {
    std::map<std::string, std::string> settings;
    for (const SqlRow& row : c.Query("SELECT name, value FROM settings")) settings[row.Text(0)] = row.Text(1);
    return settings;
  });
}

void Store::PutSetting(const std::string& name, const std::string& value) {
  Run(pool_, [&](SqlConnection& c) {
    c.Query("INSERT INTO settings (name, value) VALUES ($1, $2) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
            {name, value});
  });
}

}  // namespace tarvix::server
