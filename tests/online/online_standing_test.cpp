// Standing after matches: the three leaderboards from the server, shown once each however often
// the popup opens, and one match served by two server processes on one PostgreSQL database.
#include <algorithm>

#include "online/LeaderboardScript.h"
#include "online_fixture.h"
#include "tests/server/test_databases.h"

namespace tarvix::testing {
namespace {

class OnlineStandingTest : public OnlineTest {
 protected:
  // A whole won match of the device's player through the screens, the prize claimed.
  void WinAMatch() {
    FetchInitialData();
    OpenOnlineArea();
    ChooseType(MatchType::Normal);
    ThroughVersusAndCountdown();
    for (int i = 0; i < 12; ++i) TraceNewWord();
    PlayToTheEnd();
    ASSERT_EQ(BeforeAfterMatchMenu::instance->outcome(), MatchOutcome::Win);
    BeforeAfterMatchMenu::instance->GetPrize();
  }
  int Rows(LeaderboardType type) { return LeaderboardScript::instance->RowCount(type); }
};

TEST_F(OnlineStandingTest, BoardsAfterTwoPlayersMatchesShowEachEntryOnceOnEveryOpening) {
  auto server = StartServer();
  SignUpDevice("kaveh", 500, 1);
  WinAMatch();
  SignUpDevice("User@5b0c7a9e-0000-4000-8000-00000000beef", 500, 1);  // a guest account
  WinAMatch();

  runtime.scenes().LoadScene("MainMenu");
  runtime.AdvanceFrames(2);
  engine::Node* popup = Find("Canvas/Leaderboard");
  ASSERT_NE(popup, nullptr);
  popup->SetActive(true);
  Settle();
  const SendDataResult& answer = LeaderboardWebServices::result;
  ASSERT_EQ(answer.Message, "Successful");
  const auto listed = [&](const LeaderboardResult& board) {
    return static_cast<int>(board.TopUsersLeaderboard.size() + board.RelativeLeaderboard.size());
  };
  const int total = Rows(LeaderboardType::Total), online = Rows(LeaderboardType::Online);
  EXPECT_EQ(total, listed(answer.Leaderboard));
  EXPECT_EQ(online, listed(answer.OnlineLeaderboard));
  EXPECT_GE(answer.OnlineLeaderboard.TopUsersLeaderboard.size(), 2u) << "both players won league currency this week";
  EXPECT_EQ(Game().player.ZerandiCount, answer.Cookies);
  EXPECT_EQ(answer.OnlineMatchCount, 1);

  // The rows: the guest's name, the player's own row tinted.
  engine::Node* container = LeaderboardScript::instance->containers[1];
  int guests = 0, own = 0;
  for (const auto& row : container->children()) {
    const auto* shown = row->GetComponent<LeaderboardObject>();
    if (shown->nameText->text == engine::PersianDisplay("کاربر مهمان")) ++guests;
    if (shown->plate->color == engine::Color::Bytes(0xFF, 0x51, 0xD9)) ++own;
  }
  EXPECT_GE(guests, 1);
  EXPECT_GE(own, 1);

  LeaderboardScript::instance->Close();
  popup->SetActive(true);
  Settle();
  EXPECT_EQ(Rows(LeaderboardType::Total), total) << "a second opening does not add the rows again";
  EXPECT_EQ(Rows(LeaderboardType::Online), online);
}

// Two processes behind a balancer share nothing but the database: the opponent comes from one,
// the record goes to the other, and the key still serves once.
TEST_F(OnlineStandingTest, TwoServersOnOnePostgresDatabaseServeOneMatch) {
  if (!PostgresUnderTest()) GTEST_SKIP() << "set TARVIX_TEST_PG to run the PostgreSQL tests";
  const std::string database = FreshPostgresSchema();
  auto clock = [this] { return serverNow.load(); };
  const std::string levels = TARVIX_CONTENT_DIR "/Levels/online-levels-fa.json";
  GameServer usual(serverFolder, ShortMatches(), levels, database, GamePort(), clock);
  engine::TemporaryFolder otherFolder;
  const int otherPort = FreePort();
  GameServer other(otherFolder, ShortMatches(), levels, database, otherPort, clock);
  const auto table = WebServiceRepository::TableFor("http://127.0.0.1:" + std::to_string(otherPort) + "/Tarvix");
  auto onOther = [&](WebServiceName name) {
    return *std::find_if(table.begin(), table.end(), [name](const WebServiceRepository& each) { return each.webServiceName == name; });
  };

  SignUpDevice("esfandiar", 500, 1);
  FetchInitialData();
  OpenOnlineArea();
  Click(Find("Canvas/OnlineArea/MatchType/Modes/Normal"));
  CharacterSelectManager::selectedCharacter = CharacterSelectManager::instance->allCharacters.front()->look;
  // The opponent from the other process, handled by the game's own answer handler.
  RequestManager::SendRequest(GetOpponentWebService::MakeInput(Game(), MatchType::Normal), onOther(WebServiceName::GetOpponent),
                              [](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                GetOpponentWebService::HandleAnswer(response);
                              });
  Settle();
  ASSERT_EQ(GetOpponentWebService::result.Message, "Successful");
  ThroughVersusAndCountdown();
  for (int i = 0; i < 3; ++i) TraceNewWord();
  PlayToTheEnd();  // the record goes to the game's usual address
  EXPECT_EQ(SendOnlineDataWebServices::result.Message, "Successful") << "one process scores the other one's match";

  auto sendToOther = [&](const OnlineData& data) {
    std::optional<SendOnlineDataResult> answer;
    RequestManager::SendRequest(SendOnlineDataWebServices::MakeInput(data, GetOpponentWebService::result.Key),
                                onOther(WebServiceName::SendOnlineData),
                                [&](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                  if (response) answer = engine::Json::parse(response->body).get<SendOnlineDataResult>();
                                });
    Settle();
    return answer;
  };
  const auto resent = sendToOther(SendOnlineDataWebServices::onlineData);
  ASSERT_TRUE(resent.has_value());
  EXPECT_EQ(*resent, SendOnlineDataWebServices::result) << "the other process answers a resend as the first, paying nothing more";
  OnlineData tampered = SendOnlineDataWebServices::onlineData;
  tampered.OpponentScore += 8;
  const auto replayed = sendToOther(tampered);
  ASSERT_TRUE(replayed.has_value());
  EXPECT_TRUE(replayed->HasError) << "the key served one record across both";
}

}  // namespace
}  // namespace tarvix::testing
