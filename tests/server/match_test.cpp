// Matchmaking, scoring a match record, the wheel and its respins.
#include <set>

#include "tests/server/game_fixture.h"

namespace tarvix::testing {
namespace {

// Plays matches against a running server the way a client would and checks what it pays, refuses
// and remembers. Opponent opens a match and hands out its key, Record builds a match record from
// that answer, and SendRecord sends it encrypted under the key. The server's clock stands still
// unless a test moves it, through EndMatch or server.now, and a record sent too soon or too late
// is refused. The signed-up account, the clock and the store are shared by the steps of a test, so
// their order matters.
class MatchTest : public BothStoresTest {};

TEST_P(MatchTest, OpponentAnswerCarriesLevelsKeyAndStrength) {
  SignUpGuest();
  const auto match = Opponent(MatchType::Normal, 0);  // the first match is free
  ASSERT_EQ(match.Message, "Successful");
  EXPECT_EQ(match.Key.size(), 32u);
  EXPECT_EQ(match.Levels.size(), 3u) << "every level of the small catalog";
  std::set<std::string> ids;
  for (const auto& level : match.Levels) ids.insert(level.LevelId);
  EXPECT_EQ(ids.size(), match.Levels.size());
  EXPECT_GE(match.Fid, 0);
  EXPECT_LE(match.Fid, 14);
  EXPECT_GT(match.Lid, 0.9f);
  EXPECT_GE(match.Ttf, 2);
  EXPECT_EQ(match.OpponentUserName.rfind("User@", 0), 0u) << "nobody else plays yet";
  EXPECT_TRUE(match.IsPractice) << "the first match";
  // Asking again opens another match with its own key and seed. The key both encrypts the record
  // and finds the match in the store, so two matches must not share one.
  const auto next = Opponent(MatchType::Normal, 0);
  EXPECT_NE(next.Key, match.Key);
  EXPECT_NE(next.Seed, match.Seed);
}

// The second argument of Opponent is the coin count the client reports, and the fee is held
// against that number. The pro fee is pinned from both sides: 149 coins are refused and 150 are
// enough. The normal fee can be seen only after a finished match, since the first match is free.
TEST_P(MatchTest, EntryFeeIsCheckedAgainstReportedCoins) {
  SignUpGuest();
  const auto pro = Opponent(MatchType::Pro, 149);
  EXPECT_TRUE(pro.HasError);
  EXPECT_EQ(pro.Message, "InsufficientCoins");
  EXPECT_EQ(Opponent(MatchType::Pro, 150).Message, "Successful");
  EXPECT_EQ(Call<GetOpponentResult>(WebServiceName::GetOpponent, GetOpponentInput{{}, 0, "", 0, 7, false}).Message, "InvalidData");
  // After the first finished match a normal match costs its fee too.
  ASSERT_EQ(PlayMatch(MatchType::Normal, 1).Message, "Successful");
  EXPECT_EQ(Opponent(MatchType::Normal, 49).Message, "InsufficientCoins");
}

TEST_P(MatchTest, OpponentIsARealPlayerOfSimilarLeague) {
  SignUpGuest();
  ASSERT_EQ(Rename("rival", "secret1").Message, "Successful");
  // The second sign-up makes a new guest the current account. The renamed account stays behind in
  // the store as the one real candidate, so the answer names it rather than a "User@" name.
  SignUpGuest();
  const auto match = Opponent(MatchType::Normal);
  EXPECT_EQ(match.OpponentUserName, "rival");
  EXPECT_EQ(match.OpponentLeague, 1);
}

TEST_P(MatchTest, WonNormalMatchPaysAndAnswersTheWheel) {
  SignUpGuest();
  GetOpponentResult match;
  const auto result = PlayMatch(MatchType::Normal, 3, &match);
  ASSERT_EQ(result.Message, "Successful");
  EXPECT_FALSE(result.HasError);
  EXPECT_EQ(result.CookiePrize, 30);
  EXPECT_EQ(result.Cookies, 0) << "the client adds the claimed prize itself";
  ASSERT_EQ(result.WheelOfFortune.Package.size(), 8u);
  EXPECT_EQ(result.WheelOfFortune.PrizeId, result.WheelOfFortune.Package[0].Id);
  EXPECT_EQ(InitialData().Cookies, 30) << "the server's total includes the prize";
}

// Full-length matches, so that the opponent scores.
class FullMatchTest : public BothStoresTest {
 protected:
  FullMatchTest() : BothStoresTest({}, 90) {}
};

// The server works out the opponent's score for itself and refuses a record that disagrees. Each
// forgery changes the score, the probes or both; where probes are dropped or marked failed, the
// score is set to 0 as well, so that the record does not contradict itself in an obvious way.
TEST_P(FullMatchTest, TheOpponentScoreIsTheServersReplay) {
  SignUpGuest();
  ASSERT_EQ(PlayMatch(MatchType::Normal, 1).Message, "Successful");  // past the practice match
  // The forgeries need an opponent that scores and probes more than three times: some seeds deal
  // one that leaves first, and with three probes or fewer every one may honestly fail.
  auto match = Opponent(MatchType::VIP);
  OnlineData honest = Record(match, 2);
  // Match and record are replaced together, because each new match abandons the one before and a
  // record counts only under its own key. A score of 0 will not do: "opponent held to 0" would
  // then be the honest record itself and would be accepted.
  for (int tries = 0; tries < 20 && (honest.OpponentScore == 0 || honest.OpponentProbes.size() < 4); ++tries) {
    match = Opponent(MatchType::VIP);
    honest = Record(match, 2);
  }
  ASSERT_FALSE(match.IsPractice);
  EndMatch();
  ASSERT_GT(honest.OpponentScore, 0);
  ASSERT_GE(honest.OpponentProbes.size(), 4u);
  struct Case {
    const char* name;
    std::function<void(OnlineData&)> forge;
  };
  const Case cases[] = {
      {"opponent held to 0", [](OnlineData& d) { d.OpponentScore = 0; }},
      {"one point less", [](OnlineData& d) { d.OpponentScore -= 1; }},
      {"probes left out", [](OnlineData& d) { d.OpponentProbes.clear(); d.OpponentScore = 0; }},
      {"every probe failed", [](OnlineData& d) { for (auto& p : d.OpponentProbes) p.Failed = true; d.OpponentScore = 0; }},
      {"a probe answered past the clock", [](OnlineData& d) { d.OpponentProbes.back().Step = 200 * 50; }},
  };
  for (const Case& c : cases) {
    // Every forgery starts from a fresh copy, so a case changes just what its name says and the
    // honest record stays intact for the end.
    OnlineData forged = honest;
    c.forge(forged);
    const auto result = SendRecord(forged, match.Key);
    EXPECT_TRUE(result.HasError) << c.name;
    EXPECT_EQ(result.Message, "InvalidData") << c.name;
  }
  // The refusals above left the match open, so the honest record still counts under the same key.
  // This also shows that the forgeries failed for their changes and not for the time or the key.
  const auto accepted = SendRecord(honest, match.Key);
  EXPECT_EQ(accepted.Message, "Successful");
  const auto stored = server.store().FindMatch(match.Key);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->opponentScore, honest.OpponentScore);
}

TEST_P(FullMatchTest, ClaimedProbeFailuresAreCappedPerMatch) {
  SignUpGuest();
  ASSERT_EQ(PlayMatch(MatchType::Normal, 1).Message, "Successful");
  // A match whose record claims every failure asked for (some seeds probe too few times).
  const auto matchFailing = [&](const std::set<int>& failed) {
    // Each try opens a new match, and with it a new seed, until one probes often enough. Twenty
    // tries bound the search, so an unlucky run ends in a test failure instead of a loop without
    // end.
    for (int tries = 0; tries < 20; ++tries) {
      auto match = Opponent(MatchType::Normal);
      OnlineData data = Record(match, 2, failed);
      // A probe index that the match never reaches leaves no failure in the record. Asked for {0,
      // 1, 2, 4}, a match with four probes claims only three failures, so the count falls short of
      // 4 and the match is passed over.
      const auto claimed = std::count_if(data.OpponentProbes.begin(), data.OpponentProbes.end(), [](const auto& p) { return p.Failed; });
      if (claimed == static_cast<long>(failed.size())) return std::make_pair(match, data);
    }
    // The lambda returns a value, so the fatal assertions, which return nothing, cannot be used
    // here. ADD_FAILURE marks the test as failed and lets the empty pair be returned.
    ADD_FAILURE() << "no match probed often enough";
    return std::pair<GetOpponentResult, OnlineData>{};
  };
  // Three in a row keep the connection; a fourth failure after a success is one over the cap.
  const auto [atCap, honest] = matchFailing({0, 1, 2});
  EndMatch();
  EXPECT_EQ(SendRecord(honest, atCap.Key).Message, "Successful");
  const auto [overCap, greedy] = matchFailing({0, 1, 2, 4});
  EndMatch();
  EXPECT_EQ(SendRecord(greedy, overCap.Key).Message, "InvalidData");
  // It is the cap that refused it: the replay accepts the record once the cap is lifted.
  server.store().PutSetting("ProbeFailuresPerMatch", "0");
  server.now = server.now + 5;  // past the settings cache
  // The same record under the same key is accepted now, which also shows that the earlier refusal
  // did not close the match.
  EXPECT_EQ(SendRecord(greedy, overCap.Key).Message, "Successful");
}

TEST_P(FullMatchTest, ARecordBeforeTheMatchCouldHaveEndedIsRefused) {
  SignUpGuest();
  ASSERT_EQ(PlayMatch(MatchType::Normal, 1).Message, "Successful");
  const auto match = Opponent(MatchType::Normal);
  // Key, search, versus screen and countdown take at least 14 s before a 90 s match.
  server.now = server.now + 90;
  const OnlineData data = Record(match, 2);
  EXPECT_EQ(SendRecord(data, match.Key).Message, "InvalidData");
  // The clock is moved by hand here to land on both sides of the limit. The earliest end is 14 +
  // 90 = 104 s after the match was opened: at 90 s the record is refused, and at 90 + 30 = 120 s
  // the same record passes.
  server.now = server.now + 30;
  EXPECT_EQ(SendRecord(data, match.Key).Message, "Successful");
}

TEST_P(FullMatchTest, TheFirstMatchMayRunPastItsLengthForTheTutorial) {
  SignUpGuest();
  // The tutorial holds the countdown of the first match while its clock runs on.
  const auto first = Opponent(MatchType::Normal, 0);
  ASSERT_TRUE(first.IsPractice);
  server.now = server.now + 400;
  OnlineData data = Record(first, 1);
  // The answer at 350 s lies far beyond the 90 s length but within the 400 s that have passed on
  // the server's clock.
  data.UserLogs.push_back({first.Levels[0].DummyAnswers[1], "350.00", true, first.Levels[0].LevelId});
  EXPECT_EQ(SendRecord(data, first.Key).Message, "Successful");

  // A later match cannot: its answers end with its length.
  const auto later = Opponent(MatchType::Normal);
  server.now = server.now + 400;
  data = Record(later, 1);
  // At 150 s this answer also lies within the 400 s gone by, but it is past the 90 s that bind a
  // match after the first.
  data.UserLogs.push_back({later.Levels[0].DummyAnswers[1], "150.00", true, later.Levels[0].LevelId});
  EXPECT_EQ(SendRecord(data, later.Key).Message, "InvalidData");
}

TEST_P(MatchTest, OneOpenMatchPerAccount) {
  SignUpGuest();
  const auto first = Opponent(MatchType::Normal);
  const auto second = Opponent(MatchType::Normal);
  // One step of the clock serves both matches, so time alone does not explain why their records
  // fare differently.
  EndMatch();
  EXPECT_EQ(SendRecord(Record(first, 3), first.Key).Message, "InvalidData") << "abandoned by the newer match";
  EXPECT_EQ(SendRecord(Record(second, 3), second.Key).Message, "Successful");
}

TEST_P(MatchTest, AResentRecordGetsTheFirstAnswerAndOnePayout) {
  SignUpGuest();
  const auto match = Opponent(MatchType::Normal);
  EndMatch();
  // The record is built once and sent twice, since a resend is known by its content. The same
  // content gets the stored answer back, while a record with two words instead of three is
  // refused.
  const OnlineData data = Record(match, 3);
  const auto first = SendRecord(data, match.Key);
  ASSERT_EQ(first.Message, "Successful");
  const auto again = SendRecord(data, match.Key);
  EXPECT_EQ(again, first);
  EXPECT_EQ(InitialData().Cookies, 30) << "paid once";
  // Another record for the finished match is a replay, and a resend past the expiry is too.
  EXPECT_EQ(SendRecord(Record(match, 2), match.Key).Message, "InvalidData");
  server.now = server.now + 1000;
  EXPECT_EQ(SendRecord(data, match.Key).Message, "InvalidData");
}

TEST_P(MatchTest, ForgedRecordsAreRefused) {
  SignUpGuest();
  struct Case {
    const char* name;
    std::function<void(OnlineData&)> forge;
  };
  const Case cases[] = {
      {"word of no level", [](OnlineData& d) { d.UserLogs[0].UserAnswer = "zzzz"; }},
      {"unknown level", [](OnlineData& d) { d.UserLogs[0].LevelId = "elsewhere"; }},
      {"word claimed twice", [](OnlineData& d) { d.UserLogs.push_back(d.UserLogs[0]); d.UserLogs.back().AnswerTime = "9.00"; }},
      {"time goes back", [](OnlineData& d) { d.UserLogs[1].AnswerTime = "0.10"; }},
      {"time past the match", [](OnlineData& d) { d.UserLogs[1].AnswerTime = "95.00"; }},
      {"time not a number", [](OnlineData& d) { d.UserLogs[0].AnswerTime = "1e3"; }},
      {"negative opponent", [](OnlineData& d) { d.OpponentScore = -1; }},
  };
  for (const Case& c : cases) {
    // Each forgery gets a match of its own. The match left open by the previous refusal is
    // abandoned when the next one opens, so no case depends on an earlier one.
    const auto match = Opponent(MatchType::Normal);
    EndMatch();
    // Two answers are the least the cases need, because some of them change UserLogs[1], for
    // example to set its time back before the first answer.
    OnlineData data = Record(match, 2);
    c.forge(data);
    const auto result = SendRecord(data, match.Key);
    EXPECT_TRUE(result.HasError) << c.name;
    EXPECT_EQ(result.Message, "InvalidData") << c.name;
  }
}

TEST_P(MatchTest, KeysServeOneMatchInTime) {
  SignUpGuest();
  const auto match = Opponent(MatchType::Normal);
  EndMatch();
  const OnlineData data = Record(match, 2);
  // Under another key, or not JSON under the right key.
  EXPECT_EQ(SendRecord(data, "another key").Message, "InvalidData");
  SendOnlineDataInput garbage;
  // Each body gets one stage further than a plain wrong key or fails at a different one: text that
  // decrypts but is not JSON, text that cannot be decoded at all, and valid JSON whose score of
  // 1e40 fits no integer type. All must end in InvalidData rather than an exception.
  garbage.Data = EncryptionHelpers::EncryptWithTripleDes("not json", match.Key);
  EXPECT_EQ(Call<SendOnlineDataResult>(WebServiceName::SendOnlineData, garbage).Message, "InvalidData");
  garbage.Data = "not base64 at all";
  EXPECT_EQ(Call<SendOnlineDataResult>(WebServiceName::SendOnlineData, garbage).Message, "InvalidData");
  garbage.Data = EncryptionHelpers::EncryptWithTripleDes(R"({"UserLogs":[],"OpponentScore":1e40})", match.Key);
  EXPECT_EQ(Call<SendOnlineDataResult>(WebServiceName::SendOnlineData, garbage).Message, "InvalidData");
  // Bodies that could not be read do not use up the match, so its real record is still accepted.
  EXPECT_EQ(SendRecord(data, match.Key).Message, "Successful");

  const auto late = Opponent(MatchType::Normal);
  server.now = server.now + 600;
  EXPECT_EQ(SendRecord(Record(late, 1), late.Key).Message, "InvalidData") << "expired";
}

TEST_P(MatchTest, WonVipMatchRespinsTenTimesAtMost) {
  SignUpGuest();
  GetOpponentResult match;
  const auto won = PlayMatch(MatchType::VIP, 9, &match);
  ASSERT_EQ(won.Message, "Successful");
  EXPECT_FALSE(match.GameWord.Word.empty());
  EXPECT_GT(won.WheelOfFortune.NextLetterChance, 0);
  // Each respin is compared with the prize just before it, not with all earlier ones, so a prize
  // may come back after another has been shown.
  int previous = won.WheelOfFortune.PrizeId;
  RespinWheelOfFortuneInput respin;
  respin.Token = match.Key;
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
  ASSERT_EQ(PlayMatch(MatchType::Pro, 9, &pro).Message, "Successful");
  // The win is checked first, so that the refusal below comes from the match type and not from a
  // lost match, which would have no claim to a respin either.
  ASSERT_EQ(server.store().FindMatch(pro.Key)->outcome, server::MatchOutcome::Win);
  respin.Token = pro.Key;
  EXPECT_EQ(Call<RespinWheelOfFortuneResult>(WebServiceName::RespinWheelOfFortune, respin).Message, "InvalidData");
  respin.Token = Opponent(MatchType::VIP).Key;
  EXPECT_EQ(Call<RespinWheelOfFortuneResult>(WebServiceName::RespinWheelOfFortune, respin).Message, "InvalidData");
}

// Opponent's answer is taken before the win is recorded, so it shows the letters collected so far:
// 0, 1 and 2 over the three matches. The third letter appears only in the initial data afterwards.
// Both settings are written before the first request of the test, so there is no cached value to
// wait out.
TEST_P(MatchTest, VipLetterPrizesCollectTheGameWord) {
  // With a certain letter chance every VIP win collects one more letter of the word.
  server.store().PutSetting("LetterChance", "100");
  server.store().PutSetting("GameWords", R"(["abc"])");
  SignUpGuest();
  for (int i = 0; i < 3; ++i) {
    GetOpponentResult match;
    ASSERT_EQ(PlayMatch(MatchType::VIP, 9, &match).Message, "Successful");
    EXPECT_EQ(match.GameWord.Word, "abc");
    EXPECT_EQ(match.GameWord.Progress.size(), static_cast<size_t>(i));
  }
  EXPECT_EQ(InitialData().GameWord.Progress.size(), 3u);
}

// A parameterized suite runs only where it is instantiated, and a derived or sibling fixture does
// not inherit that. Each fixture class here therefore needs its own line.
TARVIX_ON_BOTH_STORES(MatchTest);
TARVIX_ON_BOTH_STORES(FullMatchTest);

}  // namespace
}  // namespace tarvix::testing
