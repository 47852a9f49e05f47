// SQLite's shared commits: writes that wait together commit together, each with its own answer,
// and reads do not wait behind them.
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "server/src/router_core.h"
#include "server/src/secrets.h"
#include "server/src/store.h"
#include "tests/server/loopback_server.h"
#include "tests/server/test_databases.h"

namespace tarvix::testing {
namespace {

using server::MatchOutcome;
using server::MatchState;
using server::Store;

// Waits until `count` writes queue for the next commit; false after 30 s.
bool WaitForQueued(const Store& store, size_t count) {
  // The count is tested before the clock, so a queue that is already full returns true even when
  // the deadline has passed. The 1 ms sleep keeps the polling from spinning while the writers get
  // going.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (store.Commits()->Queued() < count)
    if (std::chrono::steady_clock::now() > deadline) return false;
    else std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// Nothing is asserted here: a missing answer comes back as an empty optional, so this can run on a
// worker thread and leave the judging to the test.
std::optional<engine::HttpResponse> Post(const std::string& url, const engine::Json& body, double seconds) {
  engine::HttpRequest request;
  request.url = url;
  request.body = body.dump();
  request.headers = {{"Content-Type", "application/json"}};
  request.timeoutSeconds = seconds;
  return engine::PostBlocking(request);
}

TEST(GroupCommit, ParallelWritesShareOneCommitAndAFailingOneUndoesOnlyItself) {
  engine::TemporaryFolder folder;
  const std::string database = DatabaseFor("sqlite", folder);
  auto pool = server::OpenDatabase(database, 12);
  Store store(*pool);
  ASSERT_TRUE(store.Commits());

  // One account more than kPlayers is made: indexes 0 to 5 finish their matches, and index 6 is
  // the bystander with "match6".
  constexpr int kPlayers = 6;
  std::vector<int64_t> players;
  for (int i = 0; i < kPlayers + 1; ++i) {
    const std::string name = "player" + std::to_string(i);
    players.push_back(store.CreateAccount({name, "hash", server::TokenDigest(name), "code" + name, "client", 1000}).value());
    store.OpenMatch({"match" + std::to_string(i), players.back(), MatchType::Normal, {"on-1"}, std::nullopt, 900, 2000});
  }
  const int64_t bystander = players.back();  // its match is left open; only the failing write touches it
  // The cookie amount differs from call to call, so a balance read later tells which finish took
  // effect.
  auto finish = [&](int i, int cookies) {
    return store.FinishMatch({"match" + std::to_string(i), players[static_cast<size_t>(i)], MatchType::Normal,
                              MatchOutcome::Win, 10, 5, cookies, "{}", "", 1500});
  };

  // Another connection holds SQLite's write lock, so every write below queues for the same batch.
  auto holder = server::OpenSqlite(database.substr(7));
  // The accounts and matches are written before this point, because from here on a write waits
  // until the holder commits.
  holder->Begin();
  const uint64_t batchesBefore = store.Commits()->Batches();
  // Each thread stores into its own element, sized beforehand, so no lock is needed; a plain
  // vector<bool> packs its bits and would not allow that. An element left unset makes value()
  // throw below.
  std::vector<std::optional<bool>> finished(kPlayers + 1);
  bool failedOpenThrew = false;
  std::vector<std::thread> writers;
  for (int i = 0; i < kPlayers; ++i) writers.emplace_back([&, i] { finished[static_cast<size_t>(i)] = finish(i, 10 + i); });
  writers.emplace_back([&] { finished[kPlayers] = finish(0, 99); });  // a resend of the first: one of the two wins
  writers.emplace_back([&] {
    // Abandons the bystander's open match, then fails on a key already taken: both are undone.
    try {
      store.OpenMatch({"match1", bystander, MatchType::Normal, {"on-1"}, std::nullopt, 900, 2000});
    } catch (const server::SqlError&) {
      failedOpenThrew = true;
    }
  });
  // Eight writes must be waiting: six finishes, the resend and the failing open. Releasing the
  // lock earlier could spread them over several batches. The result is asserted only after the
  // joins, since an ASSERT returns from the test and destroying a joinable thread ends the
  // process.
  const bool queued = WaitForQueued(store, writers.size());
  holder->Commit();
  for (auto& writer : writers) writer.join();
  ASSERT_TRUE(queued);
  ASSERT_EQ(store.Commits()->Batches(), batchesBefore + 1);

  EXPECT_TRUE(failedOpenThrew);
  EXPECT_EQ(store.FindMatch("match" + std::to_string(kPlayers))->state, MatchState::Open) << "the failed write was undone";
  EXPECT_EQ(store.FindMatch("match1")->accountId, players[1]);
  EXPECT_NE(finished[0].value(), finished[kPlayers].value()) << "exactly one finish of the resent match";
  // Which of the two finishes runs first is open, so the balance is 10 or 99; 109 would mean that
  // both had counted.
  EXPECT_EQ(store.AccountById(players[0])->cookies, finished[0].value() ? 10 : 99);
  // These shared the batch with the failed write and must still be whole: player 3, for example,
  // ends with 13 cookies.
  for (int i = 1; i < kPlayers; ++i) {
    EXPECT_TRUE(finished[static_cast<size_t>(i)].value()) << i;
    EXPECT_EQ(store.FindMatch("match" + std::to_string(i))->state, MatchState::Finished) << i;
    EXPECT_EQ(store.AccountById(players[static_cast<size_t>(i)])->cookies, 10 + i) << i;
  }
}

TEST(GroupCommit, ReadsAnswerWhileMoreWritesThanStoreThreadsWaitForACommit) {
  engine::TemporaryFolder folder;
  LoopbackServer server(folder);  // four store threads
  const std::string token = server::NewToken();
  // The store is given the digest, while the requests below carry the token itself.
  ASSERT_TRUE(server.store().CreateAccount({"reader", "x", server::TokenDigest(token), "READER", "", 0}));

  auto holder = server::OpenSqlite((folder.Path() / "server" / "tarvix.sqlite3").string());
  holder->Begin();
  // Twice the number of store threads: if a waiting write kept its thread, none would be left for
  // the read.
  constexpr size_t kWrites = 8;
  std::vector<std::thread> writes;
  std::vector<std::string> redeemed(kWrites);
  for (size_t i = 0; i < kWrites; ++i)
    writes.emplace_back([&, i] {
      RedeemCodeInput input;
      input.UserToken = token;
      input.Code = "NO-SUCH-CODE";
      // The 60 s outlast the longest hold on the lock, 30 s of queueing plus 10 s for the read.
      const auto answer = Post(server.base() + "/api/Data/RedeemCode", input, 60);
      redeemed[i] = answer ? engine::Json::parse(answer->body).value("Message", "") : "no answer";
    });
  const bool queued = WaitForQueued(server.store(), kWrites);
  GetInitialDataInput read;
  read.UserToken = token;
  read.Version = 1.0;
  // The lock is still held here and is released only once this call returns, so an answer proves
  // that the read did not need the commit.
  const auto answer = queued ? Post(server.base() + "/api/Data/GetInitialData", read, 10) : std::nullopt;
  holder->Commit();
  for (auto& write : writes) write.join();

  ASSERT_TRUE(queued);
  ASSERT_TRUE(answer) << "the read waited behind the writes";
  EXPECT_EQ(engine::Json::parse(answer->body).value("Message", ""), "Successful");
  // Even a code that does not exist goes through the write queue, and each request still gets its
  // own answer after the shared commit.
  for (const std::string& message : redeemed) EXPECT_EQ(message, "InvalidCode");
}

}  // namespace
}  // namespace tarvix::testing
