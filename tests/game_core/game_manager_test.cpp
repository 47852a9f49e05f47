/*
 * Checks the game manager's rules by putting a player into the store or straight into memory,
 * running one operation, and comparing the result with what memory and the store then hold. Tests
 * that need start-up call Game(), so whatever start-up reads must be stored before that call;
 * others build a local GameManager and run just the step under test. Screens are replaced by
 * callbacks on the shared hooks, and sounds are read from the call list of the null audio backend.
 * Expected level ids come from Ids, which numbers them as the fixture's catalogs do.
 */
#include <fstream>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Level_Scripts/LevelCatalogs.h"
#include "engine/audio/audio_backend.h"
#include "game_fixture.h"

namespace tarvix {
namespace {

using testing::GameTest;

// The range is half open: Ids("f04-", 0, 10) gives the ten ids f04-0 to f04-9, so with `from` at 0
// the second number is also the count.
std::vector<std::string> Ids(std::string_view prefix, int from, int to) {
  std::vector<std::string> ids;
  for (int i = from; i < to; ++i) ids.push_back(std::string(prefix) + std::to_string(i));
  return ids;
}

// Stores a player as an earlier run left it.
void StorePlayer(const Player& player) { Prefs::Set(keys::player, engine::Json(player).dump()); }

// Even with nothing to correct or merge, the first start must mark the coin check and the donut
// merge as done, or a later start would apply them to newer progress.
TEST_F(GameTest, StartUpMakesTheClientCodeOnceAndMarksTheInstall) {
  GameManager& game = Game();
  std::string code = Prefs::Get(keys::ClientCode);
  EXPECT_EQ(code.size(), 10u);
  EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
  // Asking again must return the stored code instead of drawing another.
  EXPECT_EQ(game.CheckClientCode(), code);
  EXPECT_TRUE(engine::DateTime::ParseSqlText(Prefs::Get(keys::UserExists)));
  EXPECT_TRUE(Prefs::Get(keys::CoinCountChecked));
  EXPECT_EQ(Prefs::Get(keys::isDonutLevelsCombined), "done");
  EXPECT_EQ(game.selectedMode, GameplayModes::DonutMode_1);
  EXPECT_EQ(game.allStory.size(), 1u);
  // The first line alone must parse as JSON, so the event may not spread over several lines.
  std::ifstream analytics(engine::AnalyticsFile());
  std::string line;
  ASSERT_TRUE(std::getline(analytics, line));
  EXPECT_EQ(engine::Json::parse(line)["event"], "Build : 1.0.0");
}

// A balance above 7000 is cut to 100 and a request is sent: 7001 becomes 100, 7000 stays, and 9000
// stays too when the check was marked as done before.
TEST_F(GameTest, CoinCeilingRunsOncePerInstall) {
  struct Case {
    int coins;
    bool checkedBefore;
    int expected;
    bool requestSent;
  };
  const Case cases[] = {{7001, false, 100, true}, {7000, false, 7000, false}, {9000, true, 9000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    // Without this wipe the mark set by the 7001 case would still be there for the 7000 case,
    // which would then pass without its balance being looked at.
    Prefs::DeleteAll();
    Player stored = Player::NewPlayer();
    stored.CoinCount = c.coins;
    StorePlayer(stored);
    // Written only when true, so the other cases run with the key missing rather than with a
    // stored false.
    if (c.checkedBefore) Prefs::Set(keys::CoinCountChecked, true);
    int requests = 0;
    // The request must come with an empty callback: nothing is to run after it.
    GameManager::hooks.sendInitialDataRequest = [&](std::function<void()> after) {
      ++requests;
      EXPECT_FALSE(after);
    };
    // A local manager lets start-up run afresh on the player stored for this case.
    GameManager game;
    game.InitializeGame();
    EXPECT_EQ(game.player.CoinCount, c.expected);
    // Loading again shows that the cut was saved and not just made in memory.
    EXPECT_EQ(Player::Load().CoinCount, c.expected);
    EXPECT_EQ(requests, c.requestSent ? 1 : 0);
    EXPECT_TRUE(Prefs::Get(keys::CoinCountChecked));
  }
}

// An older record may carry an account id but no token; start-up copies the id into the extra
// record and saves it there.
TEST_F(GameTest, OldAccountIdBecomesTheTokenWhenThereIsNone) {
  Player stored = Player::NewPlayer();
  stored.UserId = "old-id";
  StorePlayer(stored);
  GameManager& game = Game();
  EXPECT_EQ(game.playerExtra.UserToken, "old-id");
  EXPECT_EQ(PlayerExtra::Load().UserToken, "old-id");

  // With a token in place the old id must not win again. The token is saved first, so memory and
  // store agree before start-up is repeated.
  game.playerExtra.UserToken = "newer";
  game.playerExtra.Save();
  game.InitializeGame();
  EXPECT_EQ(game.playerExtra.UserToken, "newer");
}

// Empty lists add neither text nor a separator. The order is fixed by the method, not by which
// list was filled first: here the cookie list is set before the donut list but comes after it in
// the text.
TEST_F(GameTest, LastStagesTextNamesTheLastIdOfEachList) {
  GameManager& game = Game();
  EXPECT_EQ(game.GetLastStagesIds(), "");
  game.player.CookieModeFaCompletedLevels = {"f04-0", "f04-1"};
  EXPECT_EQ(game.GetLastStagesIds(), "f04-1");
  game.player.DonutMode1FaCompletedLevels = {"f01-0"};
  game.player.BonzaModeEnCompletedLevels = {"e02-0", "e02-5"};
  game.player.DonutMode2EnCompletedLevels = {"x"};
  EXPECT_EQ(game.GetLastStagesIds(), "f01-0;x;f04-1;e02-5");
}

// The text names only the last id of a list, so reading it back fills in the catalog's levels from
// the first up to that id.
TEST_F(GameTest, LastStagesTextRebuildsTheListsFromTheCatalogs) {
  GameManager& game = Game();
  // Seeded so that the empty text can be seen to clear a list instead of leaving it as it was.
  game.player.BonzaModeFaCompletedLevels = {"stale"};
  game.SetLastStagesIds("");
  EXPECT_EQ(game.GetLastStagesIds(), "");

  game.SetLastStagesIds("f04-9");  // the 10th Persian word-connect level
  EXPECT_EQ(game.player.CookieModeFaCompletedLevels, Ids("f04-", 0, 10));

  game.SetLastStagesIds("x99-1;f02-2;f04-999;f01-1;e04-0");  // unknown prefix, unknown id, a catalog without e04 ids
  // The ten ids from the call before must be gone: a call starts from empty lists, and f04-999
  // matches no level up to which the list could be filled.
  EXPECT_TRUE(game.player.CookieModeFaCompletedLevels.empty());
  EXPECT_TRUE(game.player.CookieModeEnCompletedLevels.empty());
  EXPECT_EQ(game.player.BonzaModeFaCompletedLevels, Ids("f02-", 0, 3));
  EXPECT_EQ(game.player.DonutMode1FaCompletedLevels, Ids("f01-", 0, 2));

  // The furthest id decides, whatever the order: f01-2 stands for three levels, f01-4 extends them
  // to five, and f01-1 neither repeats nor shortens anything.
  game.SetLastStagesIds("f01-2;f03-x;f01-4;f01-1");  // one list named several times: each id once
  EXPECT_EQ(game.player.DonutMode1FaCompletedLevels, Ids("f01-", 0, 5));
  EXPECT_EQ(game.GetLastStagesIds(), "f01-4");
}

// From 370 finished levels in the first Persian donut list, the second list is folded into it and
// emptied; below that both stay. The step marks itself as done in either case.
TEST_F(GameTest, DonutProgressMergesOnce) {
  struct Case {
    int first, second;
    std::vector<std::string> expected;
  };
  // What 372 and 5 must give: the first 370 ids, then the five f03 ids, 375 in all. The f01 ids
  // 370 and 371 drop out.
  auto merged = Ids("f01-", 0, 370);
  for (auto& id : Ids("f03-", 0, 5)) merged.push_back(id);
  // With 375 and 3, the same joining would give 373 ids, fewer than the player already has, so the
  // first list stays whole. With 369 the limit is missed by one and nothing moves.
  const Case cases[] = {{375, 3, Ids("f01-", 0, 375)}, {372, 5, merged}, {369, 5, Ids("f01-", 0, 369)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
    Prefs::DeleteAll();
    Player stored = Player::NewPlayer();
    stored.DonutMode1FaCompletedLevels = Ids("f01-", 0, c.first);
    stored.DonutMode2FaCompletedLevels = Ids("f03-", 0, c.second);
    StorePlayer(stored);
    GameManager game;
    // The player is loaded by hand and the merge called directly, so no other start-up step can
    // touch the lists.
    game.player = Player::Load();
    game.CheckForDonutLevelsCombine();
    EXPECT_EQ(game.player.DonutMode1FaCompletedLevels, c.expected);
    // The second list is emptied even where its ids were not taken over, as with 375 and 3, and
    // the stored player must show the same.
    bool ran = c.first >= 370;
    EXPECT_EQ(game.player.DonutMode2FaCompletedLevels.empty(), ran);
    EXPECT_EQ(Player::Load().DonutMode2FaCompletedLevels.empty(), ran);
    EXPECT_EQ(Prefs::Get(keys::isDonutLevelsCombined), "done");
  }
  // Once marked done, later progress is left alone.
  GameManager game;
  // The mark left by the last pass of the loop is still stored. The same 372 and 5 that merged
  // above must therefore stay apart now.
  game.player.DonutMode1FaCompletedLevels = Ids("f01-", 0, 372);
  game.player.DonutMode2FaCompletedLevels = Ids("f03-", 0, 5);
  game.CheckForDonutLevelsCombine();
  EXPECT_EQ(game.player.DonutMode2FaCompletedLevels.size(), 5u);
}

// Two modes are open from the start, and a number cast to a mode that has no rule counts as
// locked. Jelly depends on the story: the answer changes as soon as the stored episode does,
// without a new start-up.
TEST_F(GameTest, FreshPlayerSeesTheStartingLocks) {
  GameManager& game = Game();
  EXPECT_TRUE(game.isModeLocked(GameplayModes::DonutMode_1));
  EXPECT_FALSE(game.isModeLocked(GameplayModes::DonutMode_2));
  EXPECT_TRUE(game.isModeLocked(GameplayModes::BonzaMode));
  EXPECT_FALSE(game.isModeLocked(GameplayModes::CookieMode));
  EXPECT_TRUE(game.isModeLocked(GameplayModes::JellyMode));
  EXPECT_TRUE(game.isModeLocked(static_cast<GameplayModes>(9)));
  Prefs::Set(keys::currentEpisode, 1);
  EXPECT_FALSE(game.isModeLocked(GameplayModes::JellyMode));
}

// Persian rows open at 30, English rows only above 30; own completions and purchases always open.
TEST_F(GameTest, LockThresholds) {
  // `set` is a plain function pointer, so the lambdas in the table cannot capture; each puts all
  // it needs into the player it is given.
  struct Case {
    const char* what;
    void (*set)(Player&);
    GameplayModes mode;
    bool locked;
  };
  // The English rows look at the Persian list of the same mode. Persian bonza looks at Persian
  // donut, and Persian donut at Persian cookie. Pairs such as 29 and 30, or 30 and 31, pin the
  // exact limit, so a change between "at least" and "more than" shows up.
  const Case cases[] = {
      {"bonza fa at 30 donut fa", [](Player& p) { p.DonutMode1FaCompletedLevels = Ids("f01-", 0, 30); }, GameplayModes::BonzaMode, false},
      {"bonza fa at 29 donut fa", [](Player& p) { p.DonutMode1FaCompletedLevels = Ids("f01-", 0, 29); }, GameplayModes::BonzaMode, true},
      {"bonza en at 30 bonza fa", [](Player& p) { p.BonzaModeLang = Lang::En; p.BonzaModeFaCompletedLevels = Ids("f02-", 0, 30); }, GameplayModes::BonzaMode, true},
      {"bonza en at 31 bonza fa", [](Player& p) { p.BonzaModeLang = Lang::En; p.BonzaModeFaCompletedLevels = Ids("f02-", 0, 31); }, GameplayModes::BonzaMode, false},
      {"donut1 fa at 30 cookie fa", [](Player& p) { p.CookieModeFaCompletedLevels = Ids("f04-", 0, 30); }, GameplayModes::DonutMode_1, false},
      {"donut1 fa bought", [](Player& p) { p.isDonut1_Fa_Unlocked = true; }, GameplayModes::DonutMode_1, false},
      {"donut1 fa one played", [](Player& p) { p.DonutMode1FaCompletedLevels = {"f01-0"}; }, GameplayModes::DonutMode_1, false},
      {"donut1 en at 30 donut fa", [](Player& p) { p.DonutMode1Lang = Lang::En; p.DonutMode1FaCompletedLevels = Ids("f01-", 0, 30); }, GameplayModes::DonutMode_1, true},
      {"donut1 en at 31 donut fa", [](Player& p) { p.DonutMode1Lang = Lang::En; p.DonutMode1FaCompletedLevels = Ids("f01-", 0, 31); }, GameplayModes::DonutMode_1, false},
      {"cookie en at 30", [](Player& p) { p.CookieModeLang = Lang::En; p.CookieModeFaCompletedLevels = Ids("f04-", 0, 30); }, GameplayModes::CookieMode, true},
      {"cookie en at 31", [](Player& p) { p.CookieModeLang = Lang::En; p.CookieModeFaCompletedLevels = Ids("f04-", 0, 31); }, GameplayModes::CookieMode, false},
      {"cookie en bought", [](Player& p) { p.CookieModeLang = Lang::En; p.isCookie_En_Unlocked = true; }, GameplayModes::CookieMode, false},
      {"cookie en one played", [](Player& p) { p.CookieModeLang = Lang::En; p.CookieModeEnCompletedLevels = {"e04-0"}; }, GameplayModes::CookieMode, false},
  };
  GameManager game;
  for (const auto& c : cases) {
    // A new player for each row keeps the levels and purchases of the row before from opening a
    // mode. Rows that set no language run with the new player's own.
    game.player = Player::NewPlayer();
    c.set(game.player);
    EXPECT_EQ(game.isModeLocked(c.mode), c.locked) << c.what;
  }
}

// Levels count from 0, so the number of completed ids is also the number of the next level: after
// "a" and "b" it is 2. Only the length of the list matters here, not the ids in it.
TEST_F(GameTest, LastLevelIsTheFirstNotYetCompletedOfTheSelectedList) {
  GameManager game;
  game.player.DonutMode2EnCompletedLevels = {"a", "b"};
  game.player.CookieModeFaCompletedLevels = {"a"};
  struct Case {
    GameplayModes mode;
    Lang lang;
    int last;
  };
  const Case cases[] = {{GameplayModes::DonutMode_1, Lang::Fa, 0}, {GameplayModes::DonutMode_2, Lang::En, 2},
                        {GameplayModes::DonutMode_2, Lang::Fa, 0}, {GameplayModes::BonzaMode, Lang::En, 0},
                        {GameplayModes::CookieMode, Lang::Fa, 1}};
  for (const auto& c : cases) {
    // The list is picked by the manager's selected mode and language; the language fields of the
    // player are left alone here.
    game.selectedMode = c.mode;
    game.selectedLang = c.lang;
    EXPECT_TRUE(game.IsLastLevel(c.last)) << ToString(c.mode);
    EXPECT_FALSE(game.IsLastLevel(c.last + 1)) << ToString(c.mode);
  }
  // Jelly has no last level in this sense, not even 0, which an empty list gives for the other
  // modes.
  game.selectedMode = GameplayModes::JellyMode;
  for (int n : {0, 1, 2}) EXPECT_FALSE(game.IsLastLevel(n));
}

// A change of language flips one mode between Persian and English, moves its file names along, and
// saves the player. For jelly the call leaves the path as it was.
TEST_F(GameTest, FileNamesFollowEachModesLanguage) {
  GameManager& game = Game();
  game.ChangeLanguage(GameplayModes::CookieMode);
  game.ChangeLanguage(GameplayModes::DonutMode_2);
  game.ChangeLanguage(GameplayModes::JellyMode);
  EXPECT_EQ(game.cookieLevelsJsonPath, "Levels/cookie-levels-en");
  EXPECT_EQ(game.patterns2JsonPath, "Levels/patterns-en");
  EXPECT_EQ(game.donut2LevelsJsonPath, "Levels/donut2-levels-en");
  EXPECT_EQ(game.patterns1JsonPath, "Levels/patterns-fa");
  EXPECT_EQ(game.bonzaLevelsJsonPath, "Levels/bonza-levels-fa");
  EXPECT_EQ(game.jellyLevelsJsonPath, "Levels/jelly-levels-fa");
  EXPECT_EQ(Player::Load().CookieModeLang, Lang::En);
  // Taken before the English load, to show that loading one language does not overwrite the level
  // count of the other.
  const int persianCount = LevelSelectCounts::cookieFaLevelcount;
  EXPECT_EQ(game.LoadCookieLevels().size(), 3u);  // the English file, through the same loader
  EXPECT_EQ(LevelSelectCounts::cookieEnLevelcount, 3);
  EXPECT_EQ(LevelSelectCounts::cookieFaLevelcount, persianCount);

  // The Persian catalogs are loaded whatever the languages, which are then restored.
  game.LoadAllLevels();
  EXPECT_EQ(game.allCookieFaLevels.size(), 40u);
  // The fixture writes this answer as "a b"; the loader takes the space out.
  EXPECT_EQ(game.allCookieFaLevels[0].Answers, std::vector<std::string>{"ab"});
  EXPECT_EQ(game.allDonut1FaLevels.size(), 400u);
  // Loading the Persian files must not leave the player or the path switched to Persian.
  EXPECT_EQ(game.player.CookieModeLang, Lang::En);
  EXPECT_EQ(game.cookieLevelsJsonPath, "Levels/cookie-levels-en");
  // A second change goes back to Persian, so the call is a toggle.
  game.ChangeLanguage(GameplayModes::CookieMode);
  EXPECT_EQ(game.cookieLevelsJsonPath, "Levels/cookie-levels-fa");
}

// Saving a level again replaces its old status: level 3 goes from true to false and keeps a single
// entry.
TEST_F(GameTest, WordConnectLevelStatusIsKeptPerLanguage) {
  GameManager& game = Game();
  EXPECT_TRUE(game.cookieFaLevelStatus.empty());
  game.SaveCookieLevelStatus(3, true, "Fa");
  game.SaveCookieLevelStatus(12, false, "Fa");
  game.SaveCookieLevelStatus(0, true, "En");
  game.SaveCookieLevelStatus(3, false, "Fa");
  // Levels are written in the order of their numbers; sorted as text, "12" would come before "3".
  EXPECT_EQ(Prefs::Get(keys::cookieFaLevelStatus), R"({"3":false,"12":false})");
  EXPECT_EQ(Prefs::Get(keys::cookieEnLevelStatus), R"({"0":true})");
  // Emptied so that the next check can only pass on what is read from the store.
  game.cookieFaLevelStatus.clear();
  game.GetCookieLevelStatus();
  EXPECT_EQ(game.cookieFaLevelStatus, (std::map<int, bool>{{3, false}, {12, false}}));
  // Unreadable text must give an empty map, and the entry for level 0 held in memory must not
  // outlive it.
  Prefs::Set(keys::cookieEnLevelStatus, "{broken");
  game.GetCookieLevelStatus();
  EXPECT_TRUE(game.cookieEnLevelStatus.empty());
}

// One coin short, 501 against 500, closes the panel and changes nothing. At 400 the mode opens,
// with 100 coins left and saved.
TEST_F(GameTest, BuyingAModeTakesItsPriceOrClosesThePanel) {
  GameManager& game = Game();
  int panelsClosed = 0, coinRefreshes = 0;
  GameManager::hooks.closeLockedModePanel = [&] { ++panelsClosed; };
  GameManager::hooks.coinDisplays[""] = [&] { ++coinRefreshes; };  // the screen open in this test has no name
  game.UnlockModeWithCoin(GameplayModes::BonzaMode, Lang::Fa, 501);
  EXPECT_EQ(panelsClosed, 1);
  EXPECT_FALSE(game.player.isBonza_Fa_Unlocked);
  EXPECT_EQ(game.player.CoinCount, 500);

  game.UnlockModeWithCoin(GameplayModes::BonzaMode, Lang::Fa, 400);
  EXPECT_TRUE(game.player.isBonza_Fa_Unlocked);
  // The purchase alone opens the mode, as no donut level has been completed.
  EXPECT_FALSE(game.isModeLocked(GameplayModes::BonzaMode));
  EXPECT_EQ(Player::Load().CoinCount, 100);
  game.DeductCoins(30);
  EXPECT_EQ(Player::Load().CoinCount, 70);
  // One refresh for the purchase and one for the 30 coins; the refused purchase caused none.
  EXPECT_EQ(coinRefreshes, 2);
  // The cast is unchecked and relies on the test runtime using the null backend, which records
  // calls.
  auto& audio = static_cast<engine::NullAudioBackend&>(runtime.audio().backend());
  ASSERT_FALSE(audio.calls.empty());
  EXPECT_EQ(audio.calls.back().what, "PlayOneShot");
  EXPECT_EQ(audio.calls.back().clip, "tapClip");
}

TEST_F(GameTest, EachCueOperationPlaysItsOwnClipOnceOverWhateverPlays) {
  GameManager& game = Game();
  // Clip names do not all follow the method names: PlayDonutSwapTilesClip plays
  // "donut_swipeTiles", for example. The table spells out the pairs, so renaming either side shows
  // up here.
  const std::pair<void (GameManager::*)(), const char*> cues[] = {
      {&GameManager::PlayTapClip, "tapClip"},
      {&GameManager::PlayLevelFinishClip, "levelFinishClip"},
      {&GameManager::PlayGetCoinClip, "getCoinClip"},
      {&GameManager::PlayFailClip, "failClip"},
      {&GameManager::PlayWheelWinClip, "wheelWin"},
      {&GameManager::PlayWheelRotateClip, "wheelRotate"},
      {&GameManager::PlayWordFoundClip, "wordFoundClip"},
      {&GameManager::PlayCookieRevealWordClip, "cookie_revealWord"},
      {&GameManager::PlayCookieChooseCookieClip, "cookie_chooseCookie"},
      {&GameManager::PlayCookieShuffleClip, "cookie_shuffle"},
      {&GameManager::PlayCookieWrongWordClip, "cookie_WrongWord"},
      {&GameManager::PlayCookieDuplicateWordClip, "cookie_duplicateWord"},
      {&GameManager::PlayCookieDummyWordFoundClip, "cookie_dummyWordFound"},
      {&GameManager::PlayDonutHelpClip, "donut_Help"},
      {&GameManager::PlayDonutChooseTileClip, "donut_chooseTile"},
      {&GameManager::PlayDonutSwapTilesClip, "donut_swipeTiles"},
      {&GameManager::PlaySkipDialogClip, "skipDialog"},
      {&GameManager::PlayUnlockLevelClip, "unlockLevel"}};
  auto& audio = static_cast<engine::NullAudioBackend&>(runtime.audio().backend());
  for (auto [play, clip] : cues) {
    (game.*play)();
    // Stops the test before back() is called on an empty list, which would be undefined behaviour.
    ASSERT_FALSE(audio.calls.empty());
    EXPECT_EQ(audio.calls.back().what, "PlayOneShot") << clip;
    EXPECT_EQ(audio.calls.back().clip, clip);
  }
}

TEST_F(GameTest, ForcedUpdateIsFlaggedAndShown) {
  GameManager& game = Game();
  bool shown = false;
  // The callback writes to a local of this test, so it has to run inside the call below.
  GameManager::hooks.showForceUpdatePopup = [&] { shown = true; };
  game.HandleForceUpdate();
  EXPECT_TRUE(game.isForceUpdate);
  EXPECT_TRUE(shown);
}

// The setting has to be stored before Game(), because start-up is what reads it.
TEST_F(GameTest, MuteIsReadAtStartUp) {
  Prefs::Set(keys::isMute, true);
  EXPECT_TRUE(Game().isMute);
}

}  // namespace
}  // namespace tarvix
