// The server's per-request cost with a full store: TARVIX_BENCH_ACCOUNTS accounts (1,000,000) and
// TARVIX_BENCH_MATCHES finished matches in the current week (10,000,000), on SQLite, and on
// PostgreSQL when TARVIX_BENCH_PG names a database. Filling takes minutes; run it by hand:
//
//   TARVIX_BENCH_PG="host=... dbname=..." build/test/bench/bench_server_scale
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>

#include "WebService_Scripts/Models/EncryptionHelpers.h"
#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "engine/util/temporary_folder.h"
#include "server/src/board_counts.h"
#include "server/src/router_core.h"
#include "server/src/secrets.h"
#include "server/src/week.h"

namespace {

using namespace tarvix;
using namespace tarvix::server;

int64_t FromEnvironment(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoll(text) : fallback;
}

const int64_t kAccounts = FromEnvironment("TARVIX_BENCH_ACCOUNTS", 1'000'000);
const int64_t kMatches = FromEnvironment("TARVIX_BENCH_MATCHES", 10'000'000);
constexpr double kStart = 1'800'000'000;  // the store's "now"; its week holds every match

CookieLevel BenchLevel(int n) {
  CookieLevel level;
  level.LevelId = "on-" + std::to_string(n);
  level.Letters = {"ک", "ت", "ا", "ب"};
  level.DummyAnswers = {"کتاب", "تاب", "اب"};
  return level;
}

// Rows made by the database itself from a series, so that ten million take minutes, not hours.
// PostgreSQL loads with its triggers off (the benchmark's role must be a superuser) and counts the
// boards afterwards: its count rows, updated a million times in a load, would keep every version.
void Fill(SqlConnection& c) {
  const bool sqlite = c.Dialect() == SqlDialect::Sqlite;
  if (!sqlite) c.Query("SET session_replication_role = replica");
  const auto series = [&](int64_t first, int64_t last) {
    return sqlite ? "WITH RECURSIVE s(n) AS (SELECT " + std::to_string(first) + " UNION ALL SELECT n + 1 FROM s WHERE n < " +
                        std::to_string(last) + ") SELECT n FROM s"
                  : "SELECT n FROM generate_series(CAST(" + std::to_string(first) + " AS BIGINT), " + std::to_string(last) +
                        ") AS n";
  };
  const auto batches = [&](int64_t count, int64_t size, const auto& statement) {
    for (int64_t first = 1; first <= count; first += size) {
      const std::string batch = statement(first, std::min(count, first + size - 1));
      c.ExecuteScript(sqlite ? "BEGIN;\n" + batch + "COMMIT;\n" : batch);
    }
  };
  const std::string week = std::to_string(WeekStart(static_cast<int64_t>(kStart)));
  batches(kAccounts, 20'000, [&](int64_t first, int64_t last) {
    return "INSERT INTO accounts (user_name, password_hash, token_digest, referral_code, registered_at, cookies, "
           "match_count, win_count, vip_win_count, last_stages) SELECT 'p' || n, 'x', 't' || n, 'R' || n, n, "
           "(n * 7919) % 40000, 10, 5, n % 50, 'l' FROM (" + series(first, last) + ") q;\n";
  });
  batches(kMatches, 1'000'000, [&](int64_t first, int64_t last) {
    return "INSERT INTO matches (match_key, account_id, match_type, level_ids, created_at, expires_at, state, outcome, "
           "cookies_won, finished_at, wheel) SELECT 'm' || n, 1 + (n * 31) % " + std::to_string(kAccounts) +
           ", 0, '[]', " + week + " + n % 500000, " + week + " + n % 500000 + 200, 1, 3, n % 40, " + week +
           " + n % 500000, '' FROM (" + series(first, last) + ") q;\n";
  });
  batches(kAccounts, 20'000, [&](int64_t first, int64_t last) {
    return "INSERT INTO weekly_cookies (week_start, account_id, cookies) SELECT " + week +
           ", account_id, SUM(cookies_won) FROM matches WHERE account_id BETWEEN " + std::to_string(first) + " AND " +
           std::to_string(last) + " GROUP BY account_id;\n";
  });
  if (!sqlite) {
    c.Query("SET session_replication_role = DEFAULT");
    c.ExecuteScript(BoardRecountScript(c.Dialect()));
  }
  c.Query(sqlite ? "ANALYZE" : "VACUUM ANALYZE");
}

// One store per database for the whole run: filling it is the slow part.
struct ScaleStore {
  explicit ScaleStore(const std::string& database) {
    CoreSetup setup;
    setup.database = database;
    setup.connections = 2;
    for (int i = 0; i < 5; ++i) setup.levels.push_back(BenchLevel(i));
    setup.now = [this] { return now.load(); };
    setup.settingsRefreshSeconds = 1e9;
    core = std::make_unique<RouterCore>(std::move(setup));
    Fill(*core->pool->Acquire());
    token = NewToken();
    // The measured player sits in the middle of every board.
    core->store->CreateAccount({"bencher", "x", TokenDigest(token), "BENCHER", "bench", 0});
  }
  std::atomic<double> now{kStart};
  std::unique_ptr<RouterCore> core;
  std::string token;
};

std::string SqliteDatabase() {
  static engine::TemporaryFolder folder;
  return "sqlite:" + (folder.Path() / "scale.sqlite3").string();
}

ScaleStore& StoreFor(int backend) {
  static std::map<int, std::unique_ptr<ScaleStore>> stores;
  auto& store = stores[backend];
  if (!store) store = std::make_unique<ScaleStore>(backend == 0 ? SqliteDatabase() : std::getenv("TARVIX_BENCH_PG"));
  return *store;
}

bool Skipped(benchmark::State& state) {
  if (state.range(0) == 1 && !std::getenv("TARVIX_BENCH_PG")) {
    state.SkipWithError("set TARVIX_BENCH_PG to measure PostgreSQL");
    return true;
  }
  state.SetLabel(state.range(0) == 0 ? "sqlite" : "postgres");
  return false;
}

std::string Post(ScaleStore& store, std::string_view operation, const engine::Json& input) {
  return store.core->router->Dispatch("POST", std::string("/Tarvix/api/") + std::string(operation), input.dump()).body;
}

void BM_SendData(benchmark::State& state) {
  if (Skipped(state)) return;
  ScaleStore& store = StoreFor(static_cast<int>(state.range(0)));
  SendDataInput input;
  input.UserToken = store.token;
  input.ClientCode = "bench";
  input.IsLeaderboard = true;
  for (auto _ : state) benchmark::DoNotOptimize(Post(store, "Data/SendData", input));
}
BENCHMARK(BM_SendData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GetOpponent(benchmark::State& state) {
  if (Skipped(state)) return;
  ScaleStore& store = StoreFor(static_cast<int>(state.range(0)));
  GetOpponentInput input;
  input.UserToken = store.token;
  input.LastCoins = 100000;
  for (auto _ : state) benchmark::DoNotOptimize(Post(store, "Online/GetOpponent", input));
}
BENCHMARK(BM_GetOpponent)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SendOnlineData(benchmark::State& state) {
  if (Skipped(state)) return;
  ScaleStore& store = StoreFor(static_cast<int>(state.range(0)));
  static int player = 0;  // across runs: each needs new names
  for (auto _ : state) {
    state.PauseTiming();
    // Each time a new player's first match, whose opponent stays silent, so the record is honest.
    GetOpponentInput ask;
    ask.UserToken = NewToken();
    ask.LastCoins = 100000;
    const std::string name = "sender" + std::to_string(++player);
    store.core->store->CreateAccount({name, "x", TokenDigest(*ask.UserToken), "S" + std::to_string(player), name, 0});
    const std::string asked = Post(store, "Online/GetOpponent", ask);
    const auto match = engine::Json::parse(asked).get<GetOpponentResult>();
    if (match.Levels.empty()) {
      state.SkipWithError(asked.c_str());
      return;
    }
    store.now = store.now + 200;  // past the match's end
    OnlineData data;
    data.UserLogs.push_back({match.Levels.at(0).DummyAnswers.at(0), "1.00", true, match.Levels.at(0).LevelId});
    SendOnlineDataInput send;
    send.UserToken = ask.UserToken;
    send.Data = EncryptionHelpers::EncryptWithTripleDes(engine::Json(data).dump(), match.Key);
    state.ResumeTiming();
    const std::string answer = Post(store, "Online/SendOnlineData", send);
    state.PauseTiming();
    if (answer.find("\"Successful\"") == std::string::npos) state.SkipWithError(answer.c_str());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SendOnlineData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
