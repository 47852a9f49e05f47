// A fresh server and client per test, with helpers for the usual steps of a player.
#pragma once

#include <gtest/gtest.h>

#include "WebService_Scripts/Models/EncryptionHelpers.h"
#include "WebService_Scripts/Models/Input/AccountInputs.h"
#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/Models/Result/AccountResults.h"
#include "WebService_Scripts/Models/Result/LeaderboardResults.h"
#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "WebService_Scripts/Models/Result/RewardResults.h"
#include "WebService_Scripts/Models/TimeSpanText.h"
#include "engine/util/device.h"
#include "server/src/secrets.h"
#include "tests/server/loopback_server.h"

namespace tarvix::testing {

// Gives each test its own folder, client and running server, and wraps the steps of a player as
// methods that go through Call to the server. SignUpGuest stores the new token in the client, and
// the other requests then act for that account. A match runs from Opponent, whose answer holds the
// levels and the key, through Record, which builds the player's log, to SendRecord, which encrypts
// it under that key; PlayMatch does all three and moves the server's clock between them.
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(ServerSetup setup = {}) : client(folder), server(folder, std::move(setup)) {}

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

  // The record of a player who scores the first `words` words of the match, one a second.
  static OnlineData Record(const GetOpponentResult& match, int words, int opponentScore) {
    // Walks the levels in order and stops when the count is used up: two words give the times 1.00
    // and 2.00. If the levels hold fewer words than asked for, the log simply ends with the last
    // one.
    OnlineData data;
    data.OpponentScore = opponentScore;
    double time = 1;
    for (const auto& level : match.Levels)
      for (const auto& word : level.DummyAnswers) {
        if (words-- <= 0) return data;
        data.UserLogs.push_back({word, FormatTime(time++), true, level.LevelId});
      }
    return data;
  }

  static std::string FormatTime(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
  }

  SendOnlineDataResult SendRecord(const OnlineData& data, const std::string& key) {
    SendOnlineDataInput input;
    input.Data = EncryptionHelpers::EncryptWithTripleDes(engine::Json(data).dump(), key);
    return Call<SendOnlineDataResult>(WebServiceName::SendOnlineData, input);
  }

  // Plays one match to its end: the match clock runs `seconds` on the server.
  SendOnlineDataResult PlayMatch(MatchType type, int words, int opponentScore, GetOpponentResult* opponent = nullptr) {
    const GetOpponentResult match = Opponent(type);
    EXPECT_EQ(match.Message, "Successful");
    // The clock must move before the record is sent, because the server refuses answer times later
    // than the time passed since the match began. Sixty seconds covers a record of up to 60 words.
    server.now = server.now + 60;
    if (opponent) *opponent = match;
    return SendRecord(Record(match, words, opponentScore), match.Key);
  }

  // Must stay declared before client and server: members are built in this order and destroyed in
  // reverse, so the folder exists before both and outlives them.
  engine::TemporaryFolder folder;
  Client client;
  LoopbackServer server;
  std::string lastPassword;

 private:
  int accounts_ = 0;
};

}  // namespace tarvix::testing
