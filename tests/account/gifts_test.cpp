// Presents, the gifts popup, the spider, redeem codes and referral prizes, against the real
// server where the server decides.
#include "Helper_Scripts/TrustedClock.h"
#include "engine/platform/null_platform.h"
#include "rewards/DailyGift.h"
#include "rewards/PresentPopup.h"
#include "rewards/PrizeListPopup.h"
#include "rewards/SpiderScript.h"
#include "tests/account/account_fixture.h"
#include "tests/server/test_databases.h"

namespace tarvix::testing {
namespace {

// Plays the reward screens headlessly and checks what reaches the player's coins. The fixture
// writes its own settings and makes the trusted clock read `now`, so a test moves time by changing
// that member. Where the server decides, a GameServer runs beside the game and Settle lets its
// answers arrive before anything is checked. Most prizes take two steps: an action opens the claim
// popup, then ClaimPrize pays what the popup shows. Invitation rewards add a stored record between
// answer and claim, so those tests compare the saved JSON as well as the coins.
class GiftsTest : public AccountTest {
 protected:
  GiftsTest() {
    // The file has to be written before Reload, or the popups would work with settings that lack
    // these addresses.
    WriteContent("settings.json", R"({"telegramPage": "https://t.me/tarvix_game", "instagramPage": "https://instagram.example/t",
                                      "firstPartnerAppPage": "https://store.example/a", "secondPartnerAppPage": "https://store.example/b"})");
    engine::Settings::Reload();
    // The lambda captures this fixture and reads `now` at each call, so a later change to the
    // member takes effect without setting the source again.
    TrustedClock::source = [this] { return now; };
  }
  // The source is static and holds a pointer to this fixture; left in place it would be called
  // after the fixture is gone.
  ~GiftsTest() override { TrustedClock::source = {}; }

  // The popup singletons are dereferenced without a check, so a test opens the menu before it uses
  // Popups or Gifts.
  static PopupManager& Popups() { return *PopupManager::instance; }
  static PrizeListPopup& Gifts() { return *PrizeListPopup::instance; }
  static bool Claiming() { return Popups().claimPrizePopup->activeSelf(); }
  std::vector<std::string>& Opened() {
    // The cast holds only while the platform's opener is the recording one, which keeps addresses
    // in a list instead of opening them.
    return static_cast<engine::RecordingUrlOpener&>(*engine::CurrentPlatform().urls).opened;
  }

  // Starting value for each test. Member initialisers run before the constructor body, so the
  // clock source has a valid time from its first call.
  engine::DateTime now = *engine::DateTime::ParseSqlText("2026-12-25 10:00:00");
};

TEST_F(GiftsTest, APresentIsOfferedByItsShowCountAndItsGiftPaidOnce) {
  GameServer server(data);
  ClientPresent present;
  present.Title = "هدیه زمستان";
  present.Description = "برای همه بازیکنان";
  present.Gift = 30;
  // Two of the three answers below may offer the present; the third has to stay silent.
  present.ShowCount = 2;
  server.store().AddPresent(present);
  RegisterHere("Sara");
  Menu();
  PresentPopup& popup = *PresentPopup::instance;
  // Asks the server again and then gives the menu time to offer. The longest wait between two
  // offer checks is 3 s, so 3.5 s is sure to contain one.
  const auto answerAndWait = [&] {
    InitialDataWebServices::GetInitialData(false, {});
    Settle();
    runtime.Advance(3.5);  // the offer comes 2 s after the menu opened, then every 3 s
  };

  answerAndWait();
  ASSERT_TRUE(popup.content->activeSelf());
  EXPECT_EQ(popup.titleText->text, Shown("هدیه زمستان"));
  // Read before the launch, so the comparison below would also notice coins paid ahead of the
  // claim.
  const int coins = Game().player.CoinCount;
  // The present has no link, so the same button serves to take the gift: the popup closes and the
  // claim popup replaces it.
  popup.LaunchExternalUrl();
  EXPECT_FALSE(popup.content->activeSelf());
  ASSERT_TRUE(Claiming());
  Popups().ClaimPrize();
  EXPECT_EQ(Game().player.CoinCount, coins + 30);

  answerAndWait();
  ASSERT_TRUE(popup.content->activeSelf()) << "offered a second time";
  popup.LaunchExternalUrl();
  EXPECT_TRUE(popup.content->activeSelf()) << "no link and the gift taken: the popup stays";
  EXPECT_FALSE(Claiming());
  // Closed by hand, because the popup stayed open; otherwise the next check could not tell a new
  // offer from the old popup.
  popup.HideInformationPopup();

  answerAndWait();
  EXPECT_FALSE(popup.content->activeSelf()) << "its show count is spent";
  // The show count limits unasked offers, not the player's own request.
  Popups().NewsButton_Clicked();
  EXPECT_TRUE(popup.content->activeSelf()) << "the news button still shows it";
}

TEST_F(GiftsTest, APresentsLinkOpensOnlyWhenItIsAWebAddress) {
  Game().player.UserName = "Sara";
  Menu();
  PresentPopup& popup = *PresentPopup::instance;
  ClientPresent present;
  present.PresentId = 7;
  // A well-formed address whose scheme is not a web one: the opener must not be called at all.
  present.ExternalUrl = "file:///etc/passwd";
  popup.ShowInformationPopup(present);
  popup.LaunchExternalUrl();
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(popup.content->activeSelf()) << "nothing happened, so the popup stays";
  present.ExternalUrl = "https://tarvix.example/news";
  // The popup is shown again with the changed record, so the second launch works on the new
  // address.
  popup.ShowInformationPopup(present);
  popup.LaunchExternalUrl();
  // Comparing the whole list also proves that the refused address left no entry.
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://tarvix.example/news"});
  EXPECT_FALSE(popup.content->activeSelf());
}

TEST_F(GiftsTest, TheDailyRewardAndTheSpiderShareTwentyFourHours) {
  Game().player.UserName = "Sara";
  MainMenuScript& menu = Menu();
  EXPECT_TRUE(menu.shopGlow->activeSelf()) << "the first day's gift waits";
  Popups().ShowPrizeList();
  ASSERT_TRUE(Gifts().dailyRewardButton->interactable);
  // The claim opens the popup with 25 coins; the button's lock and the glow are checked after
  // ClaimPrize.
  Gifts().ClaimDailyReward();
  ASSERT_TRUE(Claiming());
  EXPECT_EQ(Popups().claimCoinText->text, Shown("25"));
  Popups().ClaimPrize();
  const engine::Node& counter = menu.coinCounter->node();
  // The swelling is sampled twice: 0.3 s after the claim the scale is above 1.2, and at 0.9 s it
  // must be exactly 1 again.
  runtime.Advance(0.3);
  EXPECT_GT(counter.localScale.x, 1.2f) << "the coin counter swells as the coins arrive";
  runtime.Advance(0.6);
  EXPECT_FLOAT_EQ(counter.localScale.x, 1) << "and is back 0.5 s later";
  EXPECT_FALSE(Gifts().dailyRewardButton->interactable);
  EXPECT_FALSE(menu.shopGlow->activeSelf());
  Gifts().Close();

  // The claim was at 10:00, so it is now 09:00 the next day, one hour short of the full wait.
  now.instant += std::chrono::hours(23);
  menu.ShopButtonClicked();
  EXPECT_FALSE(menu.spider->spider->activeSelf()) << "not before 24 hours";
  // Going home first makes the next shop click a new opening, which is when the spider is expected
  // to appear.
  menu.HomeButtonClicked();

  // 23 + 2 = 25 hours since the daily reward, so the shared wait is over.
  now.instant += std::chrono::hours(2);
  menu.ShopButtonClicked();
  ASSERT_TRUE(menu.spider->spider->activeSelf());
  // The spider needs about two seconds to come down; its height is compared once it has arrived.
  runtime.Advance(2.1);
  EXPECT_FLOAT_EQ(menu.spider->spider->localPosition.y, SpiderScript::kShownHeight);
  // Taken after the daily 25 coins were paid, so the difference is the spider's gift alone.
  const int coins = Game().player.CoinCount;
  menu.spider->ClaimPrize();
  EXPECT_EQ(Game().player.CoinCount, coins + SpiderScript::kGiftCoins) << "the spider pays at once";
  // Player::Load reads the stored player, which shows the coins were saved by the claim itself and
  // not by some later save.
  EXPECT_EQ(Player::Load().CoinCount, coins + SpiderScript::kGiftCoins);
  const auto& scheduled = static_cast<engine::RecordingNotifier&>(*engine::CurrentPlatform().notifications).scheduled;
  ASSERT_EQ(scheduled.size(), 1u);
  // The reminder is due when the next gift is: 24 * 3600 = 86400 seconds from the claim.
  EXPECT_DOUBLE_EQ(scheduled[0].delaySeconds, 24 * 3600);
  EXPECT_FALSE(DailyGift::IsSpideyTime());
  runtime.Advance(2.1);
  EXPECT_FALSE(menu.spider->spider->activeSelf());
  // Over 25 hours have passed since the daily reward itself, so a closed button can only come from
  // the spider's claim restarting the wait.
  Popups().ShowPrizeList();
  EXPECT_FALSE(Gifts().dailyRewardButton->interactable) << "the spider's claim postpones the daily reward too";
}

TEST_F(GiftsTest, ARedeemCodeIsAcceptedOnceAndRefusedTheSecondTime) {
  GameServer server(data);
  server.store().PutRedeemCode("WINTER26", 120, 0, 0);
  RegisterHere("Sara");
  Menu();
  Popups().ShowPrizeList();
  const int coins = Game().player.CoinCount;
  Gifts().redeemField->SetText("WINTER26");
  Gifts().RedeemCode();
  // The code is judged by the server, so nothing can be claimed until its answer has been handled.
  Settle();
  ASSERT_TRUE(Claiming());
  EXPECT_EQ(Popups().claimCoinText->text, Shown("120"));
  Popups().ClaimPrize();
  EXPECT_EQ(Game().player.CoinCount, coins + 120);
  EXPECT_EQ(Gifts().redeemField->text, "");

  // The same text is typed again because the accepted code emptied the field.
  Gifts().redeemField->SetText("WINTER26");
  Gifts().RedeemCode();
  Settle();
  EXPECT_FALSE(Claiming());
  EXPECT_EQ(Gifts().redeemField->text, "");
  // The refusal is written into the placeholder, which the player sees because the field was
  // emptied.
  EXPECT_EQ(Gifts().redeemField->placeholder, Shown("کد جایزه نامعتبر است"));
  EXPECT_EQ(Game().player.CoinCount, coins + 120);
}

TEST_F(GiftsTest, OneTimePrizesPayOnceAndNotAtAllForARecoveredAccount) {
  Game().player.UserName = "Sara";
  Menu();
  Popups().ShowPrizeList();
  Gifts().ClaimOneTimePrize(OneTimePrizeId::Telegram);
  ASSERT_TRUE(Claiming());
  EXPECT_EQ(Popups().claimCoinText->text, Shown("50"));
  Popups().ClaimPrize();
  // The second claim still opens the page but pays nothing, which is why the address is expected
  // twice below.
  Gifts().ClaimOneTimePrize(OneTimePrizeId::Telegram);
  EXPECT_FALSE(Claiming());
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://t.me/tarvix_game", "https://t.me/tarvix_game"}));
  // The claimed prize loses its badge while the next one, not yet claimed, keeps its own.
  EXPECT_FALSE(Gifts().badges[0]->activeSelf());
  EXPECT_TRUE(Gifts().badges[1]->activeSelf());
  EXPECT_FALSE(Gifts().secondPartnerButton->activeSelf()) << "shown only when the server's answer says so";

  Prefs::Set(keys::AccountRecovered, true);
  // The popup is closed and shown again so that its badges are worked out anew with the flag set.
  Gifts().Close();
  Popups().ShowPrizeList();
  for (engine::Node* badge : Gifts().badges) EXPECT_FALSE(badge->activeSelf());
  // Instagram was not claimed before, so the refusal comes from the recovered account and not from
  // an earlier payment.
  Gifts().ClaimOneTimePrize(OneTimePrizeId::Instagram);
  EXPECT_FALSE(Claiming());
  EXPECT_EQ(Opened().back(), "https://instagram.example/t") << "the address still opens";
}

TEST_F(GiftsTest, FriendsWhoJoinedArePaidAsOneSum) {
  // Three friends at 50 coins make 150, and the text counts the friends instead of naming them.
  const ReferralPrize prize = ReferralPrizeOf({{"a", 50}, {"b", 50}, {"c", 50}});
  EXPECT_EQ(prize.coins, 150);
  EXPECT_EQ(prize.text, "150 سکه جایزه شما به خاطر \r\n دعوت از 3 دوست");
}

// Invitation rewards against the real server, which hands each over in one initial-data answer only.
// On each store: SQLite, and PostgreSQL when TARVIX_TEST_PG names one.
class InvitationRewardsTest : public GiftsTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The fixture's members, the server among them, are already built when this decides whether to
  // skip, so `database` has its final value.
  void SetUp() override { TARVIX_SKIP_WITHOUT(database); }

  // A friend on another device signs up, enters this player's invitation code and plays.
  void FriendJoins(const std::string& friendName) {
    // Needs this player to be registered already: the invitation code is read from the game's own
    // record, and an empty one would fail the assertion below.
    const RegisterResult account = OtherDevicesAccount(friendName);
    UpdateUserInput input;
    input.UserToken = account.UserToken;
    input.Version = 1.0;
    input.UserName = friendName;
    input.Password = "secret1";
    input.ReferralCode = Game().playerExtra.ReferralCode.value_or("");
    input.DeviceId = "device-of-" + friendName;
    ASSERT_TRUE(Post(WebServiceName::UpdateUser, engine::Json(input)).at("IsReferralCodeValid").get<bool>());
    // The reward is earned once the friend has played.
    GetInitialDataInput progress;
    progress.UserToken = account.UserToken;
    progress.Version = 1.0;
    progress.ClientCode = "other-device";
    // A finished stage is what counts as having played. It is sent in a second request, since
    // signing up with the code does not earn the reward by itself.
    progress.LastStages = "f01-0";
    Post(WebServiceName::GetInitialData, engine::Json(progress));
  }
  void AskInitialData() {
    InitialDataWebServices::GetInitialData(false, {});
    Settle();
  }
  // Stored rewards are offered when the menu opens, so a test that expects a new offer has to load
  // the scene again.
  void OpenMenuAgain() {
    runtime.scenes().LoadScene("MainMenu");
    runtime.AdvanceFrames(2);
  }
  // Counts rewards that arrived and wait for the player's claim, read from the saved record so
  // that unsaved changes do not count.
  static std::size_t StoredUnclaimed() { return StoredJson("playerExtra").at("UnclaimedReferralCoins").size(); }
  // Counts rewards this device has received but does not yet know the server has heard about. A
  // reward can be claimed and still stand here.
  static std::size_t StoredUnacknowledged() { return StoredJson("playerExtra").at("ReceivedReferrals").size(); }

  // This device's initial-data request through the game's request layer, its answer kept from
  // the game: as if lost on the way back.
  std::optional<engine::HttpResponse> InterceptedAnswer() {
    std::optional<engine::HttpResponse> answer;
    RequestManager::SendRequest(InitialDataWebServices::MakeInput(Game()), *RequestManager::GetWebService(WebServiceName::GetInitialData),
                                [&](const WebRequest&, const std::optional<engine::HttpResponse>& response) { answer = response; });
    // The callback writes to a local by reference, so the answer must have come before this
    // function returns.
    Settle();
    EXPECT_TRUE(answer && answer->IsSuccess());
    return answer;
  }
  // Opens the menu, expects the claim popup with `coins` and claims them.
  void ClaimOnTheMenu(int coins, bool firstOpening = true) {
    // The cast gives both branches the type void, which the conditional operator needs here.
    firstOpening ? (void)Menu() : OpenMenuAgain();
    ASSERT_TRUE(Claiming());
    EXPECT_EQ(Popups().claimCoinText->text, Shown(std::to_string(coins)));
    Popups().ClaimPrize();
  }
  void ExpectNothingMoreToClaim() {
    // The request comes before the menu, so a reward sent once more would be stored in time to be
    // offered.
    AskInitialData();
    OpenMenuAgain();
    EXPECT_FALSE(Claiming());
  }

  // Must stay declared before `server`: members are initialised in order of declaration, and the
  // server takes this value.
  std::string database = DatabaseFor(GetParam(), data);
  GameServer server{data, engine::Json::object(), TARVIX_CONTENT_DIR "/Levels/online-levels-fa.json", database};
};

TEST_P(InvitationRewardsTest, RewardsFromAnswersInARowAreAllPaidOnceWhenTheMenuOpens) {
  RegisterHere("Sara");
  FriendJoins("Nima");
  AskInitialData();
  FriendJoins("Omid");
  AskInitialData();
  // `result` is replaced by each answer, so it now holds Omid's reward alone; Nima's survives only
  // in the stored record.
  ASSERT_EQ(InitialDataWebServices::result.ReferralCoins.size(), 1u) << "the last answer holds only the newest reward";

  const int coins = Game().player.CoinCount;
  Menu();
  ASSERT_TRUE(Claiming());
  // Both friends' 100 coins appear as one sum although they came in separate answers.
  EXPECT_EQ(Popups().claimCoinText->text, Shown("200"));
  EXPECT_EQ(Popups().claimText->text, Shown(ReferralPrizeOf({{"Nima", 100}, {"Omid", 100}}).text));
  Popups().ClaimPrize();
  EXPECT_EQ(Game().player.CoinCount, coins + 200);
  EXPECT_EQ(StoredUnclaimed(), 0u);

  AskInitialData();
  OpenMenuAgain();
  EXPECT_FALSE(Claiming()) << "claimed rewards are not paid again";
  EXPECT_EQ(Game().player.CoinCount, coins + 200);
}

TEST_P(InvitationRewardsTest, UnclaimedRewardsOutliveARestartAndAPopupShownOverThem) {
  RegisterHere("Sara");
  FriendJoins("Nima");
  AskInitialData();
  EXPECT_EQ(StoredUnclaimed(), 1u);

  // The game quits before the menu opens: the next start reads the stored record only.
  ResetProcessState();
  // The record in memory is emptied so that InitializeGame has to bring the reward back from
  // storage.
  Game().playerExtra = {};
  Game().InitializeGame();
  const int coins = Game().player.CoinCount;
  Menu();
  ASSERT_TRUE(Claiming());
  EXPECT_EQ(Popups().claimCoinText->text, Shown("100"));

  // Another gift takes the claim popup: its claim pays that gift, the reward keeps waiting.
  Popups().ShowClaimPrize(30, "هدیه");
  Popups().ClaimPrize();
  EXPECT_EQ(Game().player.CoinCount, coins + 30);
  EXPECT_EQ(StoredUnclaimed(), 1u);

  OpenMenuAgain();
  ASSERT_TRUE(Claiming());
  EXPECT_EQ(Popups().claimCoinText->text, Shown("100"));
  Popups().ClaimPrize();
  // 30 from the gift and 100 from the reward: the replaced popup neither lost the reward nor paid
  // it twice.
  EXPECT_EQ(Game().player.CoinCount, coins + 130);
  EXPECT_EQ(StoredUnclaimed(), 0u);
}

TEST_P(InvitationRewardsTest, ARewardWhoseAnswerIsLostComesAgainAndIsPaidOnce) {
  RegisterHere("Sara");
  FriendJoins("Nima");
  // The server has answered, but the game never handled it, so nothing is stored on the device.
  InterceptedAnswer();
  EXPECT_EQ(StoredUnclaimed(), 0u);

  AskInitialData();
  ASSERT_EQ(StoredUnclaimed(), 1u) << "the server sends it again until it is acknowledged";
  const int coins = Game().player.CoinCount;
  ClaimOnTheMenu(100);
  EXPECT_EQ(Game().player.CoinCount, coins + 100);

  // The acknowledgement reaches the server, its answer does not: the next request repeats it.
  EXPECT_EQ(StoredUnacknowledged(), 1u);
  // The stored list is cleared by a handled answer, not by sending, so it still holds one entry
  // afterwards.
  InterceptedAnswer();
  EXPECT_EQ(StoredUnacknowledged(), 1u);
  AskInitialData();
  EXPECT_EQ(StoredUnacknowledged(), 0u);
  ExpectNothingMoreToClaim();
  EXPECT_EQ(Game().player.CoinCount, coins + 100);
}

TEST_P(InvitationRewardsTest, AnAnswerHandledTwiceStoresItsRewardsOnce) {
  RegisterHere("Sara");
  FriendJoins("Nima");
  FriendJoins("Omid");
  const auto answer = InterceptedAnswer();
  InitialDataWebServices::HandleAnswer(answer);
  // The second pass finds both rewards already stored and must not add them again: two entries,
  // not four.
  InitialDataWebServices::HandleAnswer(answer);
  EXPECT_EQ(StoredUnclaimed(), 2u);
  const int coins = Game().player.CoinCount;
  ClaimOnTheMenu(200);

  // Once more after the claim, before the server has heard of it.
  InitialDataWebServices::HandleAnswer(answer);
  // The claim emptied the unclaimed list, so recognising the repeat cannot rest on that list
  // alone.
  EXPECT_EQ(StoredUnclaimed(), 0u);
  ExpectNothingMoreToClaim();
  EXPECT_EQ(Game().player.CoinCount, coins + 200);
}

TEST_P(InvitationRewardsTest, AClientThatDoesNotAcknowledgeHasEachRewardOnce) {
  RegisterHere("Sara");
  FriendJoins("Nima");
  // The request of an older client, without the acknowledgement member.
  engine::Json older = InitialDataWebServices::MakeInput(Game());
  // A missing member is not the same as an empty list: without it the server counts the reward as
  // delivered once it has answered.
  older.erase("ReceivedReferrals");
  // Post does not go through the game's request layer, so the token and version are filled in by
  // hand.
  older["UserToken"] = *Game().playerExtra.UserToken;
  older["Version"] = 1.0;
  const auto rewards = Post(WebServiceName::GetInitialData, older).at("ReferralCoins");
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].at("UserName"), "Nima");

  AskInitialData();
  EXPECT_EQ(StoredUnclaimed(), 0u) << "answered once means delivered";
}

// The value serves both as the argument for DatabaseFor and as the test's name suffix, so it must
// keep to characters GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(Stores, InvitationRewardsTest, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<std::string>& store) { return store.param; });

}  // namespace
}  // namespace tarvix::testing
