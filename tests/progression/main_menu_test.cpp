/*
 * Runs the main menu as a loaded scene on the virtual clock. Each test puts the player's data and
 * any start flags in place, calls Menu() to build and open the scene, then uses the menu's
 * handlers or the back key and reads panels, texts and coins back. State that decides how the menu
 * opens has to be written before Menu(), since the scene has already started when it returns. The
 * first test needs no scene and checks the unlock prices directly.
 */
#include "Level_Scripts/LevelSelectManager.h"
#include "Menu_Scripts/LockedModeOffer.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/util/settings.h"
#include "Popup_Scripts/SignupPopup.h"
#include "engine/text/persian.h"
#include "engine/ui/toast.h"
#include "Popup_Scripts/PopupManager.h"
#include "progression_fixture.h"
#include "rewards/VideoAd_Scripts/VideoAdManager.h"
#include "story/TutorialScript.h"

namespace tarvix::testing {
namespace {

class MainMenuTest : public ProgressionTest {
 protected:
  // Loads the scene and runs two frames before it reads MainMenuScript::instance, so the menu has
  // started by the time a test gets it. Call it once per test, after the starting state is set.
  MainMenuScript& Menu() {
    Game().player.UserName = "Sara";  // registered: the start does not open the sign-up screen
    runtime.scenes().Register("MainMenu", BuildMainMenu);
    runtime.scenes().LoadScene("MainMenu");
    runtime.AdvanceFrames(2);
    // Quitting only raises a counter here, so a test can tell a back press that quits from one
    // that merely warns.
    MainMenuScript::quitApplication = [this] { ++quits; };
    return *MainMenuScript::instance;
  }
  // The key is only noted by KeyDown; the frame that follows lets the menu act on it, so results
  // can be read as soon as this returns.
  void PressBack() {
    runtime.input().KeyDown(engine::Key::Back);
    runtime.AdvanceFrames(1);
  }
  int quits = 0;
};

TEST(LockedModeOffer, EachLockedModeNamesItsConditionAndPrice) {
  EXPECT_EQ(OfferFor(GameplayModes::DonutMode_1, Lang::Fa).price, 200);
  EXPECT_EQ(OfferFor(GameplayModes::BonzaMode, Lang::Fa).price, 400);
  EXPECT_EQ(OfferFor(GameplayModes::DonutMode_2, Lang::Fa).price, 2000);
  EXPECT_EQ(OfferFor(GameplayModes::CookieMode, Lang::Fa), (LockedModeOffer{"", 2000}));
  // The Persian prices differ by mode (200, 400, 2000), while these three English parts share one
  // price.
  for (GameplayModes mode : {GameplayModes::DonutMode_1, GameplayModes::BonzaMode, GameplayModes::CookieMode})
    EXPECT_EQ(OfferFor(mode, Lang::En).price, 2000);
}

TEST_F(MainMenuTest, PlayThenAnOpenModeShowsItsLevelSelect) {
  MainMenuScript& menu = Menu();
  menu.OnPointerDownPlay();
  EXPECT_FALSE(menu.mainPanel->activeSelf());
  EXPECT_TRUE(menu.modeSelectPanel->activeSelf());
  menu.SelectMode("CookieMode");
  EXPECT_EQ(Game().selectedMode, GameplayModes::CookieMode);
  EXPECT_TRUE(menu.levelSelect->node().activeSelf());
  // A single call closes both layers, the level select and the mode select beneath it, and brings
  // the main panel back.
  menu.CloseModeSelect();
  EXPECT_TRUE(menu.mainPanel->activeSelf());
  EXPECT_FALSE(menu.levelSelect->node().activeSelf());
}

TEST_F(MainMenuTest, ALockedModeOffersItsUnlockAndTheStoryStaysShutSilently) {
  MainMenuScript& menu = Menu();
  menu.OnPointerDownPlay();
  menu.SelectMode("DonutMode_1");  // fewer than 30 word-connect levels
  EXPECT_TRUE(menu.notEnoughStarsPanel->activeSelf());
  EXPECT_EQ(menu.coinNeededToUnlock, 200);
  EXPECT_EQ(menu.unlockPriceText->text, engine::PersianDisplay("با 200 سکه بازش میکنم"));
  EXPECT_FALSE(menu.levelSelect->node().activeSelf());
  Game().player.CoinCount = 150;  // too few: the offer closes and nothing is bought
  menu.UnlockModeWithCoin();
  EXPECT_FALSE(menu.notEnoughStarsPanel->activeSelf());
  EXPECT_TRUE(Game().isModeLocked(GameplayModes::DonutMode_1));
  // The refused purchase closed the offer, so the mode is selected again to get a new one. 500
  // coins cover the price of 200 and leave 300.
  Game().player.CoinCount = 500;
  menu.SelectMode("DonutMode_1");
  const int coins = Game().player.CoinCount;
  menu.UnlockModeWithCoin();
  EXPECT_EQ(Game().player.CoinCount, coins - 200);
  EXPECT_FALSE(Game().isModeLocked(GameplayModes::DonutMode_1));

  menu.ChangeLanguage("CookieMode");  // the English part has its own price
  // Index 3 is the CookieMode entry in the list of mode buttons.
  EXPECT_EQ(menu.modeButtons[3].languageButton->picture, "icon_lang_en");
  menu.SelectMode("CookieMode");
  EXPECT_EQ(menu.coinNeededToUnlock, 2000);

  // The CookieMode offer is still open and must be closed first, or the next check would see that
  // panel instead of what JellyMode did.
  menu.CloseNotEnoughStarsPanel();
  menu.SelectMode("JellyMode");
  EXPECT_FALSE(menu.notEnoughStarsPanel->activeSelf());
  EXPECT_FALSE(menu.levelSelect->node().activeSelf());
}

// Each back press undoes one layer only: the offer, then the mode select, and on the bare main
// panel it starts the two-press quit.
TEST_F(MainMenuTest, BackClosesTheLockedModeOfferThenTheModeSelectThenAsksTwiceBeforeQuitting) {
  MainMenuScript& menu = Menu();
  menu.OnPointerDownPlay();
  menu.SelectMode("DonutMode_1");
  ASSERT_TRUE(menu.notEnoughStarsPanel->activeInHierarchy());
  PressBack();
  EXPECT_FALSE(menu.notEnoughStarsPanel->activeInHierarchy());
  EXPECT_TRUE(menu.modeSelectPanel->activeInHierarchy());
  EXPECT_FALSE(menu.mainPanel->activeSelf());
  PressBack();
  EXPECT_TRUE(menu.mainPanel->activeSelf());
  EXPECT_EQ(quits, 0);
  PressBack();
  ASSERT_NE(runtime.toasts().current(), nullptr);
  // 2.1 seconds outlast the time allowed for the second press, so the next press counts as a first
  // one again. The press after that comes one frame later and quits.
  runtime.Advance(2.1);
  PressBack();  // too late: only the toast again
  EXPECT_EQ(quits, 0);
  PressBack();
  EXPECT_EQ(quits, 1);
}

TEST_F(MainMenuTest, TheOpenLeaderboardHoldsThePagesAndBackClosesIt) {
  MainMenuScript& menu = Menu();
  engine::Node* board = runtime.scenes().root().Find("Canvas/Leaderboard");
  ASSERT_NE(board, nullptr);
  // The board is switched on directly, so the menu has to notice that it is active rather than
  // rely on being told it was opened.
  board->SetActive(true);
  EXPECT_FALSE(menu.CanSwipe()) << "the pages stay put under the popup";
  PressBack();
  EXPECT_FALSE(board->activeSelf());
  EXPECT_TRUE(menu.CanSwipe());
  EXPECT_EQ(runtime.toasts().current(), nullptr) << "that back was the popup's, not the first of two to quit";
}

TEST_F(MainMenuTest, TheStoryEntryListsTheEpisodesOnceOneIsFinished) {
  // This one value is what opens the story: without it, selecting JellyMode shows neither a level
  // select nor an offer. It is set before the menu starts.
  Prefs::Set(keys::currentEpisode, 1);
  MainMenuScript& menu = Menu();
  menu.OnPointerDownPlay();
  menu.SelectMode("JellyMode");
  ASSERT_TRUE(menu.levelSelect->node().activeSelf());
  // The tiles are counted after half a second of virtual time, not straight after the selection.
  runtime.Advance(0.5);
  EXPECT_EQ(menu.levelSelect->tiles().size(), 2u);  // the story file's two episodes
  EXPECT_FALSE(menu.levelSelect->seasonNameText->node().activeSelf());
}

TEST_F(MainMenuTest, AVideoWatchedInTheMenuOffersTwentyFiveCoinsToClaim) {
  Menu();
  const int coins = Game().player.CoinCount;
  ASSERT_TRUE(VideoAdManager::instance->IsAdAvailable());
  // No time passes between this call and the check of the popup, so the reward arrives within
  // ShowAd itself.
  VideoAdManager::instance->ShowAd();
  ASSERT_TRUE(PopupManager::instance->claimPrizePopup->activeSelf());
  EXPECT_EQ(Game().player.CoinCount, coins);  // nothing before the claim
  PopupManager::instance->ClaimPrize();
  EXPECT_EQ(Game().player.CoinCount, coins + 25);
  EXPECT_FALSE(PopupManager::instance->claimPrizePopup->activeSelf());
}

TEST_F(MainMenuTest, ReturningFromALevelReopensThatModesLevelSelect) {
  // The flag and the mode go together: the flag says to reopen a level select, selectedMode says
  // which one. The menu clears the flag, so a later visit opens normally.
  Game().backToLevelSelect = true;
  Game().selectedMode = GameplayModes::CookieMode;
  MainMenuScript& menu = Menu();
  EXPECT_TRUE(menu.modeSelectPanel->activeSelf());
  EXPECT_TRUE(menu.levelSelect->node().activeSelf());
  EXPECT_FALSE(Game().backToLevelSelect);
}

TEST_F(MainMenuTest, SentFromAHintRefusedForCoinsItOpensOnTheShop) {
  // Cleared so that the return to a level select does not compete with the shop request.
  Game().backToLevelSelect = false;
  MainMenuScript::openOnShop = true;
  MainMenuScript& menu = Menu();
  EXPECT_EQ(menu.currentTab, Tab::Shop);
  EXPECT_TRUE(menu.mainPanel->activeSelf());
  // The request is static and outlives the scene; if it stayed set, each later visit to the menu
  // would open on the shop too.
  EXPECT_FALSE(MainMenuScript::openOnShop);  // once
}

TEST_F(MainMenuTest, CountersShowCoinsAndStarsInPlainDigits) {
  // 100 finished levels are enough for one star but not two, which the counter and the mode
  // button's first two star pictures must both show.
  CompleteCookieLevels(100);
  Game().player.CoinCount = 1234;
  MainMenuScript& menu = Menu();
  // No thousands separator and no Persian digits: 1234 is shown as "1234".
  EXPECT_EQ(menu.coinCounter->text, "1234");
  EXPECT_EQ(menu.starCounter->text, "1");
  menu.OnPointerDownPlay();
  EXPECT_EQ(menu.modeButtons[3].stars[0]->picture, "star_full");
  EXPECT_EQ(menu.modeButtons[3].stars[1]->picture, "star_empty");
}

TEST_F(MainMenuTest, TheDeveloperCoinKeyWorksOnlyWhenTheSettingsAllowIt) {
  MainMenuScript& menu = Menu();
  const auto pressQ = [&] {
    runtime.input().KeyDown(engine::Key::Q);
    runtime.AdvanceFrames(1);
  };
  const int coins = Game().player.CoinCount;
  pressQ();
  EXPECT_EQ(Game().player.CoinCount, coins) << "a player's copy mints nothing";

  // The file is written while the menu is already running; Reload brings the new value in without
  // a restart.
  WriteContent("settings.json", R"({"developerKeys": "true"})");
  engine::Settings::Reload();
  pressQ();
  EXPECT_EQ(Game().player.CoinCount, coins + 1000);
  // Player::Load reads the stored player, so this shows that the coins were saved and not only
  // changed in memory.
  EXPECT_EQ(Player::Load().CoinCount, coins + 1000);
  EXPECT_EQ(menu.coinCounter->text, std::to_string(coins + 1000));
  menu.signupPopup->Show();
  // Focus is what matters here: the same key that just gave 1000 coins must give none while a text
  // field has it.
  engine::FocusField(menu.signupPopup->usernameText);
  pressQ();
  EXPECT_EQ(Game().player.CoinCount, coins + 1000) << "a q typed into a name is only a letter";
}

}  // namespace
}  // namespace tarvix::testing

namespace tarvix::testing {
namespace {

TEST_F(MainMenuTest, PlayTellsAPlayerOfTheOldSecondDonutPartOnceThatThePartsMerged) {
  // One finished level in the second part's list is what marks this player as someone to be told.
  Game().player.DonutMode2FaCompletedLevels = {"f03-0001"};
  MainMenuScript& menu = Menu();
  menu.OnPointerDownPlay();
  ASSERT_TRUE(TutorialScript::instance->isTalking());
  PressBack();  // reads the notice to its end; the mode select stays
  EXPECT_FALSE(TutorialScript::instance->isTalking());
  EXPECT_TRUE(menu.modeSelectPanel->activeInHierarchy());
  // Play is pressed again from the main panel, the same path as before, so the silence comes from
  // the notice having been given.
  menu.CloseModeSelect();
  menu.OnPointerDownPlay();
  EXPECT_FALSE(TutorialScript::instance->isTalking());
}

}  // namespace
}  // namespace tarvix::testing
