// Start-up asks the real server for the initial data and acts on each kind of answer.
#include "Helper_Scripts/Prefs.h"
#include "Popup_Scripts/ForceUpdatePopup.h"
#include "Scenes/SceneRegistry.h"
#include "WebService_Scripts/Models/Input/AccountInputs.h"
#include "WebService_Scripts/Models/Result/AccountResults.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/util/debug_log.h"
#include "engine/util/device.h"
#include "tests/game_core/game_fixture.h"
#include "tests/initial_data/game_server.h"

namespace tarvix {
namespace {

using testing::GameServer;
using testing::GamePort;

// Filled by position, so the order of the fields matters: {"User@gone", "secret1", "token"} sets
// the first three and leaves the referral code empty and the id 0.
struct Account {
  std::string userName, password, token, referralCode;
  int64_t id = 0;
};

// The web service keeps its answer, its follow-up action and its edition flag in statics, which
// outlive a test. The fixture clears the answer before the game runs and all three afterwards, so
// no test sees what the one before it received.
class StartUpTest : public testing::GameTest {
 protected:
  StartUpTest() {
    GamePort();  // before the game first reads its server address
    RegisterGameScenes(runtime.scenes());
    InitialDataWebServices::RegisterWithGameManager();
    InitialDataWebServices::result = {};
  }
  ~StartUpTest() override {
    InitialDataWebServices::result = {};
    // A test may leave a lambda here that captures its own locals by reference; once the test body
    // has returned, calling it would touch dead variables.
    InitialDataWebServices::afterInitialAction = {};
    InitialDataWebServices::answeredEnglishEdition = false;
  }

  // Runs frames, each after the workers have finished, long enough for an answer to arrive, be
  // handled and the screen it opens to load.
  void Settle() {
    // One round is not enough, because handling an answer can load a scene or send another
    // request. Waiting for the workers first means that a finished request is there for the frame
    // that follows.
    for (int frame = 0; frame < 12; ++frame) {
      runtime.workers().WaitIdle();
      runtime.AdvanceFrames(1);
    }
  }

  void StartUp() {
    runtime.scenes().LoadScene("SplashScreen");
    Settle();
  }

  // A guest account made through the real sign-up, holding the device's client code.
  Account SignUp(GameServer& server, const std::string& clientCode) {
    Account account{"User@" + engine::NewGuid(), "secret1"};
    // The callback writes to this local by reference, so the answer has to be handled inside
    // Settle(), before the function returns.
    std::optional<engine::HttpResponse> answer;
    RequestManager::SendRequest(RegisterInput{account.userName, account.password, 1.0, clientCode},
                                *RequestManager::GetWebService(WebServiceName::SignUp),
                                [&](const WebRequest&, const std::optional<engine::HttpResponse>& response) { answer = response; });
    Settle();
    EXPECT_TRUE(answer && answer->IsSuccess());
    // EXPECT_TRUE does not stop the function, so "{}" stands in for the body when no answer came,
    // rather than reading an empty optional.
    const auto registered = engine::Json::parse(answer ? answer->body : "{}").get<RegisterResult>();
    account.token = registered.UserToken;
    account.referralCode = registered.ReferralCode;
    // The id is read straight from the server's store. value() throws if the sign-up left no
    // account under this name.
    account.id = server.store().AccountByName(account.userName).value().id;
    return account;
  }

  // The device of a returning player: stored records with this account and some progress.
  static void StoreDevice(const Account& account, const std::string& clientCode) {
    // The values are chosen to differ from the server's, so that a test can tell which side won:
    // 777 and "old-code" survive only if the answer was not applied. The client code has to equal
    // the one given to SignUp, unless the test wants the game reset.
    Player player = Player::NewPlayer();
    player.UserName = account.userName;
    player.Password = account.password;
    player.CoinCount = 1234;
    player.ZerandiCount = 777;
    player.CookieModeFaCompletedLevels = {"f04-0", "f04-1"};
    player.Save();
    PlayerExtra extra = PlayerExtra::NewRecord();
    extra.UserToken = account.token;
    extra.ReferralCode = "old-code";
    extra.Save();
    Prefs::Set(keys::ClientCode, clientCode);
    Prefs::Set(keys::currentEpisode, 1);
  }

  std::string Screen() { return runtime.scenes().activeSceneName(); }
};

// The server credits a won match and the wheel's game word, as an online match would.
void WinMatch(GameServer& server, const Account& account, int cookies) {
  // The match is opened before it is finished, and both records carry the same key and account id.
  // The game word goes in as JSON text and comes back parsed in the initial data. The function
  // returns void because ASSERT_TRUE needs that.
  server::NewMatch match;
  match.key = "won-match";
  match.accountId = account.id;
  server.store().OpenMatch(match);
  server::MatchResult won;
  won.key = match.key;
  won.accountId = account.id;
  won.outcome = server::MatchOutcome::Win;
  won.cookiesWon = cookies;
  won.gameWord = R"({"Word":"کلمه","Progress":[0,2]})";
  ASSERT_TRUE(server.store().FinishMatch(won));
}

TEST_F(StartUpTest, AKnownAccountsAnswerIsStoredAndGivesTheServersStanding) {
  GameServer server(data, {{"IsEng", true}});
  const Account account = SignUp(server, "device-code");
  // The win has to be in the store before start-up asks, since the expected 250 cookies and the
  // game word come from it.
  WinMatch(server, account, 250);
  StoreDevice(account, "device-code");

  StartUp();
  ASSERT_EQ(Screen(), "MainMenuEnglish") << "the stored flag is cleared, but the menu follows the answer's edition";
  const GetInitialDataResult& answer = InitialDataWebServices::result;
  EXPECT_EQ(answer.Message, "Successful");
  EXPECT_FALSE(answer.isEng);
  EXPECT_EQ(answer.Cookies, 250);
  EXPECT_TRUE(answer.OnlineConfig.has_value());
  EXPECT_EQ(answer.GameWord.Word, "کلمه");
  EXPECT_EQ(answer.GameWord.Progress, (std::vector<int>{0, 2}));

  GameManager& game = *GameManager::instance;
  // The device held 777 before; the server's 250 replaces it, both in memory and in the saved
  // record.
  EXPECT_EQ(game.player.ZerandiCount, 250);
  EXPECT_EQ(game.playerExtra.ReferralCode, account.referralCode);
  EXPECT_EQ(Player::Load().ZerandiCount, 250) << "kept on the device";
  EXPECT_EQ(PlayerExtra::Load().ReferralCode, account.referralCode);
  EXPECT_EQ(game.player.CoinCount, 1234) << "the client's coins are its own";

  // The request also carries the device's progress to the server: the coins, the last entry of the
  // completed levels ("f04-1" out of "f04-0", "f04-1") and the current episode.
  const server::Account kept = server.store().AccountById(account.id).value();
  EXPECT_EQ(kept.lastCoins, 1234);
  EXPECT_EQ(kept.lastStages, "f04-1");
  EXPECT_EQ(kept.storyEpisode, 1);
}

TEST_F(StartUpTest, UserNotFoundLetsStartUpGoOnAndEmptiesTheCredentialsOnlyLater) {
  GameServer server(data);
  StoreDevice(Account{"User@gone", "secret1", "token-the-server-never-made"}, "device-code");

  StartUp();
  ASSERT_EQ(Screen(), "MainMenu");
  EXPECT_EQ(InitialDataWebServices::result.Message, "UserNotFound");
  GameManager& game = *GameManager::instance;
  // During start-up the answer leaves the stored account and its 777 alone; the second request
  // below, made from the menu, is the one that empties the credentials.
  EXPECT_EQ(game.player.UserName, "User@gone");
  EXPECT_EQ(game.playerExtra.UserToken, "token-the-server-never-made");
  EXPECT_EQ(game.player.ZerandiCount, 777);

  // The same answer in the main menu: the player has no account from now on.
  InitialDataWebServices::GetInitialData(false, {});
  Settle();
  EXPECT_EQ(game.player.UserName, "");
  EXPECT_EQ(game.player.Password, "");
  EXPECT_EQ(game.playerExtra.UserToken, "");
  // Loading the records again shows that the emptied credentials were saved and not just cleared
  // in memory.
  EXPECT_EQ(Player::Load().UserName, "");
  EXPECT_EQ(PlayerExtra::Load().UserToken, "");
}

// Nothing is stored on the device here, so the game begins with a new player's 500 coins. A
// missing token gets the same "UserNotFound" as an unknown one, and start-up goes on just the
// same.
TEST_F(StartUpTest, AFirstStartWithoutATokenOpensTheMenu) {
  GameServer server(data);
  StartUp();
  EXPECT_EQ(Screen(), "MainMenu");
  EXPECT_EQ(InitialDataWebServices::result.Message, "UserNotFound");
  EXPECT_EQ(GameManager::instance->player.CoinCount, 500);
}

TEST_F(StartUpTest, AnOldVersionStartsTheForcedUpdateAndStaysOnTheStartUpScreen) {
  GameServer server(data, {{"MinVersion", 9}});
  // Counting the calls, rather than noting that one happened, catches a popup that is asked for
  // twice.
  int popups = 0;
  GameManager::hooks.showForceUpdatePopup = [&] { ++popups; };
  StartUp();
  runtime.Advance(1);
  EXPECT_EQ(Screen(), "SplashScreen");
  EXPECT_EQ(InitialDataWebServices::result.Message, "ForceUpdate");
  EXPECT_EQ(popups, 1);
  ASSERT_NE(ForceUpdatePopup::instance, nullptr);
  EXPECT_TRUE(ForceUpdatePopup::instance->isShown()) << "the start-up screen says why it stopped";
  EXPECT_FALSE(runtime.scenes().Find("Canvas/Loading")->activeSelf());
  EXPECT_FALSE(GameManager::instance->isForceUpdate) << "shown once";
}

// No GameServer is made, so the reserved port has no listener and the request gets no answer. The
// result therefore stays as the constructor cleared it, and the device's 777 and token are kept.
TEST_F(StartUpTest, WithTheServerDownStartUpGoesOnOffline) {
  const Account account{"User@me", "secret1", "some-token"};
  StoreDevice(account, "device-code");
  StartUp();
  EXPECT_EQ(Screen(), "MainMenu");
  EXPECT_TRUE(InitialDataWebServices::result.Message.empty()) << "still the empty record";
  EXPECT_EQ(GameManager::instance->player.ZerandiCount, 777);
  EXPECT_EQ(GameManager::instance->playerExtra.UserToken, "some-token");
}

TEST_F(StartUpTest, ARefusalAtStartUpKeepsTheStandingAndGoesOn) {
  GameServer server(data);
  const Account account = SignUp(server, "device-code");
  StoreDevice(account, "device-code");
  // This has to follow StoreDevice, which writes episode 1 to the same key.
  Prefs::Set(keys::currentEpisode, -1);  // progress the server refuses as invalid

  StartUp();
  EXPECT_EQ(Screen(), "MainMenu");
  EXPECT_EQ(InitialDataWebServices::result.Message, "InvalidData");
  EXPECT_EQ(GameManager::instance->player.ZerandiCount, 777);
  EXPECT_EQ(GameManager::instance->playerExtra.ReferralCode, "old-code");
}

// The account was signed up under "first-device" but the device reports "second-device". The game
// drops its stored progress and credentials, takes a new client code and starts up again; the
// final "UserNotFound" belongs to that second request, sent without a token.
TEST_F(StartUpTest, AnotherInstallsClientCodeResetsTheGame) {
  GameServer server(data);
  const Account account = SignUp(server, "first-device");
  StoreDevice(account, "second-device");

  StartUp();  // the fresh start-up asks again, now without an account
  EXPECT_EQ(Screen(), "MainMenu");
  GameManager& game = *GameManager::instance;
  EXPECT_EQ(game.player.CoinCount, 500);
  EXPECT_TRUE(game.player.CookieModeFaCompletedLevels.empty());
  // After a reset the token is absent altogether, unlike the empty string that a "UserNotFound" in
  // the menu leaves behind.
  EXPECT_FALSE(game.playerExtra.UserToken.has_value());
  EXPECT_NE(Prefs::Get(keys::ClientCode), "second-device");
  EXPECT_EQ(InitialDataWebServices::result.Message, "UserNotFound");
}

// The answers go directly to HandleAnswer, with no server involved. The three bodies fail at
// different depths: text that is not JSON, JSON that is not an object, and an object whose
// "Cookies" has the wrong type. In each case the follow-up action must still run exactly once, or
// whatever waits for the answer would hang.
TEST_F(StartUpTest, AnUnreadableAnswerCountsAsNoAnswer) {
  // Starts the game first, since the last check reads the player through GameManager::instance.
  Game();
  const char* bodies[] = {"not json", "[1, 2]", R"({"HasError":false,"Message":"Successful","Cookies":"many"})"};
  for (const char* body : bodies) {
    InitialDataWebServices::result.Message = "Successful";
    int followUps = 0;
    InitialDataWebServices::afterInitialAction = [&] { ++followUps; };
    engine::ScopedLogCapture log;
    InitialDataWebServices::HandleAnswer(engine::HttpResponse{200, body});
    EXPECT_EQ(followUps, 1) << body;
    EXPECT_EQ(InitialDataWebServices::result.Message, "Successful") << "the last good answer stays: " << body;
    EXPECT_TRUE(log.Contains("Initial data: the server's answer could not be read")) << body;
  }
  EXPECT_EQ(GameManager::instance->player.ZerandiCount, 0);
}

}  // namespace
}  // namespace tarvix
