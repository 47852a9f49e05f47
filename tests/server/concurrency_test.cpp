// Requests that race each other leave exactly the rows they should, on SQLite and PostgreSQL.
#include <thread>

#include "server/src/match_rules.h"
#include "tests/server/game_fixture.h"

namespace tarvix::testing {
namespace {

// The limits are small so that a short batch overruns them: 21 referrals against a cap of 15, 20
// sign-ups against 5, a fourth opponent request against 3. Changing a number here changes the
// counts the tests expect.
ServerSetup Limited() {
  ServerSetup setup;
  setup.game["ReferralDailyCap"] = 15;
  setup.game["SignUpsPerSource"] = 5;
  setup.game["OpponentRequestsPerSource"] = 3;
  return setup;
}

// The tests send a batch with PostAll or PostAllBodies, or single calls through the client, then
// compare the answers, and in places the rows read straight from the store, with what the same
// requests could have left one after another.
class ConcurrencyTest : public BothStoresTest {
 protected:
  ConcurrencyTest() : BothStoresTest(Limited()) {}

  // An account made straight in the store (no password hash to wait for) that has finished a
  // level; its token.
  std::string QuickAccount(const std::string& name) {
    const std::string token = server::NewToken();
    // The store is given the token's digest, so the returned string is what a test must keep to
    // act as this account. Cutting the name to eight characters still leaves the names used here
    // distinct: "friend19" just fits.
    const auto id = server.store().CreateAccount({name, "x", server::TokenDigest(token), name.substr(0, 8), "", 0});
    EXPECT_TRUE(id);
    // EXPECT_TRUE does not end the function, so the test on id keeps an empty result from being
    // dereferenced.
    if (id) server.store().SaveProgress(*id, {0, "level-1", 0});
    return token;
  }

  // Builds the record without sending it, so that a whole batch is ready before the first thread
  // starts. An empty code and device make it a plain rename.
  static UpdateUserInput Renaming(const std::string& token, const std::string& name, const std::string& code,
                                  const std::string& device) {
    UpdateUserInput input;
    input.UserToken = token;
    input.UserName = name;
    input.Password = "secret1";
    input.ReferralCode = code;
    input.DeviceId = device;
    return input;
  }

  // Posts every record at once, each from its own thread, as that many clients would; the
  // answers' messages in the order of the records.
  template <class Input>
  std::vector<std::string> PostAll(const std::string& path, const std::vector<Input>& inputs) {
    std::vector<std::string> messages;
    // A missing answer becomes a text that matches no expected message, so the caller's comparison
    // fails instead of the parser throwing on an empty body.
    for (const std::string& body : PostAllBodies(path, inputs))
      messages.push_back(body.empty() ? "no answer" : engine::Json::parse(body).value("Message", ""));
    return messages;
  }
  // The same, the answers' bodies (empty for no answer).
  template <class Input>
  std::vector<std::string> PostAllBodies(const std::string& path, const std::vector<Input>& inputs) {
    // Sized before the threads start: each thread writes its own element and the vector never
    // reallocates, so no lock is needed.
    std::vector<std::string> bodies(inputs.size());
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it while earlier threads
    // run. The rest is captured by reference, which holds because the threads are joined before
    // this function returns.
    for (size_t i = 0; i < inputs.size(); ++i)
      threads.emplace_back([&, i] {
        engine::HttpRequest request;
        request.url = server.base() + path;
        request.body = engine::Json(inputs[i]).dump();
        request.headers = {{"Content-Type", "application/json"}};
        // Requests of one batch can queue behind one another, so the last may take far longer than
        // a lone one; a timeout would show up as an empty body.
        request.timeoutSeconds = 60;
        const auto response = engine::PostBlocking(request);
        if (response) bodies[i] = response->body;
      });
    for (auto& thread : threads) thread.join();
    return bodies;
  }
};

TEST_P(ConcurrencyTest, ParallelPurchasesAreAllKept) {
  const std::string token = SignUpGuest().UserToken;
  std::vector<BuyItemInput> purchases;
  for (int i = 0; i < 50; ++i) {
    BuyItemInput purchase;
    purchase.UserToken = token;
    purchase.ItemId = std::to_string(i);
    purchase.LastCoins = 100;
    // Odd ids are stickers and even ids characters, 25 of each. The purchases all change the same
    // account, so a lost update would drop an item from one of the lists.
    purchase.Type = i % 2 ? "sticker" : "character";
    purchases.push_back(purchase);
  }
  for (const auto& message : PostAll("/api/Online/BuyItem", purchases)) EXPECT_EQ(message, "Successful");
  // The same items again change nothing.
  PostAll("/api/Online/BuyItem", purchases);
  const auto account = *server.store().AccountByTokenDigest(server::TokenDigest(token));
  // An owned item is stored as its id and a semicolon, so counting semicolons counts items. Fewer
  // than 25 means a purchase was overwritten, more means the repeated round added duplicates.
  EXPECT_EQ(std::count(account.stickers.begin(), account.stickers.end(), ';'), 25);
  EXPECT_EQ(std::count(account.characters.begin(), account.characters.end(), ';'), 25);
  // The leading semicolon makes the search match whole ids: "12;" contains "2;" but not ";2;".
  for (int i = 0; i < 50; i += 2) EXPECT_NE((";" + account.characters).find(";" + std::to_string(i) + ";"), std::string::npos) << i;
}

TEST_P(ConcurrencyTest, ParallelRespinsOfOneMatchChangeTheBalanceOnlyAsTheAcceptedOnesSay) {
  const std::string token = SignUpGuest().UserToken;
  GetOpponentResult match;
  ASSERT_EQ(PlayMatch(MatchType::VIP, 9, &match).Message, "Successful");
  // Read after the match, so this balance already includes the first prize.
  const int before = server.store().AccountByTokenDigest(server::TokenDigest(token))->cookies;
  // Taken before the respins, which replace the stored wheel.
  const int firstPrize = server::PrizeCookies(engine::Json::parse(server.store().FindMatch(match.Key)->wheel)
                                                  .at("Wheel").get<WheelOfFortune>());
  RespinWheelOfFortuneInput respin;
  respin.UserToken = token;
  respin.Token = match.Key;
  const auto bodies = PostAllBodies("/api/Online/RespinWheelOfFortune", std::vector<RespinWheelOfFortuneInput>(50, respin));

  std::vector<RespinWheelOfFortuneResult> accepted;
  for (const std::string& body : bodies) {
    ASSERT_FALSE(body.empty()) << "every request is answered";
    const auto answer = engine::Json::parse(body).get<RespinWheelOfFortuneResult>();
    if (!answer.HasError) accepted.push_back(answer);
    else EXPECT_EQ(answer.Message, "InvalidData");
  }
  ASSERT_FALSE(accepted.empty());
  // The accepted number is left open between one and ten; the checks below hold for whichever
  // number it turns out to be.
  EXPECT_LE(accepted.size(), 10u) << "ten respins at most, however many race";
  const auto finished = *server.store().FindMatch(match.Key);
  EXPECT_EQ(finished.respins, static_cast<int>(accepted.size())) << "each accepted respin counted once";
  // The balance moved from the first prize to the last accepted one, and that answer said so.
  const auto last = engine::Json::parse(finished.wheel).at("Wheel").get<WheelOfFortune>();
  const int after = server.store().AccountByTokenDigest(server::TokenDigest(token))->cookies;
  // A respin replaces the earlier prize and does not add to it. With 100 before, a first prize of
  // 10 and a last one of 25, the balance must be 115, whatever came between.
  EXPECT_EQ(after, before - firstPrize + server::PrizeCookies(last));
  // Answers are in the order of the requests, not of their acceptance, so the last one is searched
  // for. Its Cookies leave out the new prize: for a balance of 115 and a prize of 25 it says 90.
  const auto said = std::find_if(accepted.begin(), accepted.end(), [&](const RespinWheelOfFortuneResult& answer) {
    return answer.WheelOfFortune.PrizeId == last.PrizeId && answer.Cookies + server::PrizeCookies(answer.WheelOfFortune) == after;
  });
  EXPECT_NE(said, accepted.end()) << "an accepted answer names the prize and balance the store kept";
}

TEST_P(ConcurrencyTest, ParallelRedemptionsCreditOncePerFriendWithinTheDailyCap) {
  const std::string inviterToken = SignUpGuest("inviter").UserToken;
  const std::string code = server.store().AccountByTokenDigest(server::TokenDigest(inviterToken))->referralCode;
  std::vector<UpdateUserInput> friends;
  for (int i = 0; i < 20; ++i) {
    const std::string name = "friend" + std::to_string(i);
    friends.push_back(Renaming(QuickAccount(name), name, code, "device-" + std::to_string(i)));
  }
  // The daily cap limits the inviter's rewards, not the friends' updates, so the friends past the
  // fifteenth succeed too.
  for (const auto& message : PostAll("/api/Account/UpdateUser", friends)) EXPECT_EQ(message, "Successful");
  // One friend trying many devices at once is credited once.
  std::vector<UpdateUserInput> greedy;
  const std::string greedyToken = QuickAccount("greedy");
  // The token and name stay the same and the device changes, so a check on devices alone would
  // credit this friend ten times.
  for (int i = 0; i < 10; ++i) greedy.push_back(Renaming(greedyToken, "greedy", code, "greedy-" + std::to_string(i)));
  const auto answers = PostAll("/api/Account/UpdateUser", greedy);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "Successful"), 1);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "DuplicateDeviceId"), 9) << "a repeat says so without error";

  client.SetToken(inviterToken);
  const auto rewards = InitialData("inviter").ReferralCoins;
  EXPECT_EQ(rewards.size(), 15u) << "21 friends, each once, but 15 a day";
  EXPECT_TRUE(InitialData("inviter").ReferralCoins.empty()) << "each reward is answered once";
}

TEST_P(ConcurrencyTest, ParallelRenamesIntoOneNameLeaveOneOwner) {
  std::vector<UpdateUserInput> renames;
  // The racers start under different names and ask for one. If looking for a free name and taking
  // it were separate steps, several could pass the look before any of them wrote.
  for (int i = 0; i < 8; ++i) renames.push_back(Renaming(QuickAccount("racer" + std::to_string(i)), "winner", "", ""));
  const auto answers = PostAll("/api/Account/UpdateUser", renames);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "Successful"), 1);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "DuplicateUserName"), 7);
}

TEST_P(ConcurrencyTest, SignUpsAndOpponentRequestsAreLimitedPerAddress) {
  std::vector<RegisterInput> signUps;
  // Fresh names keep the sign-ups from colliding with each other, so the limit is what refuses the
  // fifteen.
  for (int i = 0; i < 20; ++i) signUps.push_back({"User@" + engine::NewGuid(), "secret1", 1.0, "c" + std::to_string(i)});
  const auto answers = PostAll("/api/Account/Register", signUps);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "Successful"), 5) << "five an hour from one address";
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "UnSuccessful"), 15);

  // Other operations go on; opponent requests have their own count, by the minute.
  client.SetToken(QuickAccount("player"));
  // The sign-up allowance is spent by now, which is why this player was made in the store.
  EXPECT_EQ(InitialData("player").Message, "Successful");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Opponent(MatchType::Normal).Message, "Successful") << i;
  const auto refused = Opponent(MatchType::Normal);
  EXPECT_TRUE(refused.HasError);
  EXPECT_EQ(refused.Message, "UnSuccessful");
  EXPECT_TRUE(refused.Levels.empty());
  // The test moves the server's clock instead of waiting. A full minute reaches the next count
  // whatever second the earlier requests fell on.
  server.now = server.now + 60;
  EXPECT_EQ(Opponent(MatchType::Normal).Message, "Successful") << "a new minute";
}

TARVIX_ON_BOTH_STORES(ConcurrencyTest);

}  // namespace
}  // namespace tarvix::testing
