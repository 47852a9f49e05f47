// Initial data, progress, leaderboards, redeem codes and owned items.
#include "WebService_Scripts/WebServices/InternetConnection.h"
#include "tests/server/game_fixture.h"

namespace tarvix::testing {
namespace {

class DataTest : public BothStoresTest {
 protected:
  DataTest()
      : BothStoresTest(ServerSetup{.game = {{"MinVersion", 1.0}, {"IsEng", true}},
                             .redeemCodes = {{{"Code", "GIFT50"}, {"Coins", 50}},
                                             {{"Code", "OLD"}, {"Coins", 10}, {"ExpiresAt", 1'700'000'000}},
                                             {{"Code", "ONCE"}, {"Coins", 5}, {"MaxUses", 1}}}}) {}
};

TEST_P(DataTest, InitialDataAnswersConfigurationAndStanding) {
  const auto account = SignUpGuest();
  const auto result = InitialData();
  EXPECT_FALSE(result.HasError);
  EXPECT_EQ(result.Message, "Successful");
  ASSERT_TRUE(result.OnlineConfig);
  EXPECT_EQ(result.OnlineConfig->GameTime, gameTime);
  EXPECT_TRUE(ParseTimeSpan(result.OnlineConfig->VipRemaining));
  EXPECT_EQ(result.ReferralCode, account.ReferralCode);
  EXPECT_TRUE(result.isEng);
  EXPECT_EQ(result.League, 1);
  // With no probe address configured, a match probes this server's own health, and reaches it.
  EXPECT_EQ(result.OnlineConfig->CheckUrl, server.root() + "/health");
  EXPECT_TRUE(InternetConnection::CheckConnection(result.OnlineConfig->CheckUrl));
}

TEST_P(DataTest, InitialDataRefusals) {
  // Before any sign-up the token is null.
  client.SetToken(std::nullopt);
  auto none = InitialData();
  EXPECT_TRUE(none.HasError);
  EXPECT_EQ(none.Message, "UserNotFound");
  EXPECT_TRUE(none.isEng) << "a new player still opens the English edition";
  client.SetToken("");
  EXPECT_EQ(InitialData().Message, "UserNotFound");
  client.SetToken("0123456789abcdef0123456789abcdef");
  EXPECT_EQ(InitialData().Message, "UserNotFound");

  SignUpGuest("install-1");
  auto otherInstall = InitialData("install-2");
  EXPECT_TRUE(otherInstall.HasError);
  EXPECT_EQ(otherInstall.Message, "NewClientCode");

  // The client's version travels as 1.0 (as the app's own text gives), so a minimum above it
  // turns the answer into ForceUpdate.
  server.store().PutSetting("MinVersion", "1.5");
  server.now = server.now + 5;  // past the settings cache
  auto old = InitialData();
  EXPECT_TRUE(old.HasError);
  EXPECT_EQ(old.Message, "ForceUpdate");
}

TEST_P(DataTest, VersionsCompareAsTheClientSendsThem) {
  const std::string token = SignUpGuest("install-1").UserToken;
  // The record exactly as a client of that version writes it (its version widened from a float).
  auto answer = [&](const char* version) {
    GetInitialDataInput input;
    input.UserToken = token;
    input.ClientCode = "install-1";
    input.Version = WidenedVersion(version);
    engine::HttpRequest request;
    request.url = server.base() + "/api/Data/GetInitialData";
    request.body = engine::Json(input).dump();
    request.headers = {{"Content-Type", "application/json"}};
    const auto response = engine::PostBlocking(request);
    return response ? engine::Json::parse(response->body).value("Message", "") : "no answer";
  };
  struct Case { const char* minimum; const char* below; };
  for (const Case& c : {Case{"1.3", "1.2"}, {"1.4", "1.3"}, {"1.8", "1.7"}, {"1.9", "1.8"}}) {
    server.store().PutSetting("MinVersion", c.minimum);
    server.now = server.now + 5;  // past the settings cache
    EXPECT_EQ(answer(c.minimum), "Successful") << c.minimum;
    EXPECT_EQ(answer(c.below), "ForceUpdate") << c.minimum;
  }
  // And through the request layer, which sends the app's own version.
  server.store().PutSetting("MinVersion", std::string(engine::kAppVersion.substr(0, 3)));
  server.now = server.now + 5;
  EXPECT_EQ(InitialData().Message, "Successful");
}

TEST_P(DataTest, RedeemCodes) {
  SignUpGuest();
  struct Case { const char* code; const char* message; int coins; };
  const Case cases[] = {
      {"GIFT50", "Successful", 50}, {"GIFT50", "DuplicateCode", 0}, {"OLD", "ExpiredCode", 0},
      {"NOPE", "InvalidCode", 0},   {"", "InvalidCode", 0},         {"ONCE", "Successful", 5},
  };
  for (const Case& c : cases) {
    RedeemCodeInput input;
    input.Code = c.code;
    const auto result = Call<RedeemCodeResult>(WebServiceName::RedeemCode, input);
    EXPECT_EQ(result.Message, c.message) << c.code;
    EXPECT_EQ(result.Coins, c.coins) << c.code;
    EXPECT_EQ(result.HasError, c.coins == 0) << c.code;
  }
  SignUpGuest();
  RedeemCodeInput once;
  once.Code = "ONCE";
  EXPECT_EQ(Call<RedeemCodeResult>(WebServiceName::RedeemCode, once).Message, "ExceedCount");
}

TEST_P(DataTest, BoughtItemsAreListedLater) {
  SignUpGuest();
  for (auto [type, id] : {std::pair{"sticker", "2"}, {"sticker", "5"}, {"sticker", "2"}, {"character", "3"}}) {
    BuyItemInput input;
    input.Type = type;
    input.ItemId = id;
    input.LastCoins = 100;
    EXPECT_EQ(Call<BuyItemResult>(WebServiceName::BuyItem, input).Message, "Successful");
  }
  BuyItemInput bad;
  bad.Type = "hat";
  bad.ItemId = "1";
  EXPECT_EQ(Call<BuyItemResult>(WebServiceName::BuyItem, bad).Message, "InvalidData");
  bad.Type = "sticker";
  bad.ItemId = "-1";
  EXPECT_EQ(Call<BuyItemResult>(WebServiceName::BuyItem, bad).Message, "InvalidData");
  EXPECT_EQ(InitialData().Characters, "3;");
  EXPECT_EQ(Opponent(MatchType::Normal).Stickers, "2;5;");
}

TEST_P(DataTest, LeaderboardsRankPlayersAfterMatches) {
  // Three players: one wins twice, one wins once, one has not played.
  std::vector<std::string> tokens;
  for (int wins : {2, 1, 0}) {
    tokens.push_back(SignUpGuest("install-" + std::to_string(wins)).UserToken);
    for (int i = 0; i < wins; ++i) {
      const auto result = PlayMatch(MatchType::Normal, 9);
      EXPECT_EQ(result.Message, "Successful");
    }
  }
  client.SetToken(tokens[1]);
  SendDataInput input;
  input.ClientCode = "install-1";
  input.IsLeaderboard = true;
  input.LastCoins = 77;
  const auto boards = Call<SendDataResult>(WebServiceName::SendData, input);
  ASSERT_FALSE(boards.HasError);
  EXPECT_EQ(boards.Leaderboard.UserRank, 2);
  ASSERT_EQ(boards.Leaderboard.TopUsersLeaderboard.size(), 3u);
  EXPECT_EQ(boards.Leaderboard.TopUsersLeaderboard[0].Score, 60);  // two normal wins of 30
  EXPECT_TRUE(boards.Leaderboard.TopUsersLeaderboard[1].IsUser);
  EXPECT_EQ(boards.OnlineLeaderboard.UserRank, 2);
  EXPECT_EQ(boards.OnlineLeaderboard.TopUsersLeaderboard.size(), 2u) << "the third earned nothing this week";
  EXPECT_EQ(boards.Cookies, 30);
  EXPECT_EQ(boards.OnlineMatchCount, 1);
  EXPECT_EQ(boards.OnlineWinCount, 1);
  EXPECT_EQ(boards.League, 1);
  EXPECT_EQ(server.store().AccountByTokenDigest(server::TokenDigest(tokens[1]))->lastCoins, 77) << "progress kept";

  // Next week the online board starts again; the total board keeps its order.
  server.now = server.now + 8 * 86400;
  const auto later = Call<SendDataResult>(WebServiceName::SendData, input);
  EXPECT_TRUE(later.OnlineLeaderboard.TopUsersLeaderboard.empty());
  EXPECT_EQ(later.Leaderboard.UserRank, 2);

  // A leaderboard asked from another install answers NewClientCode without error.
  input.ClientCode = "someone-else";
  const auto reset = Call<SendDataResult>(WebServiceName::SendData, input);
  EXPECT_FALSE(reset.HasError);
  EXPECT_EQ(reset.Message, "NewClientCode");
}

TARVIX_ON_BOTH_STORES(DataTest);

}  // namespace
}  // namespace tarvix::testing
