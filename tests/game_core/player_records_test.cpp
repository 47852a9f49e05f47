/*
 * Checks how the player and the extra record are created, saved, reloaded and replaced when their
 * stored text cannot be read. Both live as JSON in the secure store; saving the player also saves
 * the extra record held by the game. A damaged record must not stop the start: loading falls back
 * to defaults and logs the failure. Log capture has to begin before the call whose messages are
 * examined.
 */
#include "Helper_Scripts/Player.h"
#include "Helper_Scripts/PlayerExtra.h"
#include "Helper_Scripts/Prefs.h"
#include "engine/util/debug_log.h"
#include "game_fixture.h"

namespace tarvix {
namespace {

using testing::GameTest;

TEST_F(GameTest, FirstStartStoresBothRecordsWithTheirDefaultsBeforeAnyScreen) {
  GameManager& game = Game();
  EXPECT_EQ(runtime.scenes().activeSceneName(), "");  // no screen has opened yet
  const Player& p = game.player;
  EXPECT_EQ(p.CoinCount, 500);
  EXPECT_EQ(p.ZerandiCount, 0);
  EXPECT_EQ(p.StarCount, 0);
  EXPECT_FALSE(p.UserName.has_value());
  // The day of registration counts as the first day played.
  ASSERT_EQ(p.PlayDates.size(), 1u);
  EXPECT_EQ(p.PlayDates[0], p.RegistrationDate);
  for (auto mode : {GameplayModes::DonutMode_1, GameplayModes::DonutMode_2, GameplayModes::BonzaMode, GameplayModes::CookieMode})
    for (auto lang : {Lang::Fa, Lang::En}) EXPECT_TRUE(p.CompletedLevels(mode, lang)->empty());

  // The key order is compared as well as the names, so moving a field in the stored record breaks
  // this test.
  engine::Json stored = StoredJson("player");
  std::vector<std::string> order;
  for (auto it = stored.begin(); it != stored.end(); ++it) order.push_back(it.key());
  std::vector<std::string> expected = {
      "UserId", "UserName", "Password", "DonutMode1FaCompletedLevels", "DonutMode1EnCompletedLevels",
      "DonutMode2FaCompletedLevels", "DonutMode2EnCompletedLevels", "BonzaModeFaCompletedLevels",
      "BonzaModeEnCompletedLevels", "CookieModeFaCompletedLevels", "CookieModeEnCompletedLevels", "DonutMode1Lang",
      "DonutMode2Lang", "BonzaModeLang", "CookieModeLang", "isDonut1_Fa_Unlocked", "isDonut1_En_Unlocked",
      "isDonut2_Fa_Unlocked", "isDonut2_En_Unlocked", "isBonza_Fa_Unlocked", "isBonza_En_Unlocked",
      "isCookie_Fa_Unlocked", "isCookie_En_Unlocked", "RegistrationDate", "PlayDates", "CoinCount", "ZerandiCount",
      "StarCount", "CompletedLevelsCount"};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(stored["CoinCount"], 500);
  // Languages are stored as numbers, so reordering the Lang values would change the meaning of
  // saved players.
  EXPECT_EQ(stored["DonutMode1Lang"], 0);
  EXPECT_TRUE(engine::DateTime::ParseIso8601(stored["RegistrationDate"].get<std::string>()));

  // The extra record was first stored as the game manager held it, so its texts stay null.
  EXPECT_EQ(StoredJson("playerExtra").dump(),
            R"({"JellyModeFaCompletedLevels":null,"JellyModeEnCompletedLevels":null,"JellyModeLang":0,"Energy":0,"ReferralCode":null,"UserToken":null,"UnclaimedReferralCoins":[],"ReceivedReferrals":[]})");
  // A stored null reads as no value, which is different from the empty text a new extra record
  // carries.
  EXPECT_FALSE(game.playerExtra.ReferralCode.has_value());
  EXPECT_FALSE(game.playerExtra.UserToken.has_value());
}

TEST_F(GameTest, RecordsReadBackAsSavedAndPlayerSaveAlsoSavesTheExtraRecord) {
  GameManager& game = Game();
  game.player.CoinCount = 42;
  game.player.CookieModeFaCompletedLevels = {"f04-0", "f04-1"};
  game.player.CookieModeLang = Lang::En;
  game.playerExtra.UserToken = "token";
  // Only the player is saved here, yet the token must be found again below.
  game.player.Save();
  engine::Preferences::Close();  // as on the next start
  Player player = Player::Load();
  EXPECT_EQ(player, game.player);
  EXPECT_EQ(PlayerExtra::Load().UserToken, "token");
}

TEST_F(GameTest, UnparsableExtraRecordIsReplacedByAFreshOne) {
  // The closing brace is missing, so this fails as JSON before any field is looked at.
  Prefs::Set(keys::playerExtra, "{\"Energy\":\"lots\"");
  PlayerExtra extra = PlayerExtra::Load();
  EXPECT_EQ(extra, PlayerExtra::NewRecord());
  EXPECT_EQ(extra.UserToken, "");
  // The fresh record is also written back, so the next load finds readable text.
  EXPECT_EQ(Prefs::Get(keys::playerExtra), engine::Json(PlayerExtra::NewRecord()).dump());
  Prefs::Set(keys::playerExtra, R"({"Energy":"many"})");  // parses, but a field has the wrong type
  // A wrong type in one field replaces the whole record, just like text that does not parse.
  EXPECT_EQ(PlayerExtra::Load(), PlayerExtra::NewRecord());
}

TEST_F(GameTest, UnparsablePlayerRecordStartsAfreshButKeepsTheOldText) {
  // Valid JSON with a text where a number belongs. The record is rejected as a whole, so the coins
  // become the starting 500, but the old text with its completed level is kept under another key.
  const std::string broken = R"({"CoinCount":"nine thousand","CookieModeFaCompletedLevels":["f04-0"]})";
  Prefs::Set(keys::player, broken);
  engine::ScopedLogCapture log;
  Player player = Player::Load();
  EXPECT_EQ(player.CoinCount, 500);
  EXPECT_EQ(Prefs::Get(keys::playerUnreadable), broken);
  // The log names the key under which the old text was put.
  EXPECT_TRUE(log.Contains("playerUnreadable"));
}

TEST_F(GameTest, PasswordIsNeverLoggedNorStoredInTheClear) {
  engine::ScopedLogCapture log;
  GameManager& game = Game();
  game.player.UserName = "someone";
  game.player.Password = "pa55-word-xyz";
  game.playerExtra.UserToken = "tok-123456";
  game.player.Save();
  // Runs start-up once more, now with secrets in the records, so that its messages are covered
  // too.
  game.InitializeGame();
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.find("pa55-word-xyz"), std::string::npos) << line;
    EXPECT_EQ(line.find("tok-123456"), std::string::npos) << line;
  }
  // Pending changes must reach the disk first, or the files read below might not contain the saved
  // record.
  engine::Preferences::Flush();
  std::string secureFile = engine::ReadWholeFile(engine::Preferences::Secure().File()).value();
  // Looks for a short piece of the password, so a partial copy is caught as well.
  EXPECT_EQ(secureFile.find("pa55"), std::string::npos);
  EXPECT_EQ(engine::ReadWholeFile(engine::Preferences::Plain().File()).value().find("pa55"), std::string::npos);
  // Shows that the password was not simply dropped, which would have let the searches above pass.
  EXPECT_EQ(game.player.Password, "pa55-word-xyz");
}

// A record cut off inside a secret must not quote the secret when its parse failure is reported.
TEST_F(GameTest, UnreadableRecordsAreReportedWithoutTheirSecrets) {
  // Both texts end inside the secret, without a closing quote. A JSON parser's error message may
  // quote the last text it read, which here would be the secret.
  Prefs::Set(keys::player, R"({"UserName":"someone","Password":"pa55-word-xyz)");
  Prefs::Set(keys::playerExtra, R"({"Energy":0,"UserToken":"tok-123456)");
  engine::ScopedLogCapture log;
  Player::Load();
  PlayerExtra::Load();
  // The failures must still be reported under the record's name; an empty log would otherwise pass
  // the search below.
  EXPECT_TRUE(log.Contains("Player:"));
  EXPECT_TRUE(log.Contains("PlayerExtra:"));
  for (const auto& line : log.Lines()) {
    // Short pieces are searched for, because an error message may quote only part of a value.
    EXPECT_EQ(line.find("pa55"), std::string::npos) << line;
    EXPECT_EQ(line.find("tok-"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace tarvix
