/*
 * Checks the sliding-column word game, first its arithmetic rules on their own and then the whole
 * screen. The screen tests write a small level catalog, load the scene and move columns either
 * directly by offset or by a simulated drag. A column's offset decides which tile stands on the
 * reading line, and the line's letters form the word that is checked. Tiles of accepted words stay
 * marked until the whole board is marked and a new level replaces it.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/text/persian.h"
#include "engine/ui/camera.h"
#include "jelly/JellyContainer.h"
#include "jelly/JellyGameplayScripts.h"
#include "jelly/JellyRules.h"
#include "jelly/JellyScreen.h"
#include "tests/support/fresh_device_test.h"

namespace tarvix::testing {
namespace {

// A tile with index k reads at offset -k, so the slide limits mirror the tile indices. Four
// letters start at step -2 and take -2, -1, 0, 1, which gives offsets from -1 to 2.
TEST(JellyRules, ColumnsSlideSoThatOneOfTheirTilesStaysOnTheLine) {
  EXPECT_EQ(jelly::FirstStep(3), -1);
  EXPECT_EQ(jelly::FirstStep(4), -2);
  EXPECT_EQ(jelly::FirstStep(2), -1);
  struct Case { int letters, bottom, top; };
  for (const Case& c : {Case{3, -1, 1}, Case{4, -1, 2}, Case{2, 0, 1}, Case{5, -2, 2}}) {
    const jelly::SlideRange range = jelly::SlideLimits(c.letters);
    EXPECT_EQ(range.bottom, c.bottom) << c.letters;
    EXPECT_EQ(range.top, c.top) << c.letters;
  }
  struct Snap { float offset; int key; };
  // Exactly half way goes to the lower key: 0.5 gives 0 and -0.5 gives -1, while 0.51 already
  // gives 1. Far below, the result is held at -5, as -7 shows.
  for (const Snap& s : {Snap{0.5f, 0}, Snap{0.51f, 1}, Snap{-0.5f, -1}, Snap{1.2f, 1}, Snap{-7, -5}})
    EXPECT_EQ(jelly::NearestKey(s.offset), s.key) << s.offset;
}

// Two columns of two letters: "اب" is the key answer, "با" a further accepted word.
constexpr char kSmallCatalog[] = R"([{"LevelId": "fjl-a", "LevelNumber": 0, "Lang": 0,
  "CharLists": [["ا", "ب"], ["ب", "ا"]], "KeyAnswers": ["اب"], "DummyAnswers": ["با"]}])";

class JellyScreenTest : public FreshDeviceTest {
 protected:
  JellyScreenTest() : FreshDeviceTest(5) {
    WriteContent("story/StoryJson.json", "[]");
    runtime.scenes().Register(kJellyScene, BuildJellyMode);
    runtime.scenes().Register("MainMenu", [](engine::Node&) {});
  }
  // The catalog is written before the game starts and the scene loads, so that they find this one.
  JellyContainer& Open(std::string_view catalog) {
    WriteContent("Levels/jelly-levels-fa.json", catalog);
    Game();
    runtime.scenes().LoadScene(kJellyScene);
    runtime.AdvanceFrames(2);
    return *JellyContainer::instance;
  }
  // Looks the column up anew on each call, because a new level replaces the columns and a kept
  // reference would go stale.
  static JellyColumn& Column(std::size_t i) { return *JellyContainer::instance->allColumns.at(i); }
  // Rests column `i` where its tile carrying `letter` stands on the reading line.
  static void Bring(std::size_t i, const std::string& letter) {
    for (JellyTile* tile : Column(i).allTiles)
      if (tile->letter() == letter) Column(i).SetOffset(static_cast<float>(-tile->Index));
    // SetOffset only moves the column; this call brings activeTile up to date with the new offset.
    Column(i).GetActiveTile();
  }
  static int Correct() {
    int count = 0;
    for (JellyColumn* column : JellyContainer::instance->allColumns)
      for (JellyTile* tile : column->allTiles) count += tile->IsCorrect();
    return count;
  }
  // Press, move and release each get a frame of their own, so that the screen handles them as
  // separate steps of one drag. A negative `stepsUp` drags downwards.
  void DragColumn(std::size_t i, float stepsUp) {
    const engine::Vec2 start = engine::CanvasToScreen(Column(i).node().worldPosition().xy());
    runtime.input().PointerDown(start);
    runtime.AdvanceFrames(1);
    const engine::Vec2 end{start.x, start.y - stepsUp * JellyColumn::kStep};  // screen y grows downwards
    runtime.input().PointerMove(end);
    runtime.AdvanceFrames(1);
    runtime.input().PointerUp(end);
    runtime.AdvanceFrames(1);
  }
};

TEST_F(JellyScreenTest, ColumnsStandRightToLeftWithTheirTilesOneStepApart) {
  JellyContainer& container = Open(R"([{"LevelId": "fjl-b", "LevelNumber": 0, "CharLists": [["a", "b", "c"], ["d", "e", "f", "g"]],
    "KeyAnswers": [], "DummyAnswers": []}])");
  ASSERT_EQ(container.allColumns.size(), 2u);
  EXPECT_GT(Column(0).node().localPosition.x, Column(1).node().localPosition.x);
  // Two columns stand mirrored about the centre, the first on the right.
  EXPECT_FLOAT_EQ(Column(0).node().localPosition.x, -Column(1).node().localPosition.x);
  std::vector<int> steps;
  for (const JellyTile* tile : Column(0).allTiles) steps.push_back(tile->Index);
  EXPECT_EQ(steps, (std::vector<int>{-1, 0, 1}));
  EXPECT_EQ(Column(0).activeTile->Index, 0);
  Column(0).SetOffset(1);
  Column(0).GetActiveTile();
  EXPECT_EQ(Column(0).activeTile->Index, -1);  // raised one row: its lowest tile reads
  EXPECT_NE(JellyGameplayScripts::instance->levelNumberText->text.find(engine::PersianDisplay("مرحله شماره")), std::string::npos);
}

TEST_F(JellyScreenTest, ADraggedColumnStopsAtItsEndsAndSettlesOnTheLowerRowFromHalfWay) {
  Open(R"([{"LevelId": "fjl-b", "LevelNumber": 0, "CharLists": [["a", "b", "c"], ["d", "e", "f", "g"]],
    "KeyAnswers": [], "DummyAnswers": []}])");
  // Column 1 has four letters, so its offset runs from -1 to 2: a drag of 5 stops at 2, 1.5 down
  // leaves 0.5, which settles on 0, and 3 more down stops at -1.
  DragColumn(1, 5);
  EXPECT_FLOAT_EQ(Column(1).Offset(), 2);  // four letters reach up to two rows
  DragColumn(1, -1.5f);
  EXPECT_FLOAT_EQ(Column(1).Offset(), 0);  // 0.5 rows: the lower of the two
  EXPECT_EQ(Column(1).activeTile->Index, 0);
  DragColumn(1, -3);
  EXPECT_FLOAT_EQ(Column(1).Offset(), -1);
}

TEST_F(JellyScreenTest, RightWordsMarkTheirTilesAndAFullBoardStartsANewLevel) {
  Open(kSmallCatalog);
  JellyGameplayScripts& jelly = *JellyGameplayScripts::instance;
  Bring(0, "ا");
  Bring(1, "ب");
  jelly.CheckCurrentWord();
  EXPECT_EQ(jelly.currentWord, "اب");
  EXPECT_EQ(Correct(), 2);
  jelly.CheckCurrentWord();  // the same word again
  EXPECT_EQ(Correct(), 2);
  // Both columns now show "ب". The pair is no word, so it neither marks a tile nor clears the two
  // already marked.
  Bring(0, "ب");
  Bring(1, "ب");
  jelly.CheckCurrentWord();
  EXPECT_EQ(Correct(), 2);  // not a word
  Bring(1, "ا");
  jelly.CheckCurrentWord();  // the further word marks like the key one
  // The second word uses the other tile of each column, so all four are marked and the board is
  // full.
  EXPECT_EQ(Correct(), 4);
  // The catalog has a single level, so the letters could not show the change; the column's address
  // does. The pointer is compared and never followed, as its column is gone by then.
  const JellyColumn* before = &Column(0);
  // The full board stays for a while: it is still there after 1.4 seconds and replaced by 1.6.
  runtime.Advance(1.4);
  EXPECT_EQ(&Column(0), before);
  runtime.Advance(0.2);
  EXPECT_NE(&Column(0), before);
  EXPECT_EQ(Correct(), 0);  // a new level, every tile loose again
  EXPECT_TRUE(jelly.wordText->text.empty());
}

}  // namespace
}  // namespace tarvix::testing
