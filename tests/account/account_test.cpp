// Sign-up, rename, login and invitation codes through the game's real request layer against the
// real server on loopback.
#include "Menu_Scripts/BackKeyConfirm.h"
#include "Scenes/SceneRegistry.h"
#include "rewards/ReferralPopup.h"
#include "tests/account/account_fixture.h"

namespace tarvix::testing {
namespace {

// Drives the account popups as a player would, filling fields and pressing buttons, then compares
// the labels, the GameManager in memory, what is stored on the device and the server's own store.
// Where a GameServer is used, it is running before the hub opens, and Settle comes before any
// check that depends on an answer. Persian expectations pass through Shown before they are
// compared with a label. The parameterized cases at the end swap in a server that is down, slow or
// answers nonsense, and check that the player's own data survives.
constexpr std::string_view kSignedUp = "ثبت نام با موفقیت انجام شد";
constexpr std::string_view kNameTaken = "این نام کاربری قبلا ثبت شده است";
constexpr std::string_view kWrongCredentials = "نام کاربری یا رمز عبور وارد شده صحیح نمیباشد";
constexpr std::string_view kBadReferral = "کد دعوت معتبر نیست!";

TEST_F(AccountTest, AGuestSignsUpWithAChosenNameAndCanRenameAgain) {
  GameServer server(data);
  MainMenuScript& menu = Menu();
  ASSERT_TRUE(Signup().isShown()) << "a guest meets the sign-up screen at start";
  EXPECT_TRUE(RegisterWebServices::isNormal);

  Type(Signup(), "Sara_1", "secret12");
  Signup().SignUp_Clicked();
  EXPECT_TRUE(Signup().loadingPanel->activeSelf());
  Settle();
  GameManager& game = Game();
  EXPECT_EQ(game.player.UserName, "Sara_1");
  EXPECT_EQ(game.player.Password, "secret12");
  ASSERT_FALSE(game.playerExtra.UserToken.value_or("").empty());
  EXPECT_EQ(PlayerExtra::Load().UserToken, game.playerExtra.UserToken) << "kept on the device";
  EXPECT_EQ(Player::Load().UserName, "Sara_1");
  EXPECT_FALSE(Signup().isShown());
  EXPECT_FALSE(Signup().loadingPanel->activeSelf());
  EXPECT_EQ(Toast(), Shown(kSignedUp));
  EXPECT_EQ(InitialDataWebServices::result.Message, "Successful") << "opened at start: the initial data follows";
  const server::Account made = server.store().AccountByName("Sara_1").value();
  EXPECT_EQ(game.playerExtra.ReferralCode, made.referralCode);

  // With a token already stored the rename goes straight to the same account.
  const std::string token = *game.playerExtra.UserToken;
  menu.ShowSignup();
  Type(Signup(), "Sara_2", "secret12");
  Signup().SignUp_Clicked();
  Settle();
  EXPECT_EQ(game.player.UserName, "Sara_2");
  EXPECT_EQ(game.playerExtra.UserToken, token);
  // The same id under the new name and nothing under the old one: together they tell a rename from
  // a second sign-up, which would leave Sara_1 in place and give Sara_2 an id of its own.
  EXPECT_EQ(server.store().AccountByName("Sara_2").value().id, made.id);
  EXPECT_FALSE(server.store().AccountByName("Sara_1").has_value());
}

// A sign-up from a device without a token has two stages: a guest account is made first, then
// renamed. The refusal hits the second stage, so the player ends with a guest name and a token
// while the field still holds the name they typed.
TEST_F(AccountTest, ARefusedRenameShowsWhyAndKeepsTheGuestAccount) {
  GameServer server(data);
  OtherDevicesAccount("Taken");
  Menu();
  Type(Signup(), "Taken", "secret12");
  Signup().SignUp_Clicked();
  Settle();
  EXPECT_EQ(Warning(Signup()), Shown(kNameTaken));
  EXPECT_FALSE(Signup().loadingPanel->activeSelf());
  EXPECT_TRUE(Signup().isShown());
  GameManager& game = Game();
  EXPECT_TRUE(game.player.UserName.value_or("").starts_with("User@")) << "the guest account made on the way stays";
  EXPECT_FALSE(game.playerExtra.UserToken.value_or("").empty());
  EXPECT_EQ(Signup().usernameText->text, "Taken");

  // A wrong invitation code empties only its own field.
  Type(Signup(), "Fresh", "secret12");
  // By now the device has a token from the first attempt, so this one starts from the stored guest
  // account. The name Fresh is free, which leaves the code as the sole reason for a refusal, and
  // the store must show that the rename was not done either.
  Signup().referralText->SetText("NOPE1234");
  Signup().SignUp_Clicked();
  Settle();
  EXPECT_EQ(Warning(Signup()), Shown(kBadReferral));
  EXPECT_EQ(Signup().referralText->text, "");
  EXPECT_EQ(Signup().usernameText->text, "Fresh");
  EXPECT_FALSE(server.store().AccountByName("Fresh").has_value());
}

TEST_F(AccountTest, LoggingInOnAnotherDeviceBringsCoinsLevelsAndStoryBack) {
  GameServer server(data);
  const RegisterResult account = OtherDevicesAccount("Hero", "secret12");
  // Plays the part of the other device: progress is posted with that account's token, so the
  // server has coins and levels to hand back. LastStages names the last level per mode: f04-2
  // becomes f04-0, f04-1 and f04-2 after the login, and f02-1 becomes two Bonza levels.
  GetInitialDataInput progress;
  progress.UserToken = account.UserToken;
  progress.Version = 1.0;
  progress.LastCoins = 4321;
  progress.LastStages = "f04-2;f02-1";
  progress.ClientCode = "other-device";
  progress.StoryEpisodeNumber = 2;
  ASSERT_EQ(Post(WebServiceName::GetInitialData, engine::Json(progress)).value("Message", ""), "Successful");

  MainMenuScript& menu = Menu();
  Signup().SwitchToLogin();
  ASSERT_TRUE(Login().isShown());
  Type(Login(), "Hero", "wrong-password");
  Login().Login_Clicked();
  Settle();
  EXPECT_EQ(Warning(Login()), Shown(kWrongCredentials));
  EXPECT_EQ(Game().player.CoinCount, 500) << "nothing taken from a refusal";

  Type(Login(), "Hero", "secret12");
  Login().Login_Clicked();
  Settle();
  GameManager& game = Game();
  EXPECT_FALSE(Login().isShown());
  EXPECT_EQ(Toast(), Shown("ورود با موفقیت انجام شد"));
  EXPECT_EQ(game.player.UserName, "Hero");
  EXPECT_EQ(game.player.CoinCount, 4321);
  EXPECT_EQ(menu.coinCounter->text, "4321");
  EXPECT_EQ(game.player.CookieModeFaCompletedLevels, (std::vector<std::string>{"f04-0", "f04-1", "f04-2"}));
  EXPECT_EQ(game.player.BonzaModeFaCompletedLevels.size(), 2u);
  EXPECT_EQ(Player::Load().CoinCount, 4321) << "kept on the device";
  EXPECT_EQ(Prefs::Get(keys::currentEpisode), 2);
  EXPECT_EQ(Prefs::Get(keys::tutorialstate), "FinishedMenu");
  EXPECT_EQ(Prefs::Get(keys::CupPrizeClaimedCount), 9);
  EXPECT_TRUE(Prefs::Get(keys::AccountRecovered));
  EXPECT_FALSE(Prefs::Get(keys::OnlineTutorialAvailable));
  EXPECT_EQ(Prefs::Get(keys::OnlinePlayCount), 1) << "the next match is not the free practice one";
  EXPECT_EQ(game.playerExtra.ReferralCode, account.ReferralCode);
  EXPECT_NE(game.playerExtra.UserToken, account.UserToken) << "a login issues a new token";
  EXPECT_EQ(InitialDataWebServices::result.Message, "Successful") << "this device's client code is the account's now";
}

TEST_F(AccountTest, AnInvitationCodeIsPaidOnceAndASecondOneOnTheDeviceStillRegisters) {
  GameServer server(data);
  const RegisterResult inviter = OtherDevicesAccount("Inviter");
  // A second, unused code: when it pays nothing further down, the reason must be the earlier
  // invitation and not a spent code.
  const RegisterResult secondInviter = OtherDevicesAccount("Inviter2");
  Game().player.CookieModeFaCompletedLevels = {"f04-0"};  // the friend has played, so the inviter earns
  Game().player.Save();
  Menu();
  Type(Signup(), "Newbie", "secret12");
  Signup().referralText->SetText(inviter.ReferralCode);
  Signup().SignUp_Clicked();
  Settle();
  PopupManager& popups = *PopupManager::instance;
  ASSERT_TRUE(popups.claimPrizePopup->activeSelf());
  EXPECT_EQ(popups.claimCoinText->text, Shown("100"));
  EXPECT_EQ(Game().player.CoinCount, 500) << "coins come with the claim";
  popups.ClaimPrize();
  EXPECT_EQ(Game().player.CoinCount, 600);

  // The same device again: registered, no gift, and a note why.
  RegisterWebServices::VerifyReferralCode(secondInviter.ReferralCode);
  Settle();
  EXPECT_FALSE(popups.claimPrizePopup->activeSelf());
  // Blanking the name and token makes the device a guest again, so the next sign-up creates a new
  // account on the same device. That separates the two limits: the account is fresh, and only the
  // device has a used invitation behind it.
  Game().player.UserName = "";
  Game().playerExtra.UserToken = "";
  Game().player.Save();
  Signup().Show();
  Type(Signup(), "Another", "secret12");
  Signup().referralText->SetText(secondInviter.ReferralCode);
  Signup().SignUp_Clicked();
  Settle();
  EXPECT_EQ(Game().player.UserName, "Another");
  EXPECT_EQ(Toast(), Shown(kSignedUp));
  EXPECT_FALSE(popups.claimPrizePopup->activeSelf());
  ASSERT_TRUE(SorryPopup::instance->content->activeSelf());
  EXPECT_NE(SorryPopup::instance->message->text.find(Shown("دریافت نمی کنید")), std::string::npos);
  EXPECT_EQ(Game().player.CoinCount, 600);

  // The inviter hears of the friend once.
  GetInitialDataInput ask;
  ask.UserToken = inviter.UserToken;
  ask.Version = 1.0;
  ask.ClientCode = "other-device";
  // Two identical requests in a row: the first hands over the one friend's entry and the second
  // finds the list empty, so asking is what uses it up. Another adds nothing here, as it signed up
  // with the second inviter's code.
  EXPECT_EQ(Post(WebServiceName::GetInitialData, engine::Json(ask))["ReferralCoins"].size(), 1u);
  EXPECT_EQ(Post(WebServiceName::GetInitialData, engine::Json(ask))["ReferralCoins"].size(), 0u);
}

TEST_F(AccountTest, AFriendsCodeEnteredLaterIsPaidOnceAndABadOneSaysNothing) {
  GameServer server(data);
  const RegisterResult inviter = OtherDevicesAccount("Inviter");
  const RegisterResult secondInviter = OtherDevicesAccount("Inviter2");
  RegisterHere("Sara");
  Menu();
  PopupManager& popups = *PopupManager::instance;
  ReferralEntryPopup& entry = *ReferralEntryPopup::instance;
  const auto enter = [&](const std::string& code) {
    entry.codeField->SetText(code);
    entry.VerifyReferralCode();
    EXPECT_FALSE(entry.content->activeSelf());
    Settle();
  };

  MainMenuScript::ShowReferralEntryPopup = true;  // as a link into the game would ask
  runtime.AdvanceFrames(1);
  ASSERT_TRUE(entry.content->activeSelf());
  EXPECT_FALSE(MainMenuScript::ShowReferralEntryPopup);
  // The bad code runs first: it opens no claim and must not use up the account's one invitation,
  // as the real code right after it still pays 100.
  enter("NOSUCHCODE");
  EXPECT_FALSE(popups.claimPrizePopup->activeSelf());
  enter(inviter.ReferralCode);
  ASSERT_TRUE(popups.claimPrizePopup->activeSelf());
  EXPECT_EQ(popups.claimCoinText->text, Shown("100"));
  popups.ClaimPrize();
  enter(secondInviter.ReferralCode);
  EXPECT_FALSE(popups.claimPrizePopup->activeSelf()) << "one invitation per account";
  EXPECT_EQ(Game().player.CoinCount, 600);
  EXPECT_EQ(Game().player.UserName, "Sara") << "the account keeps its name";
}

TEST_F(AccountTest, AnAccountOnTheEnglishEditionGetsTheEnglishHubWithoutTheSignUpScreen) {
  GameServer server(data, {{"IsEng", true}});
  RegisterHere("Sara");
  // Set after RegisterHere, so the token still belongs to a registered account while the local
  // name looks like a guest's. The sign-up screen then stays hidden because of the edition and not
  // because of the name.
  Game().player.UserName = "User@guest-of-this-device";  // a guest: the Persian hub would ask to sign up
  Game().player.Save();
  RegisterGameScenes(runtime.scenes());
  InitialDataWebServices::RegisterWithGameManager();
  runtime.scenes().LoadScene("SplashScreen");
  Settle();
  ASSERT_EQ(runtime.scenes().activeSceneName(), "MainMenuEnglish");
  EXPECT_FALSE(InitialDataWebServices::result.isEng) << "the stored flag is still cleared";
  ASSERT_NE(MainMenuScript::instance, nullptr);
  EXPECT_FALSE(Signup().isShown());
  const engine::Node* play = runtime.scenes().Find("Canvas/MainPanel/Pages/HomePage/Play/Caption");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->GetComponent<engine::Text>()->text, "Play");
  EXPECT_FALSE(play->GetComponent<engine::Text>()->rightToLeft);
  Game().player.CoinCount = 900;
  Game().SetUiElements();
  EXPECT_EQ(MainMenuScript::instance->coinCounter->text, "900") << "the counters follow on this scene too";
  // result.isEng is already false at this point, so the return to the English hub can't rest on
  // that flag; the edition has to be remembered elsewhere.
  LoadEditionMainMenu();  // what a level's way back calls
  Settle();
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenuEnglish");
}

// The online area itself is another screen; here only that it is reached.
void RegisterOnlineScreen(engine::SceneManager& scenes) {
  scenes.Register("OnlineGameplay", [](engine::Node& root) { root.AddChild("Online"); });
}

TEST_F(AccountTest, TheWayOnlineFetchesTheInitialDataFirstAndItsPresentsWait) {
  GameServer server(data);
  ClientPresent present;
  present.Title = "هدیه";
  present.ShowCount = 3;
  // The present is in the store before the account asks, so the answer has something to offer.
  // Without it, isShowPresentPopup would be false for want of a present and the last check would
  // prove nothing.
  server.store().AddPresent(present);
  RegisterHere("Sara");
  RegisterOnlineScreen(runtime.scenes());
  MainMenuScript& menu = Menu();
  menu.LoadOnlineMode();
  EXPECT_TRUE(menu.loadingPanel->activeSelf());
  Settle();
  EXPECT_EQ(runtime.scenes().activeSceneName(), "OnlineGameplay") << "the answer enters the online area again";
  EXPECT_EQ(InitialDataWebServices::result.Message, "Successful");
  EXPECT_TRUE(InitialDataWebServices::result.OnlineConfig.has_value());
  EXPECT_FALSE(PopupManager::isShowPresentPopup) << "no present is offered on the way online";
}

TEST_F(AccountTest, OnTheWayOnlineARefusalSaysTheServerIsUpdatingAndNoAnswerOnlyHidesTheLoading) {
  RegisterOnlineScreen(runtime.scenes());
  {
    // Once this server is destroyed at the closing brace, nothing answers the second half, which
    // runs on the same hub.
    GameServer server(data);
    RegisterHere("Sara");
    // Overwrites the good token from RegisterHere: the server can be reached and does answer, but
    // with a refusal, which is the case that earns a message.
    Game().playerExtra.UserToken = "a-token-the-server-never-gave";
    MainMenuScript& menu = Menu();
    menu.LoadOnlineMode();
    Settle();
    EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
    EXPECT_FALSE(menu.loadingPanel->activeSelf());
    ASSERT_TRUE(SorryPopup::instance->content->activeSelf());
    EXPECT_NE(SorryPopup::instance->message->text.find(Shown("سرور بازی در حال بروزرسانی")), std::string::npos);
    EXPECT_EQ(Game().player.UserName, "Sara") << "a refusal on the way online keeps the account";
    SorryPopup::instance->ClosePopup();
  }
  // Emptied so that the Message check at the end speaks of the second attempt, and so that no
  // earlier answer counts as already fetched.
  InitialDataWebServices::result = {};
  MainMenuScript& menu = *MainMenuScript::instance;
  menu.LoadOnlineMode();  // nothing listens now
  Settle();
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
  EXPECT_FALSE(menu.loadingPanel->activeSelf());
  EXPECT_FALSE(SorryPopup::instance->content->activeSelf());
  EXPECT_TRUE(InitialDataWebServices::result.Message.empty()) << "the player may press again";
}

// Whatever goes wrong on the way, the player keeps what they had and hears why.
struct BadServer {
  const char* name;
  const char* body;  // nullptr: nothing listens
  int delayMs;
};

class BadAnswerTest : public AccountTest, public ::testing::WithParamInterface<BadServer> {};

TEST_P(BadAnswerTest, LosesNothingAndSaysTheConnectionFailed) {
  const BadServer bad = GetParam();
  // Has to stay below the slow server's 1500 ms, so that case ends in a timeout at 500 ms, before
  // its answer comes.
  RequestManager::timeoutSeconds() = 0.5;
  // Declared out here so the server outlives the if and answers both the sign-up and the login. It
  // stays null for Down, where nothing must listen.
  std::unique_ptr<BrokenServer> server;
  if (bad.body) server = std::make_unique<BrokenServer>(bad.body, std::chrono::milliseconds(bad.delayMs));
  Game().player.CoinCount = 777;
  Game().player.CookieModeFaCompletedLevels = {"f04-0"};
  Game().player.Save();
  const std::string connectionFailed = Shown("ارتباط با سرور با مشکل مواجه شده است، لطفا دوباره تلاش نمایید");
  Menu();

  Type(Signup(), "Sara", "secret12");
  Signup().SignUp_Clicked();
  Settle();
  EXPECT_EQ(Warning(Signup()), connectionFailed);
  EXPECT_FALSE(Signup().loadingPanel->activeSelf()) << "never stuck behind the loading panel";
  EXPECT_EQ(Game().player.UserName, "") << "the guest name of a failed sign-up is not kept";
  EXPECT_EQ(Game().playerExtra.UserToken.value_or(""), "");

  Signup().SwitchToLogin();
  Type(Login(), "Sara", "secret12");
  Login().Login_Clicked();
  Settle();
  EXPECT_EQ(Warning(Login()), connectionFailed);
  EXPECT_FALSE(Login().loadingPanel->activeSelf());
  const Player kept = Player::Load();
  EXPECT_EQ(kept.CoinCount, 777);
  EXPECT_EQ(kept.CookieModeFaCompletedLevels, (std::vector<std::string>{"f04-0"}));
  EXPECT_FALSE(Prefs::Get(keys::AccountRecovered));
}

// Each row fails at a different step: no connection, a body that isn't JSON, JSON with a number
// for the token and a word for the coins, and an answer without an error that comes after the
// timeout. The player must see the same message for all four. The names become test name suffixes,
// so they need to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Servers, BadAnswerTest,
                         ::testing::Values(BadServer{"Down", nullptr, 0}, BadServer{"Garbage", "<html>oops", 0},
                                           BadServer{"WrongShape", R"({"UserToken": 5, "LastCoin": "many"})", 0},
                                           BadServer{"Slow", R"({"HasError": false, "UserToken": "t"})", 1500}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarvix::testing
