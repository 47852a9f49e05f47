// A fresh server and client per test, with helpers for the usual steps of a player.
#pragma once

#include <set>

#include <gtest/gtest.h>

#include "WebService_Scripts/Models/EncryptionHelpers.h"
#include "WebService_Scripts/Models/Input/AccountInputs.h"
#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/Models/OpponentSimulation.h"
#include "WebService_Scripts/Models/Result/AccountResults.h"
#include "WebService_Scripts/Models/Result/LeaderboardResults.h"
#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "WebService_Scripts/Models/Result/RewardResults.h"
#include "tests/server/test_databases.h"
#include "WebService_Scripts/Models/TimeSpanText.h"
#include "engine/util/device.h"
#include "server/src/secrets.h"
#include "tests/server/loopback_server.h"

namespace tarvix::testing {

// Matches last a few seconds unless a test sets the length itself: a player who finds every
// word then beats the opponent, which has time for one move at most.
inline ServerSetup WithMatchLength(ServerSetup setup, int seconds) {
  if (!setup.game.contains("OnlineConfig")) setup.game["OnlineConfig"] = engine::Json::object();
  if (!setup.game["OnlineConfig"].contains("GameTime")) setup.game["OnlineConfig"]["GameTime"] = seconds;
  return setup;
}

class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(ServerSetup setup = {}, int matchSeconds = 4)
      : client(folder), server(folder, WithMatchLength(std::move(setup), matchSeconds)), gameTime(matchSeconds) {}

  template <class Result, class Input>
  Result Call(WebServiceName operation, const Input& input) {
    return client.Call<Result>(server.base(), operation, input);
  }

  // A fresh guest account, as the client's automatic sign-up makes it; its token becomes the
  // client's.
  RegisterResult SignUpGuest(const std::string& clientCode = "install-1") {
    // The new GUID keeps names apart between sign-ups, and the counter gives each account of a
    // test a different password.
    RegisterInput input{"User@" + engine::NewGuid(), "pass" + std::to_string(++accounts_), 1.0, clientCode};
    auto result = Call<RegisterResult>(WebServiceName::SignUp, input);
    EXPECT_EQ(result.Message, "Successful");
    client.SetToken(result.UserToken);
    lastPassword = input.Password;
    return result;
  }

  // Acts on the account whose token the client holds. It leaves lastPassword alone, so after a
  // rename that field still has the sign-up password.
  UpdateUserResult Rename(const std::string& name, const std::string& password, const std::string& code = "",
                          const std::string& device = "device-1") {
    UpdateUserInput input;
    input.UserName = name;
    input.Password = password;
    input.ReferralCode = code;
    input.DeviceId = device;
    return Call<UpdateUserResult>(WebServiceName::UpdateUser, input);
  }

  GetInitialDataResult InitialData(const std::string& clientCode = "install-1", int coins = 0) {
    GetInitialDataInput input;
    input.ClientCode = clientCode;
    input.LastCoins = coins;
    return Call<GetInitialDataResult>(WebServiceName::GetInitialData, input);
  }

  GetOpponentResult Opponent(MatchType type, int coins = 10000) {
    GetOpponentInput input;
    input.MatchType = static_cast<int>(type);
    input.LastCoins = coins;
    return Call<GetOpponentResult>(WebServiceName::GetOpponent, input);
  }

  // The record of a player who scores the first `words` words of the match, four a second, with
  // the opponent played as the client plays it; the probes numbered in `failedProbes` fail.
  OnlineData Record(const GetOpponentResult& match, int words, const std::set<int>& failedProbes = {}) const {
    OnlineData data;
    int hundredths = 50;
    for (const auto& level : match.Levels)
      for (const auto& word : level.DummyAnswers) {
        if (words-- <= 0) break;
        data.UserLogs.push_back({word, FormatTime(hundredths / 100.0), true, level.LevelId});
        hundredths += 25;
      }
    PlayOpponent(match, data, failedProbes);
    return data;
  }

  // The client's opponent over the whole match, each probe answered by the next step; its score
  // and probe outcomes go into the record.
  void PlayOpponent(const GetOpponentResult& match, OnlineData& data, const std::set<int>& failedProbes = {}) const {
    std::vector<const CookieLevel*> levels;
    for (const auto& level : match.Levels) levels.push_back(&level);
    OpponentSetup setup = OpponentSetup::ForLevels(levels);
    setup.fid = match.Fid;
    setup.lid = match.Lid;
    setup.seed = match.Seed;
    setup.practice = match.IsPractice;
    setup.gameTime = gameTime;
    OpponentSimulation opponent(setup);
    while (opponent.Steps() < gameTime * OpponentSimulation::kStepsPerSecond) {
      // A word logged at a step's clock was judged after that step: the next one sees it.
      int playerScore = 0;
      for (const auto& log : data.UserLogs)
        if (log.IsCorrect && std::lround(std::stod(log.AnswerTime) * 100) < (opponent.Steps() + 1) * 2)
          playerScore += WordScore(log.UserAnswer);
      const auto events = opponent.Step(playerScore);
      if (events.probeStarted) opponent.ProbeFinished(*events.probeStarted, !failedProbes.contains(*events.probeStarted));
    }
    data.OpponentScore = opponent.Score();
    data.OpponentProbes = opponent.ProbeLog();
  }

  static std::string FormatTime(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
  }

  // Moves the server's clock past the end of the match just opened.
  void EndMatch() { server.now = server.now + gameTime + 20; }

  SendOnlineDataResult SendRecord(const OnlineData& data, const std::string& key) {
    SendOnlineDataInput input;
    input.Data = EncryptionHelpers::EncryptWithTripleDes(engine::Json(data).dump(), key);
    return Call<SendOnlineDataResult>(WebServiceName::SendOnlineData, input);
  }

  // Plays one match to its end.
  SendOnlineDataResult PlayMatch(MatchType type, int words, GetOpponentResult* opponent = nullptr) {
    const GetOpponentResult match = Opponent(type);
    EXPECT_EQ(match.Message, "Successful");
    EndMatch();
    if (opponent) *opponent = match;
    return SendRecord(Record(match, words), match.Key);
  }

  engine::TemporaryFolder folder;
  Client client;
  LoopbackServer server;
  std::string lastPassword;
  int gameTime;

 private:
  int accounts_ = 0;
};

// A game test run once on each store: SQLite, and PostgreSQL when TARVIX_TEST_PG names one.
class BothStoresTest : public GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  explicit BothStoresTest(ServerSetup setup = {}, int matchSeconds = 4)
      : GameTest(OnStore(GetParam(), std::move(setup)), matchSeconds) {}
  void SetUp() override {
    if (GetParam() == "postgres" && !PostgresUnderTest()) GTEST_SKIP() << "set TARVIX_TEST_PG to run on PostgreSQL";
  }

 private:
  static ServerSetup OnStore(const std::string& store, ServerSetup setup) {
    if (store == "postgres" && PostgresUnderTest()) setup.database = FreshPostgresSchema();
    return setup;
  }
};

#define TARVIX_ON_BOTH_STORES(Suite)                                                   \
  INSTANTIATE_TEST_SUITE_P(Stores, Suite, ::testing::Values("sqlite", "postgres"), \
                           [](const ::testing::TestParamInfo<std::string>& store) { return store.param; })

}  // namespace tarvix::testing
