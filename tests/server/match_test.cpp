// Matchmaking, scoring a match record, the wheel and its respins.
#include <set>

#include "tests/server/game_fixture.h"

namespace tarvix::testing {
namespace {

using MatchTest = GameTest;

// Follows matches from the opponent request to the wheel and its respins, and checks what the
// server pays, bounds or refuses on the way. The key in the opponent answer ties the steps
// together: the record is encrypted under it, and a respin sends it as its token. Most tests
// change one thing in an otherwise good exchange, so that a refusal has a single cause. Because
// answer times are measured against the server's clock, a test moves server.now before it sends a
// record that should pass.
TEST_F(MatchTest, OpponentAnswerCarriesLevelsKeyAndStrength) {
  SignUpGuest();
  const auto match = Opponent(MatchType::Normal, 0);  // the first match is free
  ASSERT_EQ(match.Message, "Successful");
  EXPECT_EQ(match.Key.size(), 32u);
  EXPECT_EQ(match.Levels.size(), 3u) << "every level of the small catalog";
  std::set<std::string> ids;
  for (const auto& level : match.Levels) ids.insert(level.LevelId);
  // A set drops repeats, so equal sizes mean that no level was dealt twice.
  EXPECT_EQ(ids.size(), match.Levels.size());
  EXPECT_GE(match.Fid, 0);
  EXPECT_LE(match.Fid, 14);
  EXPECT_GT(match.Lid, 0.9f);
  EXPECT_GE(match.Ttf, 2);
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix
  // that guest names carry.
  EXPECT_EQ(match.OpponentUserName.rfind("User@", 0), 0u) << "nobody else plays yet";
  EXPECT_NE(Opponent(MatchType::Normal, 0).Key, match.Key);
}

TEST_F(MatchTest, EntryFeeIsCheckedAgainstReportedCoins) {
  SignUpGuest();
  // 149 and 150 sit on both sides of the pro fee, so a comparison off by one in either direction
  // fails one of the two checks.
  const auto pro = Opponent(MatchType::Pro, 149);
  EXPECT_TRUE(pro.HasError);
  EXPECT_EQ(pro.Message, "InsufficientCoins");
  EXPECT_EQ(Opponent(MatchType::Pro, 150).Message, "Successful");
  EXPECT_EQ(Call<GetOpponentResult>(WebServiceName::GetOpponent, GetOpponentInput{{}, 0, "", 0, 7, false}).Message, "InvalidData");
  // After the first finished match a normal match costs its fee too.
  ASSERT_EQ(PlayMatch(MatchType::Normal, 1, 0).Message, "Successful");
  // The opening test enters its first normal match with 0 coins; here 49 is refused, which shows
  // that the free entry ends with the first finished match.
  EXPECT_EQ(Opponent(MatchType::Normal, 49).Message, "InsufficientCoins");
}

TEST_F(MatchTest, OpponentIsARealPlayerOfSimilarLeague) {
  SignUpGuest();
  ASSERT_EQ(Rename("rival", "secret1").Message, "Successful");
  // The second sign-up replaces the token, so the request below comes from a new account and the
  // renamed one is the only other player to be found.
  SignUpGuest();
  const auto match = Opponent(MatchType::Normal);
  EXPECT_EQ(match.OpponentUserName, "rival");
  EXPECT_EQ(match.OpponentLeague, 1);
}

TEST_F(MatchTest, WonNormalMatchPaysAndAnswersTheWheel) {
  SignUpGuest();
  GetOpponentResult match;
  const auto result = PlayMatch(MatchType::Normal, 3, 2, &match);
  ASSERT_EQ(result.Message, "Successful");
  EXPECT_FALSE(result.HasError);
  EXPECT_EQ(result.CookiePrize, 30);
  EXPECT_EQ(result.Cookies, 0) << "the client adds the claimed prize itself";
  ASSERT_EQ(result.WheelOfFortune.Package.size(), 8u);
  EXPECT_EQ(result.WheelOfFortune.PrizeId, result.WheelOfFortune.Package[0].Id);
  // The answer to the match reports the total without the prize, while a later request includes
  // it: 0 above and 30 here. Adding the prize on the server's side of that answer would make the
  // client count it twice.
  EXPECT_EQ(InitialData().Cookies, 30) << "the server's total includes the prize";
}

TEST_F(MatchTest, OpponentScoreIsBoundedByWhatTheLevelsHold) {
  SignUpGuest();
  // The player finds one word; the record claims an opponent score no level set allows.
  const auto result = PlayMatch(MatchType::Normal, 1, 1'000'000);
  ASSERT_EQ(result.Message, "Successful");
  EXPECT_EQ(result.CookiePrize, 0) << "a loss";
  // The database holds one account and one match, so the first of each is the one just played. The
  // stored score shows that the claim of 1'000'000 was cut down rather than refused.
  const auto match = server.store().RecentMatches(server.store().ListAccounts(1, 0)[0].id, 1).at(0);
  EXPECT_LT(match.opponentScore, 1000);
  EXPECT_GT(match.opponentScore, 0);
}

TEST_F(MatchTest, ForgedRecordsAreRefused) {
  SignUpGuest();
  struct Case {
    const char* name;
    std::function<void(OnlineData&)> forge;
  };
  // Each entry spoils a good record of two words at 1.00 and 2.00 in one way. The repeated word
  // gets the time 9.00 to keep the times rising, so that only the repetition is wrong; 0.50 after
  // 1.00 breaks just the order.
  const Case cases[] = {
      {"word of no level", [](OnlineData& d) { d.UserLogs[0].UserAnswer = "zzzz"; }},
      {"unknown level", [](OnlineData& d) { d.UserLogs[0].LevelId = "elsewhere"; }},
      {"word claimed twice", [](OnlineData& d) { d.UserLogs.push_back(d.UserLogs[0]); d.UserLogs.back().AnswerTime = "9.00"; }},
      {"time goes back", [](OnlineData& d) { d.UserLogs[1].AnswerTime = "0.50"; }},
      {"time past the match", [](OnlineData& d) { d.UserLogs[1].AnswerTime = "95.00"; }},
      {"time not a number", [](OnlineData& d) { d.UserLogs[0].AnswerTime = "1e3"; }},
      {"negative opponent", [](OnlineData& d) { d.OpponentScore = -1; }},
  };
  for (const Case& c : cases) {
    // A new match per case keeps an earlier refusal from influencing the next one.
    const auto match = Opponent(MatchType::Normal);
    // With 95 seconds gone, the answer at 95.00 is not ahead of the clock, so it is refused for
    // lying past the 90 seconds of a match.
    server.now = server.now + 95;
    OnlineData data = Record(match, 2, 0);
    c.forge(data);
    const auto result = SendRecord(data, match.Key);
    EXPECT_TRUE(result.HasError) << c.name;
    EXPECT_EQ(result.Message, "InvalidData") << c.name;
  }
}

TEST_F(MatchTest, KeysServeOneMatchOnceAndInTime) {
  SignUpGuest();
  const auto match = Opponent(MatchType::Normal);
  server.now = server.now + 30;
  const OnlineData data = Record(match, 2, 0);
  // Under another key, not JSON under the right key, or answers later than the clock allows.
  EXPECT_EQ(SendRecord(data, "another key").Message, "InvalidData");
  SendOnlineDataInput garbage;
  garbage.Data = EncryptionHelpers::EncryptWithTripleDes("not json", match.Key);
  EXPECT_EQ(Call<SendOnlineDataResult>(WebServiceName::SendOnlineData, garbage).Message, "InvalidData");
  garbage.Data = "not base64 at all";
  EXPECT_EQ(Call<SendOnlineDataResult>(WebServiceName::SendOnlineData, garbage).Message, "InvalidData");
  // This is valid JSON under the right key, but the number is far too large for an integer, so
  // reading it must end in a refusal and not in a failed request.
  garbage.Data = EncryptionHelpers::EncryptWithTripleDes(R"({"UserLogs":[],"OpponentScore":1e40})", match.Key);
  EXPECT_EQ(Call<SendOnlineDataResult>(WebServiceName::SendOnlineData, garbage).Message, "InvalidData");
  OnlineData early = data;
  early.UserLogs.back().AnswerTime = "45.00";  // only 30 s have passed
  EXPECT_EQ(SendRecord(early, match.Key).Message, "InvalidData");

  // The same key still works after five refused attempts: a bad record does not use up the match,
  // while a good one does, as the replay below shows.
  EXPECT_EQ(SendRecord(data, match.Key).Message, "Successful");
  EXPECT_EQ(SendRecord(data, match.Key).Message, "InvalidData") << "a replay";

  const auto late = Opponent(MatchType::Normal);
  // Ten minutes is far past the end of the match, so even a record with one early answer comes too
  // late.
  server.now = server.now + 600;
  EXPECT_EQ(SendRecord(Record(late, 1, 0), late.Key).Message, "InvalidData") << "expired";
}

TEST_F(MatchTest, WonVipMatchRespinsTenTimesAtMost) {
  SignUpGuest();
  GetOpponentResult match;
  const auto won = PlayMatch(MatchType::VIP, 4, 0, &match);
  ASSERT_EQ(won.Message, "Successful");
  EXPECT_FALSE(match.GameWord.Word.empty());
  EXPECT_GT(won.WheelOfFortune.NextLetterChance, 0);
  // Each respin is compared with the prize just before it, starting from the match's own spin. A
  // prize may therefore return after another has come between.
  int previous = won.WheelOfFortune.PrizeId;
  RespinWheelOfFortuneInput respin;
  respin.Token = match.Key;
  // Ten respins succeed besides the first spin, and the next call with the same key is the one
  // refused.
  for (int i = 0; i < 10; ++i) {
    const auto again = Call<RespinWheelOfFortuneResult>(WebServiceName::RespinWheelOfFortune, respin);
    ASSERT_EQ(again.Message, "Successful") << i;
    EXPECT_NE(again.WheelOfFortune.PrizeId, previous) << "a new prize each time";
    EXPECT_EQ(again.WheelOfFortune.Package.size(), 8u);
    previous = again.WheelOfFortune.PrizeId;
  }
  const auto eleventh = Call<RespinWheelOfFortuneResult>(WebServiceName::RespinWheelOfFortune, respin);
  EXPECT_TRUE(eleventh.HasError);
  EXPECT_EQ(eleventh.Message, "InvalidData");

  // A pro win has one spin only, and an open match's key cannot respin.
  GetOpponentResult pro;
  ASSERT_EQ(PlayMatch(MatchType::Pro, 4, 0, &pro).Message, "Successful");
  respin.Token = pro.Key;
  EXPECT_EQ(Call<RespinWheelOfFortuneResult>(WebServiceName::RespinWheelOfFortune, respin).Message, "InvalidData");
  // This match is of the type that allows respins but has no record yet, so there is no win to
  // spin for.
  respin.Token = Opponent(MatchType::VIP).Key;
  EXPECT_EQ(Call<RespinWheelOfFortuneResult>(WebServiceName::RespinWheelOfFortune, respin).Message, "InvalidData");
}

TEST_F(MatchTest, VipLetterPrizesCollectTheGameWord) {
  // With a certain letter chance every VIP win collects one more letter of the word.
  server.store().PutSetting("LetterChance", "100");
  server.store().PutSetting("GameWords", R"(["abc"])");
  SignUpGuest();
  for (int i = 0; i < 3; ++i) {
    GetOpponentResult match;
    ASSERT_EQ(PlayMatch(MatchType::VIP, 2, 0, &match).Message, "Successful");
    EXPECT_EQ(match.GameWord.Word, "abc");
    // The opponent answer comes before the match is won, so it shows the letters of earlier wins:
    // 0, 1 and 2 over the three rounds. The third letter appears only in the request after the
    // loop.
    EXPECT_EQ(match.GameWord.Progress.size(), static_cast<size_t>(i));
  }
  EXPECT_EQ(InitialData().GameWord.Progress.size(), 3u);
}

}  // namespace
}  // namespace tarvix::testing
