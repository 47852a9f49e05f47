// What a solved grid level leads to: the pay of each mode, the answers on the result popup, and
// the first donut variant's last level, after which the old second variant's progress counts.
#include <string>
#include <vector>

#include "engine/platform/null_platform.h"
#include "engine/platform/platform.h"
#include "engine/text/persian.h"
#include "grid_screen_fixture.h"

namespace tarvix::testing {
namespace {

// Sets every tile on its letter and lets the finish run to the result popup.
void Solve(engine::Runtime& runtime) {
  GeneralGameplayScripts& board = *GeneralGameplayScripts::instance;
  for (std::size_t i = 0; i < board.charList.size(); ++i) board.TileAt(static_cast<int>(i) + 1)->SetText(board.charList[i]);
  board.CheckForCorrectWords();
  runtime.Advance(2.5);
}

TEST_F(GridScreenTest, EachModePaysItsOwnRewardOnceAndAReplayNothing) {
  struct Case { GameplayModes mode; int number; int coins; int zerandi; };
  // Donut level 2 has two answers: ⌈10 × 0.4⌉. Bonza level 1 has five: ⌈⌈19 × 0.4⌉ × 0.6⌉ and a flat 15.
  for (const Case& c : {Case{GameplayModes::DonutMode_1, 2, 4, 5}, Case{GameplayModes::DonutMode_2, 2, 4, 5},
                        Case{GameplayModes::BonzaMode, 1, 5, 15}}) {
    Game().player.DonutMode1FaCompletedLevels = {"f01-a"};
    Game().player.DonutMode2FaCompletedLevels = {"f01-a"};
    for (int round = 0; round < 2; ++round) {
      Open(c.mode, c.number);
      const int coins = Coins();
      const int zerandi = Game().player.ZerandiCount;
      Solve(runtime);
      ASSERT_TRUE(ResultShown());
      const bool replay = round == 1;
      EXPECT_EQ(Coins() - coins, replay ? 0 : c.coins) << ToString(c.mode) << " round " << round;
      EXPECT_EQ(Game().player.ZerandiCount - zerandi, replay ? 0 : c.zerandi) << ToString(c.mode);
      EXPECT_EQ(LevelFinishPopup::instance->addedCoin->text.empty(), replay) << ToString(c.mode);
    }
  }
}

TEST_F(GridScreenTest, TheResultListsTheAnswersAndEachLooksItsWordUp) {
  WriteContent("settings.json", R"({"dictionaryAddress": "https://dictionary.example/search"})");
  engine::Settings::Reload();
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 2);
  Solve(runtime);
  ASSERT_TRUE(ResultShown());
  ASSERT_GE(board.answerBoxes.size(), 3u);
  EXPECT_TRUE(board.answerBoxes[0].node->activeInHierarchy());
  EXPECT_EQ(board.answerBoxes[1].text->text, engine::PersianDisplay("درس"));
  EXPECT_FALSE(board.answerBoxes[2].node->activeSelf());  // the level has two answers
  board.answerBoxes[1].node->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(static_cast<engine::RecordingUrlOpener&>(*engine::CurrentPlatform().urls).opened.back(),
            "https://dictionary.example/search?q=%D8%AF%D8%B1%D8%B3");
}

// The first variant's last level and what follows it, for the two kinds of second-mode progress.
class FirstVariantEndTest : public GridScreenTest {
 protected:
  FirstVariantEndTest() {
    // Levels 0 to 369 are the first variant's, 370 on the old second variant's.
    std::string catalog = "[";
    for (int n = 0; n <= 373; ++n) {
      const std::string id = n < 370 ? "f01-" + std::to_string(n + 1) : "f03-000" + std::to_string(n - 369);
      if (n < 370) firstVariant.push_back(id);
      catalog += std::string(n ? "," : "") + R"({"LevelId": ")" + id + R"(", "LevelNumber": )" + std::to_string(n) +
                 R"(, "CharList": ["س", "ر", "د"], "Answers": ["سرد"], "Hints": [], "FixedLettersIndex": [-1],
                 "AnswersIndex": ["1,2,3"], "CellNumbers": [4560, 4576, 4592]})";
    }
    WriteContent("Levels/donut1-levels-fa.json", catalog + "]");
    firstVariant.pop_back();  // level 369 is the one about to be finished
  }
  std::vector<std::string> firstVariant;
};

TEST_F(FirstVariantEndTest, OldSecondVariantProgressJoinsTheFirstListAndDecidesTheNextLevel) {
  Game().player.DonutMode1FaCompletedLevels = firstVariant;
  Game().player.DonutMode2FaCompletedLevels = {"f03-0001", "f03-0002", "f03-0003"};
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 370);
  Solve(runtime);
  EXPECT_EQ(Game().player.DonutMode1FaCompletedLevels.size(), 373u);
  EXPECT_TRUE(Game().player.DonutMode2FaCompletedLevels.empty());
  board.LoadNextLevel();
  EXPECT_EQ(board.levelScript.currentLevel.LevelNumber, 373);
}

TEST_F(FirstVariantEndTest, TheSecondModesOwnProgressOnTheSameLevelsStaysItsOwn) {
  Game().player.DonutMode1FaCompletedLevels = firstVariant;
  Game().player.DonutMode2FaCompletedLevels = {"f01-1", "f01-2"};
  GeneralGameplayScripts& board = Open(GameplayModes::DonutMode_1, 370);
  Solve(runtime);
  EXPECT_EQ(Game().player.DonutMode1FaCompletedLevels.size(), 370u);
  EXPECT_EQ(Game().player.DonutMode2FaCompletedLevels, (std::vector<std::string>{"f01-1", "f01-2"}));
  board.LoadNextLevel();
  EXPECT_EQ(board.levelScript.currentLevel.LevelNumber, 370);
}

}  // namespace
}  // namespace tarvix::testing
