/*
 * Plays whole boards through the fixture. A test first sets the player's progress, language or
 * level files, then calls Open, which loads the gameplay scene afresh and hands back the current
 * board. From there it sets letters with Arrange or moves a tile with Drag, lets the virtual clock
 * run, and reads tiles, popups, hint buttons and the active scene. Positions and picked levels
 * count from 1, while LevelNumber and list entries count from 0. Board, popups and panels are
 * reached through static instances, so a test that opens the screen repeatedly has to fetch them
 * again after each Open.
 */
#include <algorithm>
#include <cctype>

#include "WebService_Scripts/WebServices/InitialDataWebServices.h"

#include "Popup_Scripts/AllLevelsFinishedPanel.h"
#include "cookie/SharedCookieScripts.h"
#include "engine/ui/toast.h"
#include "engine/text/persian.h"
#include "grid/BonzaGameplayScripts.h"
#include "grid/DonutGameplayScripts.h"
#include "grid_screen_fixture.h"

namespace tarvix::testing {
namespace {

TEST_F(GridScreenTest, ALevelWithoutFixedLettersDealsEveryTileOffItsLetter) {
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 1);
  ASSERT_EQ(board.donutList.size(), 3u);
  for (const Donut* tile : board.donutList) EXPECT_FALSE(tile->Isfixed());
  // Only the last tile dealt may get its own letter, when the pool holds nothing else.
  EXPECT_NE(Tile(1).text(), "س");
  // Position 3 is left unchecked because it may be right by force: with ر on 1 and س on 2, only د
  // remains for it.
  EXPECT_NE(Tile(2).text(), "ر");
  EXPECT_TRUE(board.tempCharList.empty());
  // One arrow for each step of the path 1,2,3, so three letters give two.
  EXPECT_EQ(board.arrowList.size(), 2u);
  EXPECT_NEAR(board.arrowList[0]->rotationZ, -90, 1e-3);  // cells numbered left to right: pointing right
  EXPECT_EQ(board.txtLevelNumber->text, engine::PersianDisplay("مرحله 1"));
  EXPECT_TRUE(HintsEnabled());
}

TEST_F(GridScreenTest, AGivenLetterStartsFixedAndTheOthersShareWhatIsLeft) {
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 3);
  // The catalog's fixed index 1 counts from 0, which makes it position 2.
  EXPECT_TRUE(Tile(2).Isfixed());
  EXPECT_EQ(Tile(2).text(), "ا");
  EXPECT_FALSE(Tile(1).Isfixed());
  EXPECT_EQ(Tile(1).text(), "د");  // the pool held only ب and د
  EXPECT_EQ(Tile(3).text(), "ب");
  EXPECT_EQ(board.donutList.size(), 3u);
}

// A swap needs a loose tile under the drop point. In every other case the dragged tile has to
// return home with the letters unchanged, and the hint buttons have to be usable again once the
// move has ended.
TEST_F(GridScreenTest, DropsSwapOnlyOntoALooseNeighbour) {
  struct Case { const char* what; int level; int dragged; int onto; engine::Vec3 offset; bool swaps; };
  const engine::Vec3 far{0, -500, 0};
  for (const Case& c : {Case{"onto a neighbour", 1, 1, 2, {}, true},
                        Case{"near its own home", 1, 1, 1, {30, 20, 0}, false},
                        Case{"far from every tile", 1, 1, 2, far, false},
                        Case{"onto a fixed tile", 3, 1, 2, {}, false}}) {
    Open(GameplayModes::DonutMode_1, c.level);
    // The deal is random, so a fixed arrangement keeps a swap from finishing the level by chance.
    // That would fix the tiles and turn the hint buttons off, which the last check of the loop
    // would take for a failed drop.
    if (c.level == 1) Arrange({"د", "س", "ر"});  // no swap of these spells the word
    const std::vector<std::string> before = Letters();
    // Home is noted before the drag, since the drag moves the tile itself.
    const engine::Vec3 home = Tile(c.dragged).FixedPosition;
    Drag(c.dragged, Tile(c.onto).node().worldPosition() + c.offset);
    runtime.Advance(0.5);
    std::vector<std::string> expected = before;
    // Positions count from 1 and the letters from 0: dragging 1 onto 2 exchanges entries 0 and 1.
    if (c.swaps) std::swap(expected[static_cast<std::size_t>(c.dragged - 1)], expected[static_cast<std::size_t>(c.onto - 1)]);
    EXPECT_EQ(Letters(), expected) << c.what;
    if (!c.swaps) {
      EXPECT_EQ(Board().donutList[static_cast<std::size_t>(c.dragged - 1)]->node().worldPosition(), home) << c.what;
    }
    EXPECT_TRUE(HintsEnabled()) << c.what;
  }
}

// The counterpart of dropping onto a fixed tile: here the fixed tile is the one picked up. Its
// position is compared as well as the letters, because a tile left hanging where the finger let go
// would still leave the letters in order.
TEST_F(GridScreenTest, AFixedTileCannotBeDragged) {
  Open(GameplayModes::DonutMode_1, 3);
  const std::vector<std::string> before = Letters();
  const engine::Vec3 home = Tile(2).node().worldPosition();
  Drag(2, Tile(1).node().worldPosition());
  runtime.Advance(0.5);
  EXPECT_EQ(Letters(), before);
  EXPECT_EQ(Tile(2).node().worldPosition(), home);
}

TEST_F(GridScreenTest, TheLastSwapFindsTheWordFixesItAndOpensTheResultTwoSecondsLater) {
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 1);
  // One swap short of the word: exchanging positions 1 and 2 turns ر س د into س ر د.
  Arrange({"ر", "س", "د"});
  Drag(1, Tile(2).node().worldPosition());
  runtime.Advance(0.45);
  EXPECT_EQ(board.foundWords, (std::vector<std::string>{"سرد"}));
  EXPECT_TRUE(board.AllFixed());
  EXPECT_FALSE(HintsEnabled());
  // 1.95 seconds since the drop, just under the delay; the next step brings it to 2.55, just past
  // it.
  runtime.Advance(1.5);
  EXPECT_FALSE(ResultShown());
  runtime.Advance(0.6);
  EXPECT_TRUE(ResultShown());
  // The level goes into the list of the mode that was played and no other.
  EXPECT_EQ(Game().player.DonutMode1FaCompletedLevels, (std::vector<std::string>{"f01-a"}));
  EXPECT_TRUE(Game().player.DonutMode2FaCompletedLevels.empty());
}

TEST_F(GridScreenTest, AWordSpelledOnItsAnagramsPathMovesToItsOwnHalfASecondApart) {
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 2);
  Arrange({"د", "ر", "س", "س", "د", "ر"});  // "درس" on the path of "سرد"
  // Arrange only writes letters and sets off no check, so the search that normally follows a move
  // is started by hand.
  board.CheckForCorrectWords();
  EXPECT_EQ(board.foundWords, (std::vector<std::string>{"درس"}));
  runtime.AdvanceFrames(1);
  EXPECT_EQ(Tile(4).text(), "د");  // the first letter went over at once
  // Position 5 still needs ر here. Letters go over at about 0, 0.5 and 1 second, and the wait
  // after the third ends at about 1.5, which is why the checks below advance in half seconds.
  EXPECT_NE(Tile(5).text(), "ر");
  runtime.Advance(0.5);
  EXPECT_EQ(Tile(5).text(), "ر");  // the second half a second later
  runtime.Advance(0.5);
  EXPECT_FALSE(Tile(4).Isfixed());  // fixed only after the last letter's wait
  runtime.Advance(0.5);
  const std::vector<std::string> letters = Letters();
  EXPECT_EQ(std::vector<std::string>(letters.begin() + 3, letters.end()), (std::vector<std::string>{"د", "ر", "س"}));
  EXPECT_TRUE(Tile(4).Isfixed() && Tile(5).Isfixed() && Tile(6).Isfixed());
  // The path of "سرد" stays in play: its own word has not been found, only its anagram.
  EXPECT_FALSE(Tile(1).Isfixed());
}

TEST_F(GridScreenTest, SecondDonutModePlaysTheSameLevelsIntoItsOwnListWithoutMeanings) {
  // Progress in the first mode is there to be ignored: if it counted, the level text below would
  // read 2 instead of 1.
  Game().player.DonutMode1FaCompletedLevels = {"f01-a"};
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_2, 1);
  EXPECT_EQ(board.levelScript.currentLevel.LevelId, "f01-a");
  EXPECT_EQ(board.txtLevelNumber->text, engine::PersianDisplay("مرحله 1"));  // its own completed count
  EXPECT_FALSE(Hints().MeaningHintButton->node().activeSelf());
  Arrange({"س", "ر", "د"});
  board.CheckForCorrectWords();
  // Long enough for the two-second wait before the result.
  runtime.Advance(2.5);
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(Game().player.DonutMode2FaCompletedLevels, (std::vector<std::string>{"f01-a"}));
  EXPECT_EQ(Game().player.DonutMode1FaCompletedLevels, (std::vector<std::string>{"f01-a"}));
}

TEST_F(GridScreenTest, TheEnglishEditionContinuesAfterTheLastCompletedLevelWhateverWasPicked) {
  WriteContent("Levels/donut1-levels-en.json", R"([
    {"LevelId": "e01-a", "LevelNumber": 0, "CharList": ["t", "e", "a"], "Answers": ["tea"], "Hints": ["a drink"],
     "FixedLettersIndex": [-1], "AnswersIndex": ["1,2,3"], "CellNumbers": [4560, 4576, 4592]},
    {"LevelId": "e01-b", "LevelNumber": 1, "CharList": ["s", "e", "a"], "Answers": ["sea"], "Hints": ["salt water"],
     "FixedLettersIndex": [-1], "AnswersIndex": ["1,2,3"], "CellNumbers": [4560, 4576, 4592]}])");
  Game().player.DonutMode1Lang = Lang::En;
  Game().player.DonutMode1EnCompletedLevels = {"e01-a"};
  // The edition flag is static and outlives the test, so it is on only while the screen opens and
  // is put back at once. Left on, it would make later tests ignore the level they pick.
  InitialDataWebServices::result.isEng = true;
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 1);
  InitialDataWebServices::result.isEng = false;
  // Level 1 was picked, but e01-a is already completed, so the board goes on to e01-b.
  EXPECT_EQ(board.levelScript.currentLevel.LevelId, "e01-b");
  EXPECT_EQ(Tile(1).donutText->text.size(), 1u);  // English letters are drawn as they are, capitalised
  // Only the drawn text is capitalised; the tile's own letter stays as the catalog has it, so "s"
  // is drawn as "S".
  EXPECT_EQ(Tile(1).donutText->text, std::string(1, static_cast<char>(std::toupper(Tile(1).text()[0]))));
}

TEST_F(GridScreenTest, BonzaGivesItsRuleLettersShowsTheQuestionAndDrawsNoArrows) {
  GeneralGameplayScripts& board = Open(GameplayModes::BonzaMode, 1);
  ASSERT_EQ(board.donutList.size(), 14u);
  std::vector<int> fixed;
  for (const Donut* tile : board.donutList)
    if (tile->Isfixed()) fixed.push_back(tile->Index);
  // These are the given positions 1, 6 and 11 that the rules yield for level 0 with five answers
  // and fourteen letters, counted here from 1.
  EXPECT_EQ(fixed, (std::vector<int>{2, 7, 12}));
  EXPECT_TRUE(board.arrowList.empty());
  EXPECT_EQ(board.bonzaQuestion->text, engine::PersianDisplay("الفبا ۱"));
  EXPECT_FALSE(Hints().MeaningHintButton->node().activeSelf());
  // Cell 1 is the top right corner, cell 3 two columns to its left.
  EXPECT_GT(Tile(1).FixedPosition.x, Tile(3).FixedPosition.x);
  EXPECT_EQ(Tile(1).FixedPosition.y, Tile(3).FixedPosition.y);
}

TEST_F(GridScreenTest, NextLevelAfterAReplayAndPastTheEndOfTheCatalog) {
  Game().player.DonutMode1FaCompletedLevels = {"f01-a", "f01-b", "f01-c", "f01-d"};
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 2);
  EXPECT_EQ(board.txtLevelNumber->text, engine::PersianDisplay("مرحله 5"));  // the completed count + 1
  board.LoadNextLevel();
  // Four levels are completed, yet the board was on the second, so the third follows rather than
  // the fifth.
  EXPECT_EQ(board.levelScript.currentLevel.LevelId, "f01-c");
  EXPECT_FALSE(AllLevelsFinishedPanel::instance->shown());

  // Moves the board to the end by number alone. The level after 5 would be 6, which the catalog
  // lacks, so the load reports false and the panel comes up.
  board.levelScript.currentLevel.LevelNumber = 5;
  EXPECT_FALSE(DonutGameplayScripts::instance->LoadNextDonutLevel());
  EXPECT_TRUE(AllLevelsFinishedPanel::instance->shown());
}

TEST_F(GridScreenTest, LevelSelectInsideTheScreenLoadsThePickedLevelAndForgetsThePaidMeanings) {
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 1);
  // Stands in for a paid meaning hint: while this is set, opening the meanings again costs
  // nothing. Carried over to another level, it would give that level's meanings away.
  Hints().isMeaningHintUsed = true;
  board.levelSelect->Open();
  runtime.AdvanceFrames(1);
  board.levelSelect->OpenLevel(3);
  EXPECT_EQ(board.levelScript.currentLevel.LevelId, "f01-c");
  EXPECT_FALSE(Hints().isMeaningHintUsed);
  EXPECT_TRUE(Hints().MeaningHintButton->node().activeSelf());
}

TEST_F(GridScreenTest, BothDonutModesListTheLevelsTheyPlayInEitherLanguage) {
  // The second mode's own files are not played: their sizes must not show up in its list.
  WriteContent("Levels/donut2-levels-fa.json", "[]");
  WriteContent("Levels/donut2-levels-en.json", "[]");
  WriteContent("Levels/donut1-levels-en.json", R"([
    {"LevelId": "e01-a", "LevelNumber": 0, "CharList": ["t", "e", "a"], "Answers": ["tea"], "Hints": ["a drink"],
     "FixedLettersIndex": [-1], "AnswersIndex": ["1,2,3"], "CellNumbers": [4560, 4576, 4592]}])");
  // Six is the fixture's Persian catalog and one the English file above; a count of 0 would mean
  // the second mode's own empty files had been read.
  struct Case { GameplayModes mode; Lang lang; int levels; };
  for (const Case& c : {Case{GameplayModes::DonutMode_1, Lang::Fa, 6}, Case{GameplayModes::DonutMode_2, Lang::Fa, 6},
                        Case{GameplayModes::DonutMode_2, Lang::En, 1}}) {
    *Game().player.LanguageOf(c.mode) = c.lang;
    GeneralGameplayScripts& board = Open(c.mode, 1);
    EXPECT_EQ(board.totalNumberOfLevels, c.levels) << ToString(c.mode);
    board.levelSelect->Open();
    runtime.AdvanceFrames(1);
    // The board and the level list each hold a count, and the two have to agree.
    EXPECT_EQ(board.levelSelect->totalLevelCount, c.levels) << ToString(c.mode) << " " << static_cast<int>(c.lang);
  }
}

TEST_F(GridScreenTest, PersianFirstDonutModeDropsTheMeaningHintFromLevel370) {
  // Picked levels count from 1, so 371 opens LevelNumber 370.
  Open(GameplayModes::DonutMode_1, 371);
  EXPECT_EQ(Board().levelScript.currentLevel.LevelId, "f03-a");
  EXPECT_FALSE(Hints().MeaningHintButton->node().activeSelf());
}

TEST_F(GridScreenTest, TheBackKeyWarnsFirstAndLeavesOnASecondPressWithinTwoSeconds) {
  Open(GameplayModes::DonutMode_1, 1);
  runtime.input().KeyDown(engine::Key::Back);
  runtime.AdvanceFrames(1);
  EXPECT_NE(runtime.toasts().current(), nullptr);
  // Just past the two-second window, so the next press counts as a first one.
  runtime.Advance(2.1);
  runtime.input().KeyDown(engine::Key::Back);  // too late: a warning again
  runtime.AdvanceFrames(3);
  EXPECT_EQ(runtime.scenes().activeSceneName(), kGameplayScene);
  // Comes a few frames after the renewed warning, well inside its window, and so leaves.
  runtime.input().KeyDown(engine::Key::Back);
  runtime.AdvanceFrames(3);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
}

TEST_F(GridScreenTest, TheRatingPromptComesEveryTwentyFifthLevelButNotOnHundredsNorOnceRated) {
  // Opens the screen anew for each number. The catalog has no level 24, 25, 100 or 150, so the
  // answer depends on the number picked and not on a level being loaded.
  auto prompted = [this](int number) {
    Open(GameplayModes::DonutMode_1, number);
    return SharedCookieScripts::instance->ratePanel->activeSelf();
  };
  EXPECT_FALSE(prompted(1));
  EXPECT_TRUE(prompted(25));
  // A multiple of 25 but not of 100, so the exception for hundreds leaves it alone.
  EXPECT_TRUE(prompted(150));
  EXPECT_FALSE(prompted(100));
  EXPECT_FALSE(prompted(24));
  // The answer has to outlast the screen: the next call reloads the scene and asks about 25, which
  // prompted before.
  SharedCookieScripts::instance->RateYes();
  EXPECT_FALSE(prompted(25));
}

TEST_F(GridScreenTest, TheBackKeyClosesThePanelOnTopBeforeItCountsTowardsLeaving) {
  // Level select closed inside the screen goes back to the menu, as its own close button does.
  struct Case {
    const char* what;
    void (*open)(GeneralGameplayScripts&);
    // A function rather than a stored node, because each Open builds a new screen with new panels.
    engine::Node* (*panel)(GeneralGameplayScripts&);
    const char* sceneAfter;
  };
  for (const Case& c :
       {Case{"meanings", [](GeneralGameplayScripts&) { DonutGameplayScripts::instance->OpenMeaningsPanel(); },
             [](GeneralGameplayScripts&) { return DonutGameplayScripts::instance->meaningPanel; }, kGameplayScene},
        Case{"rating", [](GeneralGameplayScripts&) { SharedCookieScripts::instance->ShowRatePopup(); },
             [](GeneralGameplayScripts&) { return SharedCookieScripts::instance->ratePanel; }, kGameplayScene},
        Case{"level select", [](GeneralGameplayScripts& b) { b.levelSelect->Open(); },
             [](GeneralGameplayScripts& b) { return &b.levelSelect->node(); }, "MainMenu"}}) {
    GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 1);
    c.open(board);
    runtime.AdvanceFrames(1);
    // Without an open panel the key would bring the warning, and the checks below would test
    // something else.
    ASSERT_TRUE(c.panel(board)->activeInHierarchy()) << c.what;
    runtime.input().KeyDown(engine::Key::Back);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(runtime.toasts().current(), nullptr) << c.what;  // the press went to the panel
    runtime.AdvanceFrames(2);
    EXPECT_EQ(runtime.scenes().activeSceneName(), c.sceneAfter) << c.what;
    // After level select the menu is active and the board belongs to the screen that was left, so
    // its panel is looked at only while gameplay is still up.
    if (runtime.scenes().activeSceneName() == kGameplayScene) {
      EXPECT_FALSE(c.panel(board)->activeInHierarchy()) << c.what;
    }
  }
}

TEST_F(GridScreenTest, ABrokenLevelIsLoggedAndLeadsBackToTheMenu) {
  // This level's path is 1,2,4 over three letters. The fault is found before dealing, so no tile
  // is laid out.
  Open(GameplayModes::DonutMode_1, 5);
  EXPECT_TRUE(Board().donutList.empty());
  EXPECT_TRUE(SorryShown());
  EXPECT_FALSE(HintsEnabled());
  SorryPopup::instance->ClosePopup();
  runtime.AdvanceFrames(3);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
}

TEST_F(GridScreenTest, AnUnreadableLevelFileIsNotTakenForEveryLevelFinished) {
  // Cut off in the middle of an entry, so the list cannot be parsed. Finding no next level in it
  // must lead to the apology, not to the panel for a finished catalog.
  WriteContent("Levels/donut1-levels-en.json", R"([{"LevelId": "e01-a", "LevelNumber": )");
  Game().player.DonutMode1Lang = Lang::En;
  InitialDataWebServices::result.isEng = true;  // the English edition goes on to the next level itself
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 1);
  InitialDataWebServices::result.isEng = false;
  EXPECT_TRUE(board.donutList.empty());
  EXPECT_TRUE(SorryShown());
  EXPECT_FALSE(AllLevelsFinishedPanel::instance->shown());
}

}  // namespace
}  // namespace tarvix::testing
