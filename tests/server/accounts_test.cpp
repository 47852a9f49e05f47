// Sign-up, login, renames and invitation codes, spoken through the game's request layer.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/src/game_settings.h"
#include "tests/server/game_fixture.h"

namespace tarvix::testing {
namespace {

class AccountTest : public BothStoresTest {};

TEST_P(AccountTest, SignUpGivesATokenAndAUniqueReferralCode) {
  const auto first = SignUpGuest();
  const auto second = SignUpGuest();
  EXPECT_FALSE(first.HasError);
  EXPECT_GE(first.UserToken.size(), 32u);  // at least 128 random bits in hex
  EXPECT_NE(first.UserToken, second.UserToken);
  EXPECT_NE(first.ReferralCode, second.ReferralCode);
  // Only a digest is kept: the token itself is nowhere in the store.
  const auto account = server.store().AccountByName(server.store().ListAccounts(1, 0).at(0).userName);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->passwordHash.rfind("$argon2id$", 0), 0u);
}

TEST_P(AccountTest, SignUpRefusesTakenAndMalformedNames) {
  const std::string name = "User@" + engine::NewGuid();
  RegisterInput input{name, "secret1", 1.0, "c"};
  EXPECT_EQ(Call<RegisterResult>(WebServiceName::SignUp, input).Message, "Successful");
  auto again = Call<RegisterResult>(WebServiceName::SignUp, input);
  EXPECT_TRUE(again.HasError);
  EXPECT_EQ(again.Message, "DuplicateUserName");
  for (const char* bad : {"", "ab", "name with space", "x123456789012345"}) {
    input.UserName = bad;
    auto refused = Call<RegisterResult>(WebServiceName::SignUp, input);
    EXPECT_TRUE(refused.HasError) << bad;
    EXPECT_EQ(refused.Message, "UnSuccessful") << bad;
  }
}

TEST_P(AccountTest, LoginRestoresProgressAndTakesOverTheClientCode) {
  SignUpGuest("old-install");
  ASSERT_EQ(Rename("مهرداد_1", "secret1").Message, "Successful");
  GetInitialDataInput progress;
  progress.ClientCode = "old-install";
  progress.LastCoins = 345;
  progress.LastStages = "a,b;c";
  progress.StoryEpisodeNumber = 4;
  ASSERT_EQ(Call<GetInitialDataResult>(WebServiceName::GetInitialData, progress).Message, "Successful");

  const auto login = Call<LoginResult>(WebServiceName::Login, LoginInput{"مهرداد_1", "secret1", 1.0, "new-install"});
  EXPECT_FALSE(login.HasError);
  EXPECT_EQ(login.LastCoin, 345);
  EXPECT_EQ(login.LastStages, "a,b;c");
  EXPECT_EQ(login.StoryEpisodeNumber, 4);
  EXPECT_EQ(login.Cookie, 0);
  ASSERT_TRUE(login.RegistrationDate);
  EXPECT_EQ(login.RegistrationDate->size(), 19u);  // yyyy-MM-dd HH:mm:ss
  // The old token is gone, and the old install no longer owns the account.
  client.SetToken(login.UserToken);
  EXPECT_EQ(InitialData("old-install").Message, "NewClientCode");
  EXPECT_EQ(InitialData("new-install").Message, "Successful");
}

TEST_P(AccountTest, RepeatedWrongPasswordsLockTheAccountForAWhile) {
  SignUpGuest();
  ASSERT_EQ(Rename("player1", "right-one").Message, "Successful");
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Call<LoginResult>(WebServiceName::Login, LoginInput{"player1", "wrong", 1.0, "c"}).Message, "UserNotFound");
  // Locked: even the right password is refused until the lock-out has passed.
  EXPECT_EQ(Call<LoginResult>(WebServiceName::Login, LoginInput{"player1", "right-one", 1.0, "c"}).Message, "UserNotFound");
  // But only for other devices: a stranger's guesses never lock the owner's own install out.
  EXPECT_EQ(Call<LoginResult>(WebServiceName::Login, LoginInput{"player1", "right-one", 1.0, "install-1"}).Message, "Successful");
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Call<LoginResult>(WebServiceName::Login, LoginInput{"player1", "wrong", 1.0, "c"}).Message, "UserNotFound");
  server.now = server.now + 301;
  EXPECT_EQ(Call<LoginResult>(WebServiceName::Login, LoginInput{"player1", "right-one", 1.0, "c"}).Message, "Successful");
  EXPECT_EQ(Call<LoginResult>(WebServiceName::Login, LoginInput{"nobody", "x", 1.0, "c"}).Message, "UserNotFound");
}

TEST_P(AccountTest, ParallelGuessesAreCountedBeforeTheirHashes) {
  SignUpGuest();
  ASSERT_EQ(Rename("player2", "right-one").Message, "Successful");
  // Many guesses at once: each is counted and locks the side before its password is checked,
  // so at most the free ones and a few racing claims reach the hash, not all of them.
  std::vector<std::thread> guesses;
  std::mutex answersLock;
  std::vector<std::string> otherAnswers;  // named in the failure, so a rare one says what it was
  const std::string url = server.base() + "/api/Account/Login";
  for (int i = 0; i < 24; ++i)
    guesses.emplace_back([&] {
      engine::HttpRequest request;
      request.url = url;
      request.body = engine::Json(LoginInput{"player2", "wrong", 1.0, "stranger"}).dump();
      request.headers = {{"Content-Type", "application/json"}};
      request.timeoutSeconds = 60;
      const auto response = engine::PostBlocking(request);
      const std::string answer = response ? response->body : "no answer";
      if (response && engine::Json::parse(answer).value("Message", "") == "UserNotFound") return;
      const std::lock_guard lock(answersLock);
      otherAnswers.push_back(answer);
    });
  for (auto& guess : guesses) guess.join();
  for (const std::string& answer : otherAnswers) ADD_FAILURE() << "a guess was answered " << answer;
  const auto account = server.store().AccountByName("player2");
  ASSERT_TRUE(account);
  // A guess that loses the race to be counted is refused unhashed, so a burst may count fewer
  // than the free failures; once more than those were counted, the side is locked.
  EXPECT_GE(account->strangerFailedLogins, 1);
  EXPECT_LE(account->strangerFailedLogins, 6) << "the lock stopped the rest before hashing";
  if (account->strangerFailedLogins > server::GameSettings{}.FreeLoginFailures) {
    EXPECT_GT(account->strangerLockedUntil, static_cast<int64_t>(server.now.load()));
  }
}

TEST_P(AccountTest, RenameRules) {
  SignUpGuest();
  struct Case { std::string name, password, message; bool error; };
  const Case cases[] = {
      {"sixteen_letters_", "secret1", "UnSuccessful", true},  // 16 letters
      {"ok_name", "abc", "UnSuccessful", true},               // password too short
      {"fifteen_letters", "secret1", "Successful", false},
      {"fifteen_letters", "secret2", "Successful", false},    // keeping the name is fine
  };
  for (const Case& c : cases) {
    const auto result = Rename(c.name, c.password);
    EXPECT_EQ(result.Message, c.message) << c.name;
    EXPECT_EQ(result.HasError, c.error) << c.name;
  }
  SignUpGuest();
  EXPECT_EQ(Rename("fifteen_letters", "secret1").Message, "DuplicateUserName");
  client.SetToken("not-a-token");
  EXPECT_EQ(Rename("someone", "secret1").Message, "UserNotFound");
}

TEST_P(AccountTest, InvitationCodeCreditsTheInviterOncePerDevice) {
  const auto inviter = SignUpGuest("inviter-install");
  const std::string inviterToken = inviter.UserToken;
  ASSERT_EQ(Rename("inviter", "secret1").Message, "Successful");

  const std::string friendToken = SignUpGuest("friend-install").UserToken;
  auto wrong = Rename("friend", "secret1", "NOSUCHCODE");
  EXPECT_EQ(wrong.Message, "InvalidReferralCode");
  EXPECT_TRUE(wrong.HasError);
  EXPECT_FALSE(server.store().AccountByName("friend")) << "a refused code renames nothing";
  auto accepted = Rename("friend", "secret1", inviter.ReferralCode, "phone-A");
  EXPECT_EQ(accepted.Message, "Successful");
  EXPECT_TRUE(accepted.IsReferralCodeValid);

  SignUpGuest("second-install");
  auto sameDevice = Rename("friend2", "secret1", inviter.ReferralCode, "phone-A");
  EXPECT_FALSE(sameDevice.HasError);
  EXPECT_EQ(sameDevice.Message, "DuplicateDeviceId");
  EXPECT_FALSE(sameDevice.IsReferralCodeValid);
  EXPECT_EQ(Rename("friend3", "secret1", SignUpGuest("x").ReferralCode).Message, "InvalidReferralCode") << "own code";

  // The reward waits until the friend has played, then shows once in the inviter's initial data.
  client.SetToken(inviterToken);
  EXPECT_TRUE(InitialData("inviter-install").ReferralCoins.empty()) << "the friend has not played yet";
  client.SetToken(friendToken);
  GetInitialDataInput played;
  played.ClientCode = "friend-install";
  played.LastStages = "cookie-fa-3";
  ASSERT_EQ(Call<GetInitialDataResult>(WebServiceName::GetInitialData, played).Message, "Successful");
  client.SetToken(inviterToken);
  const auto acknowledging = [&](std::vector<int64_t> ids) {
    GetInitialDataInput input;
    input.ClientCode = "inviter-install";
    input.ReceivedReferrals = std::move(ids);
    return Call<GetInitialDataResult>(WebServiceName::GetInitialData, input);
  };
  const auto first = acknowledging({});
  ASSERT_EQ(first.ReferralCoins.size(), 1u);
  EXPECT_EQ(first.ReferralCoins[0].UserName, "friend");
  EXPECT_EQ(first.ReferralCoins[0].Coins, 100);
  const int64_t reward = first.ReferralCoins[0].Id;
  EXPECT_EQ(acknowledging({}).ReferralCoins, first.ReferralCoins) << "sent again until acknowledged";
  EXPECT_EQ(acknowledging(std::vector<int64_t>(1001, reward)).Message, "InvalidData");

  // Another player acknowledging it takes nothing from the inviter.
  client.SetToken(friendToken);
  GetInitialDataInput stranger = played;
  stranger.ReceivedReferrals = std::vector<int64_t>{reward};
  ASSERT_EQ(Call<GetInitialDataResult>(WebServiceName::GetInitialData, stranger).Message, "Successful");
  client.SetToken(inviterToken);
  EXPECT_EQ(acknowledging({}).ReferralCoins.size(), 1u) << "only the inviter acknowledges its rewards";
  EXPECT_TRUE(acknowledging({reward}).ReferralCoins.empty()) << "acknowledged before this answer";
  EXPECT_TRUE(InitialData("inviter-install").ReferralCoins.empty());
}

TARVIX_ON_BOTH_STORES(AccountTest);

}  // namespace
}  // namespace tarvix::testing
