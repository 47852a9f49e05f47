/*
 * Finishes word-connect levels through the popup and checks what each finish pays, shows and
 * opens. A test first marks the earlier levels complete, so the level it then finishes is either
 * the next one, which pays, or a replay, which does not. Finish counts from 0 while the screen
 * counts from 1, so Finish(59) is level 60. Rewards reach the balance at once, but labels, wheel
 * and chest need time to be advanced.
 */
#include <algorithm>

#include "Level_Scripts/CoinBoxScript.h"
#include "Level_Scripts/LevelFinishCharacter.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "engine/platform/null_platform.h"
#include "engine/text/persian.h"
#include "progression_fixture.h"
#include "rewards/VideoAd_Scripts/VideoAdManager.h"
#include "rewards/WheelOfChance.h"
#include "story/StoryTeller.h"
#include "ui/Widgets.h"

namespace tarvix::testing {
namespace {

class LevelFinishPopupTest : public ProgressionTest {
 protected:
  // Builds the scene on the first call and returns the same popup afterwards, so a test can finish
  // several levels in a row and see whether one leaves traces on the next.
  LevelFinishPopup& Popup() {
    if (popup_ == nullptr) {
      OpenScene("CookieMode", [this](engine::Node& canvas) {
        coinBox = &canvas.AddChild("CoinBox").AddComponent<CoinBoxScript>();
        coinBox->coinText = &ui::Label(coinBox->node(), "Count", "", {180, 100}, {0, 0}, 28);
        popup_ = &BuildLevelFinishPopup(canvas);
        BuildStoryTeller(canvas);
      });
      // As the word-connect screen does: the counters of the open screen follow the balance.
      GameManager::hooks.coinDisplays["CookieMode"] = [this] { coinBox->ShowBalance(); };
      // Looks up the popup's level when called, not when set, and adds its id once, so a repeated
      // finish cannot lengthen the list.
      popup_->hooks.recordLevel = [this] {
        auto& list = Game().player.CookieModeFaCompletedLevels;
        if (std::ranges::find(list, popup_->level.LevelId) == list.end()) list.push_back(popup_->level.LevelId);
      };
      popup_->hooks.clearSavedDiscovered = [this] { ++savedDiscoveredClears; };
      popup_->hooks.resetLastLevelDummyAnswers = [this] { ++cupResets; };
    }
    return *popup_;
  }

  // Finishes the 0-based word-connect level `levelNumber`.
  LevelFinishPopup& Finish(int levelNumber, bool allKeyAnswersFound = true) {
    LevelFinishPopup& popup = Popup();
    popup.Open({levelNumber, CookieId(levelNumber), 1, allKeyAnswersFound});
    return popup;
  }

  bool WheelShown() const { return WheelOfChance::instance->wheelContainer->activeSelf(); }
  // Reads popup_ without a check, so Popup or Finish must have run first.
  bool ChestShown() const { return popup_->levelFinishCharacter->prize->activeSelf(); }
  // Puts expected text through the same display conversion as the labels; the raw digits would not
  // match.
  static std::string Shown(std::string_view text) { return engine::PersianDisplay(text); }

  // The hook table is static and its entry captures this fixture. Left in place, it would be
  // called on a destroyed object by a later test.
  ~LevelFinishPopupTest() override { GameManager::hooks.coinDisplays.erase("CookieMode"); }

  CoinBoxScript* coinBox = nullptr;
  int savedDiscoveredClears = 0;
  int cupResets = 0;

 private:
  LevelFinishPopup* popup_ = nullptr;
};

TEST_F(LevelFinishPopupTest, FrontierFinishPaysRecordsAndCountsTheTotalsUpFromBefore) {
  CompleteCookieLevels(59);
  Game().player.CoinCount = 100;
  LevelFinishPopup& popup = Finish(59, false);
  EXPECT_EQ(Game().player.CoinCount, 105);
  EXPECT_EQ(Game().player.ZerandiCount, 2);
  // The balance is already 105 here, but the label starts from the old total and counts up.
  EXPECT_EQ(popup.totalCoin->text, Shown("100"));
  EXPECT_EQ(popup.addedCoin->text, Shown("+5"));
  EXPECT_EQ(popup.addedZerandi->text, Shown("+2"));
  EXPECT_EQ(popup.levelNumber->text, Shown("مرحله 60"));
  runtime.Advance(1);
  EXPECT_EQ(popup.totalCoin->text, Shown("105"));  // agrees with the top bar once counted
  EXPECT_EQ(Game().player.CookieModeFaCompletedLevels.size(), 60u);
  // Finish was told that not all key answers were found, and this is where that is kept, under the
  // 0-based number.
  EXPECT_EQ(Game().cookieFaLevelStatus.at(59), false);
  EXPECT_EQ(savedDiscoveredClears, 1);
  EXPECT_TRUE(LevelFinishPopup::isReallyFinished);

  CompleteCookieLevels(60);
  Finish(60);
  // The reward steps up by integer division: 59 / 60 + 5 = 5 for the finish above and 60 / 60 + 5
  // = 6 for this one.
  EXPECT_EQ(Game().player.CoinCount, 105 + 6);
  EXPECT_EQ(Game().player.ZerandiCount, 2 + 3);
  EXPECT_EQ(cupResets, 1);  // level 61 is no season end; level 60 was
}

TEST_F(LevelFinishPopupTest, AReplayPaysNothingButStillCheers) {
  CompleteCookieLevels(30);
  Game().player.StarCount = 0;
  const int coins = Game().player.CoinCount;
  // Number 11 lies below the 30 completed levels, which makes this a replay.
  LevelFinishPopup& popup = Finish(11);
  EXPECT_FALSE(LevelFinishPopup::isReallyFinished);
  EXPECT_EQ(Game().player.CoinCount, coins);
  EXPECT_TRUE(popup.addedCoin->text.empty());
  EXPECT_FALSE(WheelShown());  // level 12 would open it when finished for the first time
  EXPECT_FALSE(popup.videoButton->node().activeSelf());
  EXPECT_TRUE(popup.levelFinishCharacter->character->activeSelf());
  EXPECT_EQ(Game().player.CookieModeFaCompletedLevels.size(), 30u);
}

TEST_F(LevelFinishPopupTest, TheHundredthLevelEarnsAStarThatPulses) {
  CompleteCookieLevels(99);
  LevelFinishPopup& popup = Finish(99);
  EXPECT_EQ(Game().player.StarCount, 1);
  EXPECT_EQ(popup.addedStar->text, Shown("+1"));
  // Caught while the star is enlarged; at 1.6 s it has settled at its resting scale of 0.67.
  runtime.Advance(0.5);
  EXPECT_GT(popup.starIcon->localScale.x, 1.5f);
  runtime.Advance(1.1);
  EXPECT_NEAR(popup.starIcon->localScale.x, 0.67f, 0.01f);

  CompleteCookieLevels(100);
  Finish(100);
  // The popup is the same object as before, so this also shows that the earlier "+1" was wiped.
  EXPECT_TRUE(popup.addedStar->text.empty());
  EXPECT_EQ(Game().player.StarCount, 1);
}

TEST_F(LevelFinishPopupTest, EveryFortiethLevelOpensTheChestThatPaysIntoTheReward) {
  CompleteCookieLevels(39);
  LevelFinishPopup& popup = Finish(39);
  EXPECT_TRUE(ChestShown());
  EXPECT_FALSE(WheelShown());
  EXPECT_EQ(popup.rewardCoin, 5);
  const int coinsBefore = Game().player.CoinCount;
  runtime.Advance(3.3);  // the chest grows, turns open and its eight coins fly
  // The finish itself put 5 into rewardCoin, so the rest is the chest's. A rewardCoin of 25 means
  // a chest of 20, which must be what the balance gained.
  const int chest = popup.rewardCoin - 5;
  EXPECT_GE(chest, 16);  // ⌊1.1 × 15⌋
  EXPECT_LE(chest, 24);  // ⌊1.1 × 22⌋
  EXPECT_EQ(Game().player.CoinCount, coinsBefore + chest);
  runtime.Advance(1);
  EXPECT_EQ(coinBox->coinText->text, Shown(std::to_string(coinsBefore + chest)));  // where the coins flew
  EXPECT_EQ(popup.totalCoin->text, coinBox->coinText->text);
  EXPECT_FALSE(ChestShown());
  EXPECT_TRUE(popup.levelFinishCharacter->character->activeSelf());
}

TEST_F(LevelFinishPopupTest, AChestClosedBeforeItOpensPaysNothing) {
  CompleteCookieLevels(39);
  LevelFinishPopup& popup = Finish(39);
  const int coins = Game().player.CoinCount;
  runtime.Advance(0.5);
  popup.Close();
  // Longer than the whole chest sequence, so a payment still pending after Close would have landed
  // by now.
  runtime.Advance(5);
  EXPECT_EQ(Game().player.CoinCount, coins);
  EXPECT_EQ(popup.rewardCoin, 5);
}

TEST_F(LevelFinishPopupTest, TheTwentiethLevelSpinsTheWheelThenShowsTheChest) {
  CompleteCookieLevels(19);
  LevelFinishPopup& popup = Finish(19);
  EXPECT_TRUE(popup.seasonFinishText->node().activeSelf());
  EXPECT_FALSE(popup.videoButton->node().activeSelf());  // season ends offer no video
  ASSERT_TRUE(WheelShown());
  // Level 20 earns both, and the chest has to wait until the wheel is gone.
  EXPECT_FALSE(ChestShown());
  WheelOfChance::instance->RotateWheel();
  // Time for the turn and then for the wheel to close by itself.
  runtime.Advance(5.1 + 2.1);
  EXPECT_FALSE(WheelShown());
  EXPECT_TRUE(ChestShown());
  EXPECT_GT(popup.rewardCoin, 5);
}

TEST_F(LevelFinishPopupTest, FinishingTheLevelOfTheEpisodeAdvancesTheStory) {
  CompleteCookieLevels(7);
  // Called only to build the scene; StoryTeller::instance is used on the next line.
  Popup();
  StoryTeller::instance->CheckForStory(7);
  ASSERT_TRUE(StoryTeller::instance->isActive);
  StoryTeller::instance->HideStory();  // skipped; the counter still advances on the finish
  Finish(7);
  EXPECT_EQ(Prefs::Get(keys::currentEpisode), 1);
  EXPECT_FALSE(StoryTeller::instance->isCurrentLevel);
}

TEST_F(LevelFinishPopupTest, AWatchedVideoTriplesTheReward) {
  CompleteCookieLevels(300);  // level 301 pays 300 / 60 + 5 = 10 coins
  LevelFinishPopup& popup = Finish(300);
  ASSERT_EQ(popup.rewardCoin, 10);
  ASSERT_TRUE(popup.videoButton->node().activeSelf());
  const int coins = Game().player.CoinCount;
  popup.videoButton->Click();
  // The first 10 coins were paid on finishing, so tripling adds the missing 20 and brings the
  // reward to 30.
  EXPECT_EQ(Game().player.CoinCount, coins + 20);
  EXPECT_EQ(popup.rewardCoin, 30);
  EXPECT_EQ(popup.addedCoin->text, Shown("+30"));
  EXPECT_FALSE(popup.videoButton->node().activeSelf());
}

TEST_F(LevelFinishPopupTest, AVideoClosedEarlyOrFailingToLoadPaysNothing) {
  // The cast is unchecked and holds only while the platform's rewarded video is the scripted one.
  auto& video = static_cast<engine::ScriptedRewardedVideo&>(*engine::CurrentPlatform().rewardedVideo);
  video.rewardOnShow = false;
  CompleteCookieLevels(300);
  LevelFinishPopup& popup = Finish(300);
  const int coins = Game().player.CoinCount;
  popup.videoButton->Click();
  EXPECT_EQ(Game().player.CoinCount, coins);
  EXPECT_EQ(popup.rewardCoin, 10);
  EXPECT_TRUE(VideoAdManager::instance->IsAdAvailable());  // the close asked for the next one

  // Must be set before LoadAd, which uses it up and leaves no video to offer.
  video.failNextLoad = true;
  VideoAdManager::instance->LoadAd();
  // Makes the next finish a first one. On a replay the button is hidden anyway, and the check
  // would prove nothing.
  CompleteCookieLevels(301);
  Finish(301);
  EXPECT_FALSE(popup.videoButton->node().activeSelf());
}

TEST_F(LevelFinishPopupTest, TheEnglishEditionHasNoWheelAndNoVideo) {
  InitialDataWebServices::result.isEng = true;
  CompleteCookieLevels(11);
  // Number 11 is level 12, which opens the wheel outside the English edition.
  LevelFinishPopup& popup = Finish(11);
  // The flag is static and outlasts the test, so it is put back before the checks.
  InitialDataWebServices::result.isEng = false;
  EXPECT_EQ(popup.rewardCoin, 5);
  EXPECT_FALSE(WheelShown());
  EXPECT_FALSE(popup.videoButton->node().activeSelf());
}

}  // namespace
}  // namespace tarvix::testing
