// Whole matches through the real screens and the real server: the opponent, the levels and the
// key, play on the virtual clock, the record sent, the result and its prize.
#include "online_fixture.h"

namespace tarvix::testing {
namespace {

// Each test walks one order: start the server, sign the device up, fetch the initial data, open
// the online area, choose the type, then pass the versus screen and countdown. After that it reads
// the static web service results and the screen singletons, so a result must be read before a
// later request replaces it.
class OnlineMatchTest : public OnlineTest {
 protected:
  // A normal match on the small demo catalog (five levels of two or three words), its clock running.
  std::unique_ptr<GameServer> StartDemoMatch(const std::string& player) {
    // The caller keeps the returned pointer until the test ends, because dropping it destroys the
    // server the client still talks to.
    auto server = StartServer(ShortMatches(), TARVIX_TEST_DATA_DIR "/demo-levels.json");
    SignUpDevice(player, 500, 3);
    FetchInitialData();
    OpenOnlineArea();
    ChooseType(MatchType::Normal);
    ThroughVersusAndCountdown();
    return server;
  }
};

TEST_F(OnlineMatchTest, AWonNormalMatchIsScoredByTheServerAndItsPrizeClaimed) {
  auto server = StartServer();
  // 500 is the coin balance and 3 the matches already played, so the checks below expect 450 after
  // the fee of 50 and a play count of 4.
  SignUpDevice("rostam", 500, 3);
  FetchInitialData();
  OpenOnlineArea();
  ASSERT_TRUE(Shown(OnlineMenuManager::instance->initialOnlineLoadingMenu));

  ChooseType(MatchType::Normal);
  const GetOpponentResult& opponent = GetOpponentWebService::result;
  ASSERT_EQ(opponent.Message, "Successful");
  EXPECT_EQ(opponent.Levels.size(), 5u);
  EXPECT_FALSE(opponent.Key.empty());
  EXPECT_EQ(Coins(), 450) << "the fee is charged when the opponent arrives";
  EXPECT_TRUE(Shown(OnlineMenuManager::instance->opponentFinderMenu));
  EXPECT_FALSE(OnlineMenuManager::instance->canLoseFocus);

  ThroughVersusAndCountdown();
  EXPECT_TRUE(Prefs::Get(keys::Hl)) << "a match counts as not won until it ends";
  // The sum uses the words TraceNewWord returns and the same CalculateScore as the game, so it
  // checks that the match adds every word up. The score values themselves are checked in the rules
  // test.
  int expected = 0;
  for (int i = 0; i < 12; ++i) expected += CalculateScore(TraceNewWord());
  EXPECT_EQ(Match().playerScore, expected);

  PlayToTheEnd();
  ASSERT_TRUE(Shown(OnlineMenuManager::instance->beforeAfterMatchMenu)) << "the result screen";
  const SendOnlineDataResult& result = SendOnlineDataWebServices::result;
  ASSERT_EQ(result.Message, "Successful");
  EXPECT_EQ(Prefs::Get(keys::OnlinePlayCount), 4);
  // An assert, as the win, the claim button and the prize below mean nothing unless the player
  // leads.
  ASSERT_GT(Match().playerScore, Match().opponentScore) << "twelve long words beat the opponent in 20 s";
  // A win clears the flag. A draw leaves it set, as the rematch test shows.
  EXPECT_FALSE(Prefs::Get(keys::Hl));
  BeforeAfterMatchMenu& after = *BeforeAfterMatchMenu::instance;
  EXPECT_EQ(after.outcome(), MatchOutcome::Win);
  EXPECT_TRUE(Shown(after.claimButton));
  EXPECT_FALSE(Shown(after.findMatchButton)) << "the buttons wait for the claim";
  EXPECT_EQ(after.zerandiPrizeText->text, engine::PersianDisplay("+ " + std::to_string(result.CookiePrize)));
  // A win is recorded as 3; the draw in the rematch test is recorded as 1.
  EXPECT_EQ(Match().onlineRecords, std::vector<int>{3});

  // Must be above 0, or the coin check after the claim would pass without anything being paid.
  const int coinPrize = CoinPrizeOf(result);
  EXPECT_GT(coinPrize, 0);
  after.GetPrize();
  EXPECT_EQ(Coins(), 450 + coinPrize);
  // Cookies is the balance without the prize, so the claim has to add CookiePrize to it exactly
  // once.
  EXPECT_EQ(Game().player.ZerandiCount, result.Cookies + result.CookiePrize);
  EXPECT_TRUE(Shown(after.findMatchButton));
  EXPECT_TRUE(Shown(after.returnHomeButton));

  // The server agrees: the league currency after the claim is the account's.
  LeaderboardWebServices::GetLeaderboard();
  // Lets the answer arrive before the static result is read.
  Settle();
  EXPECT_EQ(LeaderboardWebServices::result.Cookies, Game().player.ZerandiCount);
  EXPECT_EQ(LeaderboardWebServices::result.OnlineWinCount, 1);
}

// Every word of the five levels can be found, in turn, without a way back.
TEST_F(OnlineMatchTest, EachWordMovesTheWheelOnPastLevelsWithNothingLeft) {
  auto server = StartDemoMatch("giv");
  const std::vector<CookieLevel>& levels = GetOpponentWebService::result.Levels;
  ASSERT_EQ(levels.size(), 5u);
  // Counted from the levels received, so the test holds for any mix of two and three word levels.
  size_t words = 0;
  for (const CookieLevel& level : levels) words += level.DummyAnswers.size();

  std::vector<int> firstRound;
  // The index is noted after each word: the match starts on level 0, so the first word leads to 1
  // and the fifth wraps from 4 to 0.
  for (int i = 0; i < 5; ++i) {
    TraceNewWord();
    firstRound.push_back(Match().levelIndex);
  }
  EXPECT_EQ(firstRound, (std::vector<int>{1, 2, 3, 4, 0})) << "after the last level comes the first";
  while (Match().playerCorrectAnswers.size() < words && !HasFailure()) TraceNewWord();
  // The loop above also stops at a recorded failure, so the count is checked again here.
  EXPECT_EQ(Match().playerCorrectAnswers.size(), words) << "every word of the match found";

  const int score = Match().playerScore;
  // Every word has been found by now, so whichever level the wheel stands on, its first word is a
  // repeat.
  TraceWord(Match().CurrentLevel().DummyAnswers.front());
  Play(0.4);
  EXPECT_EQ(Match().playerScore, score) << "a word scores once";
  // Guards the call to back(), which is undefined on an empty log.
  ASSERT_FALSE(Match().onlineData.UserLogs.empty());
  EXPECT_FALSE(Match().onlineData.UserLogs.back().IsCorrect) << "logged as a miss";
}

TEST_F(OnlineMatchTest, EachScoredWordPopsItsScoreInFromAHundredthAndTakesItAwayASecondLater) {
  auto server = StartDemoMatch("giv");
  // Both words use this one node, so the second pop has to restart its scale and its wait.
  const engine::Node& pop = Match().scorePop->node();
  TraceWord(Match().CurrentLevel().DummyAnswers.front());
  EXPECT_TRUE(pop.activeSelf());
  EXPECT_LT(pop.localScale.x, 0.2f) << "it grows from a hundredth (a frame in)";
  Play(0.6);
  EXPECT_FLOAT_EQ(pop.localScale.x, 1);
  TraceWord(Match().CurrentLevel().DummyAnswers.front());  // the wheel has moved on to the next level
  EXPECT_LT(pop.localScale.x, 0.2f) << "the next word pops in afresh";
  // The second word came about 0.6 s after the first. At 0.8 s more the first word's one-second
  // wait has run out (1.4 s) while the second's has not; the 0.4 s that follow bring the second to
  // 1.2 s and hide it.
  Play(0.8);
  EXPECT_TRUE(pop.activeSelf()) << "the first word's wait no longer hides the second's score";
  Play(0.4);
  EXPECT_FALSE(pop.activeSelf());
}

TEST_F(OnlineMatchTest, TheFirstMatchIsFreeAgainstAPracticeOpponentThatNeverScores) {
  auto server = StartServer();
  // No coins and no matches played: the free first match is the only one this player can start.
  SignUpDevice("sohrab", 0, 0);
  FetchInitialData();
  OpenOnlineArea();

  Click(Find("Canvas/OnlineArea/MatchType/Modes/Pro"));
  EXPECT_FALSE(Shown(OnlineMenuManager::instance->characterSelectMenu)) << "a pro match still needs the coins";
  ChooseType(MatchType::Normal);
  EXPECT_EQ(GetOpponentWebService::result.OpponentUserName, "حریف تمرینی");
  EXPECT_EQ(Coins(), 0);
  ThroughVersusAndCountdown();
  TraceNewWord();
  PlayToTheEnd();
  EXPECT_EQ(Match().opponentScore, 0);
  EXPECT_EQ(SendOnlineDataWebServices::result.Message, "Successful");
  EXPECT_EQ(Prefs::Get(keys::OnlinePlayCount), 1);
}

TEST_F(OnlineMatchTest, ARematchNeedsTheFeeAndAsksForTheSameTypeAtOnce) {
  auto server = StartServer();
  SignUpDevice("gordafarid", 0, 0);  // the practice match: its opponent never scores
  FetchInitialData();
  OpenOnlineArea();
  ChooseType(MatchType::Normal);
  ThroughVersusAndCountdown();
  PlayToTheEnd();
  ASSERT_EQ(BeforeAfterMatchMenu::instance->outcome(), MatchOutcome::Draw) << "0 to 0 is a draw";
  EXPECT_EQ(Match().onlineRecords, std::vector<int>{1});
  EXPECT_TRUE(Shown(BeforeAfterMatchMenu::instance->findMatchButton));
  EXPECT_FALSE(Shown(BeforeAfterMatchMenu::instance->prizeBox));
  EXPECT_TRUE(Prefs::Get(keys::Hl)) << "a draw is not a win";

  // 49 and then 50 sit on either side of the fee, so the second try leaves exactly 0.
  Game().player.CoinCount = 49;
  BeforeAfterMatchMenu::instance->Rematch();
  EXPECT_TRUE(Shown(OnlineMenuManager::instance->beforeAfterMatchMenu)) << "one coin short stays";

  Game().player.CoinCount = 50;
  BeforeAfterMatchMenu::instance->Rematch();
  // Rematch sends the opponent request itself, without the type or character screens; this waits
  // for its answer.
  Settle();
  EXPECT_EQ(Coins(), 0) << "the fee is taken when the new opponent arrives";
  EXPECT_TRUE(Shown(OnlineMenuManager::instance->opponentFinderMenu));
  ThroughVersusAndCountdown();
  // The timer and the log are checked because the finished match had filled the clock: a value
  // carried over would be far above 1.5.
  EXPECT_LT(Match().timer, 1.5) << "a rematch starts its answer times from 0";
  EXPECT_TRUE(Match().onlineData.UserLogs.empty());
}

}  // namespace
}  // namespace tarvix::testing
