/*
 * Plays the teaching levels of the grid modes and checks what the guide says, what it points at
 * and what it leaves behind. A test opens a level, taps the talk away, then solves the board or
 * presses the copy of a button that the guide shows. The outcome is read from the dimming, the
 * hand, the coins and the stored tutorial state. HintScript's isTutorial flag marks the levels
 * with free hints, so the tests also follow it into the next level, where hints must cost coins
 * again.
 */
#include "Helper_Scripts/Prefs.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "grid/DonutGameplayScripts.h"
#include "tutorial_fixture.h"

namespace tarvix::testing {
namespace {

TEST_F(TutorialTest, FirstDonutLevelShowsTheSwapGestureOnEveryPlay) {
  for (bool replay : {false, true}) {
    // The second round opens the level with a completed one on record, so the lesson cannot depend
    // on an empty history.
    if (replay) Game().player.DonutMode1FaCompletedLevels = {"f01-0"};
    OpenGrid(GameplayModes::DonutMode_1, 1);
    ASSERT_TRUE(Mentions("چهار")) << replay;
    TapScreen();
    EXPECT_FALSE(Talking());
    EXPECT_FALSE(HintScript::instance->LetterHintButton->interactable);
    ASSERT_TRUE(Hand().activeInHierarchy());
    const engine::Vec3 from = GeneralGameplayScripts::instance->TileAt(1)->node().worldPosition();
    const engine::Vec3 to = GeneralGameplayScripts::instance->TileAt(2)->node().worldPosition();
    EXPECT_NEAR(Hand().worldPosition().x, from.x, 0.5f);
    // The hand's node sits kFingerDrop below the tile's centre while it points there.
    EXPECT_NEAR(Hand().worldPosition().y, from.y - TutorialHand::kFingerDrop, 0.5f);
    // Press and drag take 2 s together; stopping at 1.98 s catches the hand almost at the second
    // tile and still at its pressed scale.
    runtime.Advance(1.98);  // pressed for 0.5 s, then dragged for 1.5 s
    EXPECT_NEAR(Hand().worldPosition().x, to.x, 8);
    EXPECT_NEAR(Hand().localScale.x, TutorialHand::kPressScale, 0.01f);
  }
}

TEST_F(TutorialTest, TeachingLevelsOfTheDonutRoadTalkAndPointAtTheNextLevel) {
  struct Case { int level; const char* word; bool pointsAfterFinish; };
  for (const Case& c : {Case{2, "سبز", true}, Case{3, "سبز", true}, Case{21, "گوشت", false}, Case{41, "فلش", false}}) {
    OpenGrid(GameplayModes::DonutMode_1, c.level);
    ReadAll();  // the word may be on the second line
    SolveDonut();
    ASSERT_TRUE(ResultShown()) << c.level;
    // Both outcomes are checked: levels 2 and 3 must show the copy, while 21 and 41 must not.
    EXPECT_EQ(ShownCopy("NextLevel") != nullptr, c.pointsAfterFinish) << c.level;
  }
  // Level 4 opens without the panel that level 3's pointing left behind.
  OpenGrid(GameplayModes::DonutMode_1, 4);
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(Talking());
}

TEST_F(TutorialTest, DonutTeachingLevelsNameTheirWords) {
  struct Case { GameplayModes mode; int level; const char* word; };
  WriteContent("Levels/donut2-levels-fa.json", DonutLevels(2));
  // LevelNumber counts from 0, so this entry is the one opened as level 1 below.
  WriteContent("Levels/bonza-levels-fa.json", R"([{"LevelId": "f02-a", "LevelNumber": 0, "CharList": ["آ", "ب", "پ"],
    "Answers": ["آبپ"], "Hints": [], "FixedLettersIndex": [-1], "AnswersIndex": ["1,2,3"], "CellNumbers": [1, 2, 3],
    "Question": "الفبا"}])");
  for (const Case& c : {Case{GameplayModes::DonutMode_1, 21, "گوشت"}, Case{GameplayModes::DonutMode_2, 1, "فلش"},
                        Case{GameplayModes::BonzaMode, 1, "سرنخ"}}) {
    OpenGrid(c.mode, c.level);
    bool named = false;
    // Each line is searched before the tap that replaces it, and an earlier match is kept. The
    // limit of four keeps a talk that never ends from hanging the test.
    for (int i = 0; i < 4 && Talking(); ++i, TapScreen()) named = named || Mentions(c.word);
    EXPECT_TRUE(named) << c.word;
    EXPECT_FALSE(Dimmed()) << c.word;
  }
}

TEST_F(TutorialTest, HintsAreFreeOnTheirTeachingLevelsAndPaidAgainOnLevel46) {
  // With no coins to spend, a hint that still places its word must have been free.
  Coins() = 0;
  OpenGrid(GameplayModes::DonutMode_1, 45);
  ASSERT_TRUE(Mentions("کلمات"));
  TapScreen();
  engine::Node* copy = ShownCopy("WordHint");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(Dimmed());  // only the copy can be pressed
  Press(*copy);
  runtime.Advance(2);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(GeneralGameplayScripts::instance->AllFixed());  // the word hint placed the level's one word
  EXPECT_FALSE(Dimmed());
  runtime.Advance(1);
  ASSERT_TRUE(ResultShown());
  EXPECT_FALSE(HintScript::instance->isTutorial);

  Coins() = 500;
  OpenGrid(GameplayModes::DonutMode_1, 46);
  // The balance is read after the level has opened, so only the hint's own cost counts in the
  // difference.
  const int before = Coins();
  HintScript::instance->LetterHint();
  runtime.Advance(1);
  EXPECT_EQ(Coins(), before - HintScript::letterHintCost);
}

TEST_F(TutorialTest, TheLetterHintLevelLeftUnfinishedLeavesLevel38Paid) {
  OpenGrid(GameplayModes::DonutMode_1, 37);
  ASSERT_TRUE(HintScript::instance->isTutorial);
  PressBack();  // reads the talk on
  ASSERT_NE(ShownCopy("LetterHint"), nullptr);
  PressBack();  // and lets the player off the pointing step
  EXPECT_FALSE(Dimmed());
  // Level 37 was never finished and the new level is loaded directly, so the load itself has to
  // clear the flag.
  DonutGameplayScripts::instance->LoadLevel(37);  // level 38, picked from the screen's level select
  EXPECT_FALSE(HintScript::instance->isTutorial);
}

TEST_F(TutorialTest, TheThirdDonutFinishPromptsTheShopButKeepsAFinishedMenu) {
  for (const char* stored : {"", "FinishedMenu"}) {
    // Set anew in each round, because the first one leaves "promptShop" behind.
    Prefs::Set(keys::tutorialstate, std::string(stored));
    OpenGrid(GameplayModes::DonutMode_1, 3);
    ReadAll();
    SolveDonut();
    EXPECT_EQ(Prefs::Get(keys::tutorialstate), std::string(stored).empty() ? "promptShop" : "FinishedMenu");
  }
}

TEST_F(TutorialTest, TheEnglishOnlyEditionSkipsGridStepsButKeepsWordConnectOnes) {
  // The flag stays on for both halves of the test: the grid level is silent at its start and its
  // finish, yet the cookie level still talks.
  InitialDataWebServices::result.isEng = true;
  OpenGrid(GameplayModes::DonutMode_1, 1);
  EXPECT_FALSE(Talking());
  SolveDonut();
  EXPECT_FALSE(Talking());
  EXPECT_EQ(ShownCopy("NextLevel"), nullptr);
  OpenCookie(1);
  EXPECT_TRUE(Talking());
}

}  // namespace
}  // namespace tarvix::testing
