// Operator commands change what the running game answers.
#include "server/src/admin.h"
#include "tests/server/game_fixture.h"

namespace tarvix::testing {
namespace {

class AdminTest : public GameTest {
 protected:
  // Runs an operator command inside the test process on the SQLite file in the fixture's folder,
  // which the game server also uses; the result is the exit code, 0 for success.
  int Admin(std::vector<std::string> args) {
    server::ServerOptions options;
    options.database = "sqlite:" + (folder.Path() / "server" / "tarvix.sqlite3").string();
    return server::RunAdmin(options, args);
  }
};

TEST_F(AdminTest, PresentsCodesAndSettingsReachThePlayers) {
  ASSERT_EQ(Admin({"add-present", "--title", "خوش آمدی", "--gift", "40", "--show-count", "2"}), 0);
  ASSERT_EQ(Admin({"add-code", "WINTER", "75", "--max-uses", "10"}), 0);
  ASSERT_EQ(Admin({"set", "OnlineConfig.GameTime", "120"}), 0);
  ASSERT_EQ(Admin({"set", "IsEng", "true"}), 0);
  // The value is read as JSON, so the inner quotes make it a string where GameTime needs a number.
  EXPECT_NE(Admin({"set", "OnlineConfig.GameTime", "\"long\""}), 0) << "a value of the wrong type";
  EXPECT_NE(Admin({"set", "IsEng.Deep", "1"}), 0) << "not a group";
  EXPECT_NE(Admin({"frobnicate"}), 0);
  EXPECT_EQ(Admin({"list-accounts"}), 0);

  // The player joins only now, so the present also reaches accounts made after it.
  SignUpGuest();
  const auto data = InitialData();
  ASSERT_EQ(data.Presents.size(), 1u);
  EXPECT_EQ(data.Presents[0].Title, "خوش آمدی");
  EXPECT_EQ(data.Presents[0].Gift, 40);
  ASSERT_TRUE(data.OnlineConfig);
  // Still 120, so the refused string above did not overwrite the accepted value.
  EXPECT_EQ(data.OnlineConfig->GameTime, 120);
  EXPECT_TRUE(data.isEng);
  RedeemCodeInput code;
  code.Code = "WINTER";
  EXPECT_EQ(Call<RedeemCodeResult>(WebServiceName::RedeemCode, code).Coins, 75);
}

}  // namespace
}  // namespace tarvix::testing
