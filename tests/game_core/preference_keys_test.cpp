/*
 * Checks the typed preference keys: the names they are stored under, the store each one uses and
 * the value it gives when nothing is stored. A key carries all of this itself, so callers of Prefs
 * pass just the key and, for Set, a value. To see where a value landed, the last test writes
 * through Prefs and then reads the engine's two stores by plain name.
 */
#include "Helper_Scripts/PreferenceKeys.h"
#include "Helper_Scripts/Prefs.h"
#include "game_fixture.h"

namespace tarvix {
namespace {

using testing::GameTest;

TEST(PreferenceKeys, KeysBuiltFromNumbersJoinAsStored) {
  EXPECT_EQ(keys::OnlineCharacter(3).name, "OnlineCharacter3");
  EXPECT_EQ(keys::StickerPack(12).name, "StickerPack12");
  // Some keys join the number directly and others put an underscore before it. The names are what
  // is on disk, so changing a join would leave stored values unfound.
  EXPECT_EQ(keys::PrizeClaimed(17).name, "PrizeClaimed_17");
  EXPECT_EQ(keys::Presents(5).name, "Presents_5");
  EXPECT_EQ(keys::CookieLevelStatus(Lang::Fa).name, "cookieFaLevelStatus");
  EXPECT_EQ(keys::CookieLevelStatus(Lang::En).name, "cookieEnLevelStatus");
}

TEST(PreferenceKeys, PrefixMembersAreNamedAndNumberedInOrder) {
  const std::pair<PreferencePrefixes, std::string_view> members[] = {
      {PreferencePrefixes::IsTelegramJoinedClaimed, "IsTelegramJoinedClaimed"},
      {PreferencePrefixes::ClientCode, "ClientCode"},
      {PreferencePrefixes::CoinCountChecked, "CoinCountChecked"},
      {PreferencePrefixes::IsFirstTime, "IsFirstTime"},
      {PreferencePrefixes::Presents, "Presents"},
      {PreferencePrefixes::Hl, "Hl"},
      {PreferencePrefixes::IsInstaJoinedClaimed, "IsInstaJoinedClaimed"}};
  for (auto [member, name] : members) EXPECT_EQ(ToString(member), name);
  // The numbers are pinned as well as the names, so a member that is added or moved must leave
  // ClientCode at 4 and IsInstaJoinedClaimed at 17.
  EXPECT_EQ(static_cast<int>(PreferencePrefixes::ClientCode), 4);
  EXPECT_EQ(static_cast<int>(PreferencePrefixes::IsInstaJoinedClaimed), 17);
  EXPECT_EQ(keys::OnlinePlayCount.name, "OnlinePlayCount");
}

// Each key lands in its own store with its own default.
TEST_F(GameTest, KeysUseTheirStoreAndDefault) {
  // Nothing is stored yet, and this flag is true while isMute is false, so the default belongs to
  // the key and not to its type.
  EXPECT_TRUE(Prefs::Get(keys::OnlineTutorialAvailable));
  EXPECT_FALSE(Prefs::Get(keys::isMute));
  EXPECT_EQ(Prefs::Get(keys::currentEpisode), 0);
  EXPECT_FALSE(Prefs::Has(keys::UserExists));

  Prefs::Set(keys::isMute, true);
  Prefs::Set(keys::OnlinePlayCount, 3);
  Prefs::Set(keys::currentEpisode, 2);
  Prefs::Set(keys::Presents(9), 4);
  Prefs::Set(keys::PrizeClaimed(9), true);
  EXPECT_TRUE(engine::Preferences::Secure().GetBool("isMute"));
  EXPECT_EQ(engine::Preferences::Secure().GetInt("OnlinePlayCount"), 3);
  EXPECT_EQ(engine::Preferences::Plain().GetInt("currentEpisode"), 2);
  EXPECT_EQ(engine::Preferences::Plain().GetInt("Presents_9"), 4);
  EXPECT_TRUE(engine::Preferences::Secure().GetBool("PrizeClaimed_9"));
  // A value goes to one store only; the secure one holds isMute and the plain one knows nothing of
  // it.
  EXPECT_FALSE(engine::Preferences::Plain().HasKey("isMute"));

  // Clears both stores: isMute was in the secure one and Presents_9 in the plain one, and both are
  // back at their defaults.
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::Get(keys::isMute));
  EXPECT_EQ(Prefs::Get(keys::Presents(9)), 0);
}

}  // namespace
}  // namespace tarvix
