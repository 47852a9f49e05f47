// The whole server on PostgreSQL: a season of play through the request layer.
#include "tests/server/game_fixture.h"
#include "tests/server/test_databases.h"

namespace tarvix::testing {
namespace {

// Runs a short season against PostgreSQL: two players play, are ranked, redeem a code and log in
// again. The setup takes a fresh schema, so ranks and totals start from nothing, and it seeds the
// one code that the test redeems.
ServerSetup OnPostgres() {
  ServerSetup setup;
  if (PostgresUnderTest()) setup.database = FreshPostgresSchema();
  setup.redeemCodes = {{{"Code", "PG"}, {"Coins", 9}}};
  return setup;
}

class PostgresGameTest : public GameTest {
 protected:
  // The base constructor runs before SetUp can skip, so it must work without PostgreSQL too and
  // then gets a default setup.
  PostgresGameTest() : GameTest(PostgresUnderTest() ? OnPostgres() : ServerSetup{}) {}
  void SetUp() override {
    if (!PostgresUnderTest()) GTEST_SKIP() << "set TARVIX_TEST_PG to run the server on PostgreSQL";
  }
};

TEST_F(PostgresGameTest, PlaysMatchesAndRanksPlayers) {
  SignUpGuest("one");
  ASSERT_EQ(Rename("first", "secret1").Message, "Successful");
  ASSERT_EQ(PlayMatch(MatchType::Normal, 9).Message, "Successful");
  ASSERT_EQ(PlayMatch(MatchType::Normal, 9).Message, "Successful");
  SignUpGuest("two");
  const auto match = Opponent(MatchType::Normal);
  EXPECT_EQ(match.OpponentUserName, "first");
  EndMatch();
  ASSERT_EQ(SendRecord(Record(match, 2), match.Key).Message, "Successful");
  EXPECT_EQ(SendRecord(Record(match, 1), match.Key).Message, "InvalidData");

  SendDataInput input;
  input.ClientCode = "two";
  const auto boards = Call<SendDataResult>(WebServiceName::SendData, input);
  EXPECT_EQ(boards.Leaderboard.UserRank, 2);
  EXPECT_EQ(boards.Leaderboard.TopUsersLeaderboard.at(0).DisplayName, "first");
  RedeemCodeInput code;
  code.Code = "PG";
  EXPECT_EQ(Call<RedeemCodeResult>(WebServiceName::RedeemCode, code).Coins, 9);
  EXPECT_EQ(Call<RedeemCodeResult>(WebServiceName::RedeemCode, code).Message, "DuplicateCode");
  // Logging in by name returns to the first player, whose 60 cookies are two normal wins at 30
  // each. The second player's match and code have not touched them.
  EXPECT_EQ(Call<LoginResult>(WebServiceName::Login, LoginInput{"first", "secret1", 1.0, "one"}).Cookie, 60);
}

}  // namespace
}  // namespace tarvix::testing
