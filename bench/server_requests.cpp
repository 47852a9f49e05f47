// The server's own cost per request, without HTTP: the router, handlers and SQLite store, and
// the match-record cipher.
#include <benchmark/benchmark.h>

#include "WebService_Scripts/Models/EncryptionHelpers.h"
#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "engine/util/temporary_folder.h"
#include "server/src/request_json.h"
#include "server/src/router_core.h"
#include "server/src/secrets.h"

namespace {

using namespace tarvix;
using namespace tarvix::server;

OnlineData TypicalRecord() {
  OnlineData data;
  for (int i = 0; i < 12; ++i) data.UserLogs.push_back({"کتاب", std::to_string(i) + ".50", false, "on-1"});
  data.OpponentScore = 0;  // a practice match: the opponent stays silent
  return data;
}

void BM_CipherRoundTrip(benchmark::State& state) {
  // Serialised outside the loop, so that the JSON work is not counted as part of the cipher.
  const std::string text = engine::Json(TypicalRecord()).dump();
  for (auto _ : state) {
    const std::string closed = EncryptionHelpers::EncryptWithTripleDes(text, std::string("0123456789abcdef0123456789abcdef"));
    benchmark::DoNotOptimize(EncryptionHelpers::TryDecryptWithTripleDes(closed, "0123456789abcdef0123456789abcdef"));
  }
}
BENCHMARK(BM_CipherRoundTrip);

// A router on a fresh SQLite store with one player.
CookieLevel BenchLevel() {
  CookieLevel level;
  // This id has to match the one in TypicalRecord and in the matches opened below.
  level.LevelId = "on-1";
  level.Letters = {"ک", "ت", "ا", "ب"};
  level.DummyAnswers = {"کتاب", "تاب"};
  return level;
}

// The folder is a base so that it exists before the core opens its database in it.
struct BenchFolder {
  engine::TemporaryFolder folder;
};

struct Core : BenchFolder, RouterCore {
  explicit Core(size_t connections = 1)
      : RouterCore(CoreSetup{.database = "sqlite:" + (folder.Path() / "bench.sqlite3").string(),
                             .connections = connections,
                             .levels = {BenchLevel()}}) {
    token = NewToken();
    accountId = *store->CreateAccount({"bencher", "x", TokenDigest(token), "BENCH", "bench", 0});
  }
  std::string token;
  int64_t accountId = 0;
};

void BM_RouteGetInitialData(benchmark::State& state) {
  Core core;
  GetInitialDataInput input;
  input.UserToken = core.token;
  input.Version = 1.0;
  input.ClientCode = "bench";
  // One body serves every iteration, so the loop times the dispatch and not the building of the
  // request.
  const std::string body = engine::Json(input).dump();
  for (auto _ : state) benchmark::DoNotOptimize(core.router->Dispatch("POST", "/Tarvix/api/Data/GetInitialData", body));
}
BENCHMARK(BM_RouteGetInitialData);

void BM_RouteSendOnlineData(benchmark::State& state) {
  Core core;
  const std::string record = engine::Json(TypicalRecord()).dump();
  const auto now = static_cast<int64_t>(SystemNow());
  for (auto _ : state) {
    state.PauseTiming();
    const std::string key = NewMatchKey();
    NewMatch match{key, core.accountId, MatchType::Normal, {"on-1"}, std::nullopt, now - 120, now + 3600};
    match.clockStartsAt = now - 110;
    match.gameTime = 90;
    match.practice = true;
    core.store->OpenMatch(match);
    SendOnlineDataInput input;
    input.UserToken = core.token;
    input.Data = EncryptionHelpers::EncryptWithTripleDes(record, key);
    const std::string body = engine::Json(input).dump();
    state.ResumeTiming();
    benchmark::DoNotOptimize(core.router->Dispatch("POST", "/Tarvix/api/Online/SendOnlineData", body));
  }
}
BENCHMARK(BM_RouteSendOnlineData);

// Players opening and finishing matches at once, each on its own thread, straight on the store:
// every write waits for its commit to reach the disk, and on SQLite the writes then queued share
// that commit, so the matches a second grow with the writers.
std::unique_ptr<Core> sharedCore;
std::vector<int64_t> players;

void BM_MatchesFinishedAtOnce(benchmark::State& state) {
  if (state.thread_index() == 0) {
    sharedCore = std::make_unique<Core>(static_cast<size_t>(state.threads()));
    players.clear();
    for (int i = 0; i < state.threads(); ++i) {
      const std::string name = "player" + std::to_string(i);
      players.push_back(*sharedCore->store->CreateAccount({name, "x", TokenDigest(name), "P" + std::to_string(i), "", 0}));
    }
  }
  int64_t next = 0;
  for (auto _ : state) {
    const int64_t player = players[static_cast<size_t>(state.thread_index())];
    const std::string key = std::to_string(player) + "-" + std::to_string(next++);
    sharedCore->store->OpenMatch({key, player, MatchType::Normal, {"on-1"}, std::nullopt, 1000, 5000});
    if (!sharedCore->store->FinishMatch({key, player, MatchType::Normal, MatchOutcome::Win, 10, 5, 20, "{}", "", 2000}))
      state.SkipWithError("the match did not finish");
  }
  state.SetItemsProcessed(state.iterations());
  if (state.thread_index() == 0) {
    const GroupCommit* commits = sharedCore->store->Commits();
    state.counters["commits"] = benchmark::Counter(static_cast<double>(commits ? commits->Batches() : 0));
  }
}
BENCHMARK(BM_MatchesFinishedAtOnce)->ThreadRange(1, 64)->UseRealTime();

// A request object with `keys` members, as a hostile client sends it.
std::string ManyKeys(int64_t keys) {
  std::string body = "{";
  for (int64_t i = 0; i < keys; ++i) body += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  return body + "\"UserToken\":5}";
}

void BM_ParseManyKeys(benchmark::State& state) {
  const std::string body = ManyKeys(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ParseRequestJson(body));
}
BENCHMARK(BM_ParseManyKeys)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The whole request through the router: the token of the wrong type answers InvalidData.
void BM_RouteManyKeys(benchmark::State& state) {
  Core core;
  const std::string body = ManyKeys(state.range(0));
  for (auto _ : state) {
    const RouteAnswer answer = core.router->Dispatch("POST", "/Tarvix/api/Data/GetInitialData", body);
    if (answer.message != "InvalidData") state.SkipWithError("not refused as InvalidData");
  }
}
BENCHMARK(BM_RouteManyKeys)->Arg(100000)->Unit(benchmark::kMillisecond);

// The insertion-ordered parser the records use elsewhere, for comparison.
void BM_OrderedParseManyKeys(benchmark::State& state) {
  const std::string body = ManyKeys(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::parse(body));
}
BENCHMARK(BM_OrderedParseManyKeys)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
