#include <algorithm>
#include <cmath>

#include "Helper_Scripts/Prefs.h"
#include "engine/ui/image.h"
#include "tutorial_fixture.h"

namespace tarvix::testing {
namespace {

engine::Vec3 LetterAt(std::string_view letter) {
  for (const CookieLetter* cookie : LetterContainer::instance->allCookies)
    if (cookie->Letter() == letter) return cookie->node().worldPosition();
  return {};
}

float Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(TutorialTest, FirstCookieLevelTalksTwiceThenTheHandTracesTheGuidedWordUntilItIsMade) {
  OpenCookie(1);
  ASSERT_TRUE(Mentions("معنادار"));
  EXPECT_TRUE(Dimmed());
  TraceWord("کاخ");  // the talk is on top: the wheel under it does not answer, the lift is a tap
  EXPECT_TRUE(CookieGameplayScripts::instance->playerCorrectAnswers.empty());
  ASSERT_TRUE(Mentions("حرفی"));
  TapScreen();
  EXPECT_FALSE(Talking());
  EXPECT_FALSE(Dimmed());
  ASSERT_TRUE(Hand().activeInHierarchy());

  // Fade in and press at "خ" (1 s), then over "ا" (0.8 s) to "ک" (0.8 s), and again after a rest.
  EXPECT_LT(Distance(Hand().worldPosition(), LetterAt("خ")), 1);
  runtime.Advance(1.8);
  EXPECT_LT(Distance(Hand().worldPosition(), LetterAt("ا")), 30);
  runtime.Advance(0.8);
  EXPECT_LT(Distance(Hand().worldPosition(), LetterAt("ک")), 30);
  runtime.Advance(2.6);  // scale back, fade out, rest 1.5 s: the next round starts at "خ"
  EXPECT_LT(Distance(Hand().worldPosition(), LetterAt("خ")), 30);

  TraceWord("کاخ");
  EXPECT_FALSE(Hand().activeInHierarchy());
}

TEST_F(TutorialTest, FirstCookieFinishShowsTheRewardsThenOnlyTheNextLevelCopyLeadsOn) {
  OpenCookie(1);
  ReadAll();
  SolveCookie();
  ASSERT_TRUE(ResultShown());
  ASSERT_TRUE(Mentions("تارویکس"));
  for (const char* result : {"Coin", "Zerandi", "Star"}) EXPECT_NE(ShownCopy(result), nullptr) << result;
  // The copies go on showing what the popup's totals count up to.
  runtime.Advance(3);
  EXPECT_EQ(ShownCopy("Coin")->FindInChildren("Total")->GetComponent<engine::Text>()->text,
            LevelFinishPopup::instance->totalCoin->text);

  TapScreen();
  EXPECT_EQ(ShownCopy("Coin"), nullptr);
  engine::Node* next = ShownCopy("NextLevel");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(Dimmed());
  EXPECT_TRUE(Hand().IsDescendantOf(*Guide().container));
  const float rest = Hand().localScale.x;
  runtime.Advance(0.5);
  EXPECT_NEAR(Hand().localScale.x, rest * 1.5f, 0.02f);

  PointerAt({0, -700});  // the dimmed screen beside the copy does nothing
  EXPECT_TRUE(ResultShown());
  Press(*next);
  runtime.AdvanceFrames(2);
  EXPECT_FALSE(ResultShown());  // the real button's way on: the level select, its next level unlocking
  EXPECT_TRUE(CookieGameplayScripts::instance->levelSelect->node().activeInHierarchy());
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(Hand().activeInHierarchy());
  EXPECT_EQ(ShownCopy("NextLevel"), nullptr);
}

TEST_F(TutorialTest, HelpIsFreeOnlyOnTheSeventhCookieLevel) {
  Coins() = 0;
  OpenCookie(7);
  ASSERT_TRUE(Mentions("رایگانه"));
  TapScreen();
  engine::Node* copy = ShownCopy("Hint");
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(Dimmed());  // the wheel stays playable beside the pointing hand
  EXPECT_NEAR(Hand().rotationZ, Guide().hand->restRotation + 150, 0.01f);
  Press(*copy);
  EXPECT_EQ(std::ranges::count_if(TileManager::instance->board().allTiles(), [](const auto& tile) { return tile.isDiscovered; }),
            1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Hand().activeInHierarchy());
  EXPECT_EQ(ShownCopy("Hint"), nullptr);

  SolveCookie();
  EXPECT_FALSE(CookieHelpScript::instance->isTutorial);
  Coins() = 100;
  OpenCookie(8);
  CookieHelpScript::instance->GetHelp();
  EXPECT_EQ(Coins(), 100 - CookieHelpScript::helpCost);
}

TEST_F(TutorialTest, AFreeHelpLevelLeftUnfinishedLeavesTheNextLevelPaid) {
  OpenCookie(7);
  ReadAll();
  ASSERT_TRUE(CookieHelpScript::instance->isTutorial);
  CookieGameplayScripts::instance->levelScript.LoadLevel(8, CookieGameplayScripts::instance->allCookieLevels, {});
  EXPECT_FALSE(CookieHelpScript::instance->isTutorial);
}

TEST_F(TutorialTest, TheTenthCookieLevelPromptsTheShopUnlessTheMenuTutorialIsFinished) {
  for (const char* stored : {"", "welcomeFinished", "FinishedMenu"}) {
    Prefs::Set(keys::tutorialstate, std::string(stored));
    OpenCookie(10);
    TapScreen();
    EXPECT_TRUE(Mentions("دهر")) << stored;
    EXPECT_EQ(Prefs::Get(keys::tutorialstate), std::string(stored) == "FinishedMenu" ? "FinishedMenu" : "promptShop");
  }
}

TEST_F(TutorialTest, TheExtraWordStepIsToldOnceEvenToPlayersWhoFoundOneBeforeItExisted) {
  Prefs::Set(keys::firstTimeDummy, std::string("done"));  // marked by an earlier version that showed nothing
  Game().player.CookieModeFaCompletedLevels = {"f04-0", "f04-1"};
  OpenCookie(3);
  ASSERT_FALSE(Talking());
  TraceWord("اخر");
  ASSERT_TRUE(Mentions("معناداری"));
  ReadAll();
  EXPECT_FALSE(Dimmed());
  EXPECT_EQ(Prefs::Get(keys::firstTimeDummyTold), "done");

  OpenCookie(3);
  TraceWord("اخر");
  EXPECT_FALSE(Talking());
}

TEST_F(TutorialTest, TheBackKeyReadsOnAndThenFreesTheScreenFromAPointingStep) {
  OpenCookie(1);
  PressBack();
  EXPECT_TRUE(Mentions("حرفی"));
  PressBack();
  EXPECT_FALSE(Talking());
  EXPECT_EQ(runtime.toasts().current(), nullptr);  // neither press counted towards leaving

  SolveCookie();
  ReadAll();
  ASSERT_NE(ShownCopy("NextLevel"), nullptr);
  PressBack();
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(Hand().activeInHierarchy());
  EXPECT_TRUE(ResultShown());  // the popup's own buttons are the player's again
  LevelFinishPopup::instance->homeButton->Click();
  runtime.AdvanceFrames(3);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace tarvix::testing
