// Bad answers lose nothing: a broken opponent answer, a refused record and a server that goes
// away each leave the coins and the play count right and tell the player.
#include "online_fixture.h"
#include "WebService_Scripts/Models/OpponentSimulation.h"

namespace tarvix::testing {
namespace {

class OnlineFailuresTest : public OnlineTest {
 protected:
  // A signed-up player with 300 coins and one finished match, on the match-type screen.
  void OpenAsRegular(const std::string& name) {
    SignUpDevice(name, 300, 1);
    FetchInitialData();
    OpenOnlineArea();
  }
};

// The server's catalog holds a level whose word the wheel cannot spell (an answer without any
// level is refused alike: the rules' test).
TEST_F(OnlineFailuresTest, AnOpponentAnswerWithAnUnplayableLevelChargesNothing) {
  auto server = StartServer(ShortMatches(), TARVIX_TEST_DATA_DIR "/unplayable-levels.json");
  OpenAsRegular("bijan");
  ChooseType(MatchType::Normal);
  EXPECT_TRUE(SorryShown(kOnlineServerUpdatingText));
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Prefs::Get(keys::OnlinePlayCount), 1);
  EXPECT_FALSE(Shown(OnlineMenuManager::instance->opponentFinderMenu));
  EXPECT_FALSE(Shown(OnlineMenuManager::instance->loading));
}

TEST_F(OnlineFailuresTest, NoServerAtAllShowsTheConnectionMessage) {
  {
    auto server = StartServer();
    SignUpDevice("tahmineh", 300, 1);
    FetchInitialData();
  }
  OpenOnlineArea();
  ChooseType(MatchType::Normal);
  EXPECT_TRUE(SorryShown(kOnlineServerProblemText));
  EXPECT_EQ(Coins(), 300);
}

TEST_F(OnlineFailuresTest, ARecordTheServerRefusesEndsTheVisitWithoutPrizeOrRefund) {
  auto server = StartServer();
  OpenAsRegular("faramarz");
  ChooseType(MatchType::Normal);
  ThroughVersusAndCountdown();
  TraceNewWord();
  PlayToTheEnd();
  ASSERT_EQ(SendOnlineDataWebServices::result.Message, "Successful");
  const int coins = Coins();
  const int zerandi = Game().player.ZerandiCount;

  // Another record for the scored match, as a cheater would send to claim more: a replay.
  OnlineData tampered = SendOnlineDataWebServices::onlineData;
  tampered.OpponentScore += 8;
  SendOnlineDataWebServices::SendData(tampered, false);
  Settle();
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu") << "the online area closes";
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Game().player.ZerandiCount, zerandi);
  EXPECT_EQ(Prefs::Get(keys::OnlinePlayCount), 2);
}

TEST_F(OnlineFailuresTest, AServerThatGoesAwayMidMatchGetsTheRecordThreeTimesThenTheFeeComesBack) {
  auto server = StartServer();
  OpenAsRegular("zal");
  ChooseType(MatchType::Normal);
  EXPECT_EQ(Coins(), 250);
  ThroughVersusAndCountdown();
  for (int i = 0; i < 8; ++i) TraceNewWord();
  Play(Match().timerScript->timerr - 1);
  server.reset();
  PlayToTheEnd();
  EXPECT_EQ(SendOnlineDataWebServices::retryCount, 0) << "three sends, then it gave up";
  EXPECT_TRUE(OnlineMenuPopupManager::instance->isNoConnectionShown());
  ASSERT_GE(Match().playerScore, Match().opponentScore);
  EXPECT_EQ(Coins(), 300) << "a player who did not trail gets the fee back";
  EXPECT_EQ(Prefs::Get(keys::OnlinePlayCount), 1);
  EXPECT_FALSE(SendOnlineDataWebServices::onlineData.UserLogs.empty()) << "the record is kept";

  OnlineMenuPopupManager::instance->CloseNoConnectionPopup();
  Settle();
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
}

// Records a cheater might send through the game's own request layer, each under a real key.
TEST_F(OnlineFailuresTest, ForgedRecordsAreRefused) {
  auto server = StartServer();
  SignUpDevice("afrasiab", 5000, 1);
  FetchInitialData();
  auto send = [this](const OnlineData& data) {
    std::optional<SendOnlineDataResult> result;
    RequestManager::SendRequest(SendOnlineDataWebServices::MakeInput(data, GetOpponentWebService::result.Key),
                                *RequestManager::GetWebService(WebServiceName::SendOnlineData),
                                [&](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                  if (response) result = engine::Json::parse(response->body).get<SendOnlineDataResult>();
                                });
    Settle();
    return result.value_or(SendOnlineDataResult{});
  };
  auto opponent = [this] {
    RequestManager::SendRequest(GetOpponentWebService::MakeInput(Game(), MatchType::Normal),
                                *RequestManager::GetWebService(WebServiceName::GetOpponent),
                                [](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                  GetOpponentWebService::result = engine::Json::parse(response->body).get<GetOpponentResult>();
                                });
    Settle();
    serverNow = serverNow + 40;  // past the countdown and the match
  };
  // One scored word, with the opponent's score as the server's replay makes it, so that only the
  // forged part of the record is wrong.
  auto scored = [](const std::string& word, const std::string& time, int centiseconds) {
    const GetOpponentResult& match = GetOpponentWebService::result;
    OnlineData data;
    data.UserLogs.push_back({word, time, true, match.Levels.at(0).LevelId});
    std::vector<const CookieLevel*> levels;
    for (const CookieLevel& level : match.Levels) levels.push_back(&level);
    OpponentSetup setup = OpponentSetup::ForLevels(levels);
    setup.fid = match.Fid;
    setup.lid = match.Lid;
    setup.seed = match.Seed;
    setup.gameTime = ShortMatches()["OnlineConfig"]["GameTime"].get<int>();
    setup.practice = match.IsPractice;
    // The opponent as the client plays it, every probe reaching the server at once.
    OpponentSimulation played(setup);
    while (played.Steps() < setup.gameTime * OpponentSimulation::kStepsPerSecond) {
      const int playerScore = centiseconds < (played.Steps() + 1) * 2 ? WordScore(word) : 0;
      if (const auto probe = played.Step(playerScore).probeStarted) played.ProbeFinished(*probe, true);
    }
    data.OpponentScore = played.Score();
    data.OpponentProbes = played.ProbeLog();
    EXPECT_EQ(ReplayOpponent(setup, {{centiseconds, WordScore(word)}}, data.OpponentProbes), data.OpponentScore);
    return data;
  };

  // The account's first match is the practice one, which may run past its length; the forgeries
  // come after it.
  opponent();
  const OnlineData honest = scored(GetOpponentWebService::result.Levels[0].DummyAnswers[0], "2.00", 200);
  EXPECT_EQ(send(honest).Message, "Successful");
  EXPECT_EQ(send(scored(GetOpponentWebService::result.Levels[0].DummyAnswers[1], "3.00", 300)).Message, "InvalidData")
      << "another record under a scored match's key";
  opponent();
  EXPECT_EQ(send(scored("zzzz", "1.00", 100)).Message, "InvalidData") << "a word of no level";
  opponent();
  EXPECT_EQ(send(scored(GetOpponentWebService::result.Levels[0].DummyAnswers[0], "29.50", 2950)).Message, "InvalidData")
      << "an answer past the match's length";
}

}  // namespace
}  // namespace tarvix::testing
