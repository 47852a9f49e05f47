// The store's contracts, the same on SQLite and on PostgreSQL.
#include "server/src/game_server.h"
#include "server/src/migrations.h"
#include "server/src/secrets.h"
#include "server/src/week.h"
#include "tests/server/test_databases.h"

namespace tarvix::testing {
namespace {

using server::Store;

// Runs the same contracts against each database named by the test parameter. SetUp opens a pool on
// a database for that backend and builds a Store on it; the tests then work through the Store and
// use the pool directly where they need rows or values the Store's methods do not offer.
// NewAccount and Finish put accounts and finished matches in place, and the later checks read
// balances, ranks and stored matches back. Times are passed in as plain numbers, so no test waits
// on a real clock.
class StoreTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    database = DatabaseFor(GetParam(), folder);
    // The skip has to come before the pool is opened, since a backend that is not set up has
    // nothing to connect to.
    TARVIX_SKIP_WITHOUT(database);
    pool = server::OpenDatabase(database, 3);
    store = std::make_unique<Store>(*pool);
  }

  // The token digest is made from the name, so a test can find the account again with
  // TokenDigest(name). Name and code must both be new; a clash fails the test and returns 0.
  int64_t NewAccount(const std::string& name, const std::string& code) {
    auto id = store->CreateAccount({name, "hash", server::TokenDigest(name), code, "client", 1000});
    EXPECT_TRUE(id);
    return id.value_or(0);
  }

  void Finish(const std::string& key, int64_t account, server::MatchOutcome outcome, int cookies, int64_t at,
              MatchType type = MatchType::Normal) {
    // A match has to be open before it can be finished, so it is opened 60 s before the finish and
    // expires 60 s after it. The cookies given here are added to the account and count for the
    // boards.
    store->OpenMatch({key, account, type, {"on-1"}, std::nullopt, at - 60, at + 60});
    ASSERT_TRUE(store->FinishMatch({key, account, type, outcome, 10, 5, cookies, "{}", "", at}));
  }

  // Members are destroyed in reverse order, and this order relies on it: the store goes before the
  // pool it refers to, and the folder, declared first, goes last, after the connections into it
  // are closed.
  engine::TemporaryFolder folder;
  std::string database;
  std::unique_ptr<server::ConnectionPool> pool;
  std::unique_ptr<Store> store;
};

TEST_P(StoreTest, MigrationsRunOnceAndKeepData) {
  NewAccount("keeper", "CODE1");
  server::Migrate(*pool->Acquire());  // again: nothing to do, nothing lost
  // A second pool on the same database goes through opening once more, as after a restart, and
  // must find the account already there.
  auto reopened = server::OpenDatabase(database, 1);
  Store again(*reopened);
  EXPECT_TRUE(again.AccountByName("keeper"));
  EXPECT_EQ(pool->Acquire()->Query("SELECT MAX(version) FROM schema_version")[0].Int(0), server::LatestSchemaVersion());
}

TEST_P(StoreTest, AccountsAreUniqueByNameTokenAndCode) {
  const int64_t id = NewAccount("alice", "CODEA");
  EXPECT_FALSE(store->CreateAccount({"alice", "h", "other-digest", "CODEB", "c", 1}));
  EXPECT_FALSE(store->CreateAccount({"bob", "h", "other-digest", "CODEA", "c", 1}));
  EXPECT_EQ(store->AccountByTokenDigest(server::TokenDigest("alice"))->id, id);
  // The refused attempt above left nothing behind: the name "bob" is still free and can be taken
  // with another code.
  NewAccount("bob", "CODEB");
  EXPECT_FALSE(store->Rename(id, "bob", "h2"));
  EXPECT_TRUE(store->Rename(id, "alicia", "h2"));
  EXPECT_EQ(store->AccountById(id)->userName, "alicia");
  // Values that look like SQL stay values.
  EXPECT_TRUE(store->CreateAccount({"x'); DROP TABLE accounts;--", "h", "d3", "CODEC", "c", 1}));
  EXPECT_TRUE(store->AccountByName("x'); DROP TABLE accounts;--"));
}

TEST_P(StoreTest, ReferralCodesCreditOncePerDeviceAndAccount) {
  const int64_t inviter = NewAccount("inviter", "INVITE");
  const int64_t first = NewAccount("first", "F1");
  const int64_t second = NewAccount("second", "F2");
  using server::ReferralOutcome;
  // A wrong code uses up neither the account nor the device, as the same pair is accepted two
  // lines further down.
  EXPECT_EQ(store->UseReferralCode(first, "NOPE", "dev1", {100, 10, 0, 0}), ReferralOutcome::UnknownCode);
  EXPECT_EQ(store->UseReferralCode(inviter, "INVITE", "dev0", {100, 10, 0, 0}), ReferralOutcome::OwnCode);
  EXPECT_EQ(store->UseReferralCode(first, "INVITE", "dev1", {100, 10, 0, 0}), ReferralOutcome::Accepted);
  // Account and device are barred separately. Here the account is used and the device new; in the
  // next call the account is new and the device used.
  EXPECT_EQ(store->UseReferralCode(first, "INVITE", "dev9", {100, 10, 0, 0}), ReferralOutcome::AccountUsed);
  EXPECT_EQ(store->UseReferralCode(second, "INVITE", "dev1", {100, 10, 0, 0}), ReferralOutcome::DeviceUsed);
  EXPECT_FALSE(store->AccountById(inviter)->referralCoinsWaiting);
  EXPECT_TRUE(store->TakeReferralCoins(inviter).empty()) << "the friend has not played yet";
  // It is the friend's progress, not the inviter's, that releases the coins. Taking them empties
  // the list, so a second call finds nothing and they cannot be paid twice.
  store->SaveProgress(first, {0, "level-1", 0});
  EXPECT_TRUE(store->AccountById(inviter)->referralCoinsWaiting);
  const auto coins = store->TakeReferralCoins(inviter);
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0].UserName, "first");
  EXPECT_TRUE(store->TakeReferralCoins(inviter).empty());
}

TEST_P(StoreTest, MatchesFinishOnceAndRespinsDoNotRace) {
  const int64_t id = NewAccount("player", "P1");
  Finish("key-1", id, server::MatchOutcome::Win, 30, 5000, MatchType::VIP);
  // Finishing again with other scores returns false and changes nothing: the balance stays at 30
  // and the VIP wins at 1.
  EXPECT_FALSE(store->FinishMatch({"key-1", id, MatchType::VIP, server::MatchOutcome::Win, 1, 0, 30, "{}", "", 5001}));
  EXPECT_EQ(store->AccountById(id)->cookies, 30);
  EXPECT_EQ(store->AccountById(id)->vipWinCount, 1);
  // The third value is the number of respins the caller last saw, and the change goes through only
  // if it still holds. The first call finds 0, adds 20 to the 30 cookies and moves the count to 1;
  // the second still says 0 and is refused. Of two respins sent at once, only one can therefore
  // win.
  EXPECT_EQ(store->ChangeWheel({"key-1", id, 0, "{\"a\":1}", 20, ""}), 50) << "the balance after the change";
  EXPECT_FALSE(store->ChangeWheel({"key-1", id, 0, "{\"a\":2}", 20, ""})) << "the count moved on";
  const auto match = store->FindMatch("key-1");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->respins, 1);
  EXPECT_EQ(match->wheel, "{\"a\":1}");
  EXPECT_EQ(store->AccountById(id)->cookies, 50);
  EXPECT_FALSE(store->FinishMatch({"key-1", id + 1, MatchType::VIP, server::MatchOutcome::Win, 1, 0, 30, "{}", "", 1}));
}

TEST_P(StoreTest, OldMatchesArePrunedAndTheWeekKeepsItsTotals) {
  const int64_t id = NewAccount("player", "P1");
  const int64_t week = server::WeekStart(1'800'000'000);
  Finish("old", id, server::MatchOutcome::Win, 30, week - 40 * 86400);
  Finish("recent", id, server::MatchOutcome::Win, 60, week + 3600);
  Finish("also-this-week", id, server::MatchOutcome::Draw, 10, week + 7200);
  store->OpenMatch({"stale-open", id, MatchType::Normal, {"on-1"}, std::nullopt, week - 30 * 86400, week - 30 * 86400 + 200});
  store->OpenMatch({"open", id, MatchType::Normal, {"on-1"}, std::nullopt, week + 7300, week + 7500});
  // The cut lies 28 days before the week. The finished match from 40 days before and the open one
  // from 30 days before are removed, which makes 2; the three from this week stay.
  EXPECT_EQ(store->PruneMatches(week - 28 * 86400, 100), 2);
  EXPECT_FALSE(store->FindMatch("old"));
  EXPECT_FALSE(store->FindMatch("stale-open"));
  EXPECT_TRUE(store->FindMatch("recent"));
  EXPECT_TRUE(store->FindMatch("open"));
  // The weekly score is 60 + 10 = 70. The 30 from the pruned match belong to an earlier week.
  EXPECT_EQ(store->Board(LeaderboardType::Online, id, week, 10, 2).TopUsersLeaderboard.at(0).Score, 70);
  // The second match moved the player's count from 60 to 70, past a rival at 65.
  const int64_t rival = NewAccount("rival", "R1");
  Finish("rival-win", rival, server::MatchOutcome::Win, 65, week + 7400);
  // By BoardBand, 60 lies in band 0 but 65 and 70 in band 1. If the player were still counted at
  // 60, the rival would come out first instead of second.
  EXPECT_EQ(store->Board(LeaderboardType::Online, rival, week, 10, 2).UserRank, 2);
  EXPECT_TRUE(store->Board(LeaderboardType::Online, id, week + 604800, 10, 2).TopUsersLeaderboard.empty()) << "a new week";
}

TEST_P(StoreTest, BoardsRankByScoreThenAge) {
  std::vector<int64_t> ids;
  for (int i = 0; i < 8; ++i) ids.push_back(NewAccount("p" + std::to_string(i), "C" + std::to_string(i)));
  // Two younger accounts far off, so ties are counted across blocks of ids too.
  for (const int64_t far : {5'000, 9'000}) {
    const std::string name = "p" + std::to_string(ids.size());
    // CreateAccount hands out ids itself, so rows with chosen ids are inserted directly. The name
    // also serves as the referral code, which has to be unique.
    pool->Acquire()->Query("INSERT INTO accounts (id, user_name, password_hash, referral_code, registered_at) "
                           "VALUES ($1, $2, 'hash', $2, 1000)",
                           {far, name});
    ids.push_back(far);
  }
  const int scores[] = {10, 50, 50, 0, 70, 20, 0, 5, 50, 0};
  for (size_t i = 0; i < ids.size(); ++i)
    if (scores[i] > 0) Finish("k" + std::to_string(i), ids[i], server::MatchOutcome::Win, scores[i], 100'000);
  const auto board = store->Board(LeaderboardType::Total, ids[2], 0, 3, 1);
  ASSERT_EQ(board.TopUsersLeaderboard.size(), 3u);
  EXPECT_EQ(board.TopUsersLeaderboard[0].DisplayName, "p4");
  EXPECT_EQ(board.TopUsersLeaderboard[1].DisplayName, "p1") << "ties go to the older account";
  // The order is p4 with 70, then p1, p2 and p8 with 50 each. The player p2 is therefore third,
  // and one place to either side shows ranks 2 to 4.
  EXPECT_EQ(board.UserRank, 3);
  ASSERT_EQ(board.RelativeLeaderboard.size(), 3u);
  EXPECT_EQ(board.RelativeLeaderboard[0].Rank, 2);
  EXPECT_TRUE(board.RelativeLeaderboard[1].IsUser);
  EXPECT_EQ(board.RelativeLeaderboard[2].DisplayName, "p8") << "the youngest of the tie, ids apart";
  // The weekly board counts only this week's matches.
  EXPECT_EQ(store->Board(LeaderboardType::Online, ids[2], server::NextWeekStart(100'000), 10, 2).TopUsersLeaderboard.size(), 0u);
  // Seven of the ten scores are above zero, and only those players had a match.
  EXPECT_EQ(store->Board(LeaderboardType::Online, ids[2], server::WeekStart(100'000), 10, 2).TopUsersLeaderboard.size(), 7u);
  // Nobody has a VIP win, so all tie at 0 and age alone decides: the fourth oldest account is
  // fourth.
  EXPECT_EQ(store->Board(LeaderboardType::Vip, ids[3], 0, 10, 2).UserRank, 4);

  // Every player's rank and window against the order sorted here: five entries from two ahead,
  // fewer at the ends; on the weekly board the scoreless stand past its end. One total falls
  // below zero, into a band of its own.
  pool->Acquire()->Query("UPDATE accounts SET cookies = -70 WHERE id = $1", {ids[6]});
  for (const auto type : {LeaderboardType::Total, LeaderboardType::Online}) {
    std::vector<int> standing(std::begin(scores), std::end(scores));
    if (type == LeaderboardType::Total) standing[6] = -70;
    std::vector<size_t> ranked(ids.size());
    for (size_t i = 0; i < ranked.size(); ++i) ranked[i] = i;
    // The sort must be stable: the indices start in order of age, so equal scores keep the older
    // account first, as the board does.
    std::stable_sort(ranked.begin(), ranked.end(), [&](size_t a, size_t b) { return standing[a] > standing[b]; });
    if (type == LeaderboardType::Online) std::erase_if(ranked, [&](size_t i) { return scores[i] == 0; });
    for (size_t player = 0; player < ids.size(); ++player) {
      // A player without a weekly score is not found, so the rank becomes the length of the list
      // plus one: 8 after seven entries.
      const auto at = std::find(ranked.begin(), ranked.end(), player);
      const auto rank = static_cast<int64_t>(at - ranked.begin()) + 1;
      const auto around = store->Board(type, ids[player], server::WeekStart(100'000), 3, 2);
      EXPECT_EQ(around.UserRank, rank) << "player " << player;
      // On the total board rank 1 starts at index 0 and shows five entries, while rank 10 starts
      // at index 7 and has only three left. On the weekly board rank 8 starts at index 5 and shows
      // the last two.
      const auto first = static_cast<size_t>(std::max<int64_t>(1, rank - 2)) - 1;
      std::vector<std::string> expected;
      for (size_t i = first; i < std::min(ranked.size(), first + 5); ++i) expected.push_back("p" + std::to_string(ranked[i]));
      std::vector<std::string> shown;
      for (const auto& entry : around.RelativeLeaderboard) shown.push_back(entry.DisplayName);
      EXPECT_EQ(shown, expected) << "player " << player;
      if (!around.RelativeLeaderboard.empty()) {
        EXPECT_EQ(around.RelativeLeaderboard[0].Rank, static_cast<int>(first) + 1);
      }
    }
  }
}

TEST_P(StoreTest, RedeemCodesAndSettings) {
  const int64_t a = NewAccount("a", "A"), b = NewAccount("b", "B");
  store->PutRedeemCode("ONE", 7, 0, 1);
  store->PutRedeemCode("LATE", 7, 500, 0);
  int coins = 0;
  using server::RedeemOutcome;
  EXPECT_EQ(store->Redeem(a, "ONE", 100, coins), RedeemOutcome::Granted);
  EXPECT_EQ(coins, 7);
  EXPECT_EQ(store->Redeem(a, "ONE", 100, coins), RedeemOutcome::AlreadyUsed);
  // A refused code also sets the caller's amount back to 0, so the 7 from the call before cannot
  // be paid out again.
  EXPECT_EQ(coins, 0);
  // The code allows one use in total. Account a was told AlreadyUsed although the code was spent
  // by then, so an account's own use is reported ahead of the limit.
  EXPECT_EQ(store->Redeem(b, "ONE", 100, coins), RedeemOutcome::Exhausted);
  EXPECT_EQ(store->Redeem(b, "LATE", 600, coins), RedeemOutcome::Expired);
  EXPECT_EQ(store->Redeem(b, "NONE", 600, coins), RedeemOutcome::Unknown);
  store->PutSetting("MinVersion", "1.2");
  store->PutSetting("MinVersion", "1.3");
  EXPECT_EQ(store->Settings().at("MinVersion"), "1.3");
  store->AddOwnedItem(a, ItemType::sticker, 12);
  // The text "2;" is already contained in "12;", so a plain substring search would take 2 for
  // owned. It must be added all the same, while the second 12 must not.
  store->AddOwnedItem(a, ItemType::sticker, 2);
  store->AddOwnedItem(a, ItemType::sticker, 12);
  EXPECT_EQ(store->AccountById(a)->stickers, "12;2;");
}

// The lambda uses the parameter itself as the test name's suffix, so a failure names its backend.
// Such names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<std::string>& backend) { return backend.param; });

}  // namespace
}  // namespace tarvix::testing
