/*
 * Checks how a board turns comma-separated cell lists into tiles on a grid nine cells wide,
 * centred on the origin, with cell 1 at the top right. The first tests call the free functions for
 * position and half-cell shift; the rest fill a CookieLevel, hand it to PlaceTiles and read the
 * board back. PlaceTiles has to come first, because lookups, reveals and win checks work on the
 * tiles it makes. allTiles holds one tile per cell, while sortedTiles holds indexes into it in
 * hint order.
 */
#include "cookie/CrosswordBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cookie/WordText.h"

namespace tarvix {
namespace {

constexpr float kWidth = 900;
constexpr float kHeight = 600;

int CellOf(const CrosswordBoard& board, int sortedIndex) {
  return board.allTiles()[board.sortedTiles()[sortedIndex]].CellNumber;
}

TEST(CrosswordLayout, RowEndsWrapFromLeftEdgeToRightEdge) {
  // Five rows of 120 when the words are separate, six of 100 when connected.
  EXPECT_EQ(CalculateTilePosition(9, false, false, kWidth, kHeight), (TilePoint{-400, 240}));
  // Cell 10 opens the second row, so x returns to 400 and y drops by 600 / 5 = 120. Cell 5 is the
  // middle of nine, hence x = 0.
  EXPECT_EQ(CalculateTilePosition(10, false, false, kWidth, kHeight), (TilePoint{400, 120}));
  EXPECT_EQ(CalculateTilePosition(5, false, false, kWidth, kHeight), (TilePoint{0, 240}));
  EXPECT_EQ(CalculateTilePosition(9, false, true, kWidth, kHeight), (TilePoint{-400, 250}));
  EXPECT_EQ(CalculateTilePosition(54, false, true, kWidth, kHeight), (TilePoint{-400, -250}));
  EXPECT_EQ(CalculateTilePosition(10, true, false, kWidth, kHeight), (TilePoint{350, 120}));
}

TEST(CrosswordLayout, MidAlignRule) {
  struct Case { bool connected; int letters; int firstCell; bool shifted; };
  // The shift depends on word length and first cell together: three letters move from cell 6 but
  // not from cell 2, four move from cell 2 but not from cell 1. The connected rows repeat two
  // shifted cases to show that a connected level keeps them on the grid.
  const Case cases[] = {
      {false, 3, 6, true},  {false, 3, 1, true},  {false, 3, 10, true}, {false, 3, 2, false},
      {false, 5, 1, false}, {false, 5, 2, false}, {false, 4, 2, true},  {false, 4, 12, true},
      {false, 4, 1, false}, {false, 6, 6, false}, {true, 3, 6, false},  {true, 4, 2, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsMidAlign(c.connected, c.letters, c.firstCell), c.shifted)
        << c.letters << " letters from cell " << c.firstCell << (c.connected ? " connected" : "");
}

TEST(CrosswordBoard, ShortWordOfSeparateLevelIsDrawnHalfACellLeft) {
  CookieLevel level;
  level.Answers = {"کار"};
  level.AnswersCellNumbers = {"6,7,8"};
  CrosswordBoard board;
  board.PlaceTiles(level, false, kWidth, kHeight);
  ASSERT_EQ(board.allTiles().size(), 3u);
  // Cell 6 sits at 400 - 5 * 100 = -100 and the half-cell shift takes it to -150; cell 8 goes from
  // -300 to -350.
  EXPECT_EQ(board.allTiles()[0].position, (TilePoint{-150, 240}));
  EXPECT_EQ(board.allTiles()[2].position, (TilePoint{-350, 240}));
  EXPECT_EQ(board.allTiles()[1].letter, "ا");
}

// English words list their cells right to left; the board lays them out as their Persian order would.
TEST(CrosswordBoard, WordIsPlacedTheSameWhicheverWayItsCellListRuns) {
  for (const auto& [ascending, descending] : {std::pair{"6,7,8", "8,7,6"}, std::pair{"11,12,13,14", "14,13,12,11"},
                                              std::pair{"19,20,21", "21,20,19"}}) {
    CookieLevel forward, backward;
    forward.Answers = backward.Answers = {std::string(SplitCellNumbers(ascending).size(), 'a')};
    forward.AnswersCellNumbers = {ascending};
    backward.AnswersCellNumbers = {descending};
    CrosswordBoard one, other;
    one.PlaceTiles(forward, false, kWidth, kHeight);
    other.PlaceTiles(backward, false, kWidth, kHeight);
    // The two boards need not store the word in the same order, so tiles are matched by cell
    // number, not by index.
    for (const CrosswordCell& tile : one.allTiles())
      EXPECT_EQ(other.allTiles().at(other.FindTile(tile.CellNumber)).position, tile.position) << ascending;
  }
}

TEST(CrosswordBoard, CrossingWordsShareOneTileThatBecomesAKeyTile) {
  CookieLevel level;
  level.IsConnected = true;
  level.Answers = {"کار"};
  level.AnswersCellNumbers = {"1,2,3"};
  level.KeyAnswers = {"رخت"};
  // Cells 3, 12 and 21 are 9 apart, which makes a column. Cell 3 ends the first word and starts
  // this one, so six letters need five tiles.
  level.KeyAnswersCellNumbers = {"3,12,21"};
  CrosswordBoard board;
  board.PlaceTiles(level, true, kWidth, kHeight);
  ASSERT_EQ(board.allTiles().size(), 5u);
  const CrosswordCell& shared = board.allTiles()[board.FindTile(3)];
  EXPECT_TRUE(shared.isKeyLetter);
  EXPECT_EQ(shared.letter, "ر");
  EXPECT_FALSE(board.allTiles()[board.FindTile(1)].isKeyLetter);
  EXPECT_TRUE(board.allTiles()[board.FindTile(21)].isKeyLetter);
}

TEST(CrosswordBoard, HintOrderRunsThroughFirstLettersThenSecondAndStopsAtTwelve) {
  CookieLevel level;
  level.Answers = {"abcdefghijklm", "xy"};
  level.AnswersCellNumbers = {"1,2,3,4,5,6,7,8,9,10,11,12,13", "20,21"};
  level.KeyAnswers = {"pq"};
  level.KeyAnswersCellNumbers = {"30,31"};
  CrosswordBoard board;

  board.PlaceTiles(level, false, kWidth, kHeight);
  // Twelve letters of the long word and two of the short one make 14. The order runs 1, 20, 2, 21,
  // 3, 4 and so on, which puts cell 12 at index 13.
  ASSERT_EQ(board.sortedTiles().size(), 14u);
  EXPECT_EQ(CellOf(board, 0), 1);
  EXPECT_EQ(CellOf(board, 1), 20);
  EXPECT_EQ(CellOf(board, 2), 2);
  EXPECT_EQ(CellOf(board, 3), 21);
  EXPECT_EQ(CellOf(board, 4), 3);
  EXPECT_EQ(CellOf(board, 13), 12);  // the 13th letter is never hinted

  // The second argument adds the key words to the hint order, after the ordinary words in each
  // round: 1, 20, 30, then 2, 21, 31.
  board.PlaceTiles(level, true, kWidth, kHeight);
  ASSERT_EQ(board.sortedTiles().size(), 16u);
  EXPECT_EQ(CellOf(board, 1), 20);
  EXPECT_EQ(CellOf(board, 2), 30);
  EXPECT_EQ(CellOf(board, 5), 31);
}

TEST(CrosswordBoard, SharedCellIsListedOnceForEachWordInHintOrder) {
  CookieLevel level;
  level.IsConnected = true;
  level.Answers = {"کار", "رخت"};
  level.AnswersCellNumbers = {"3,2,1", "3,12,21"};
  CrosswordBoard board;
  board.PlaceTiles(level, false, kWidth, kHeight);
  ASSERT_EQ(board.sortedTiles().size(), 6u);
  EXPECT_EQ(CellOf(board, 0), 3);
  EXPECT_EQ(CellOf(board, 1), 3);
}

TEST(CrosswordBoard, KeyAnswersAreOptionalOnlyOnTheFrontierLevel) {
  CookieLevel level;
  level.Answers = {"ab"};
  level.AnswersCellNumbers = {"1,2"};
  level.KeyAnswers = {"cd"};
  level.KeyAnswersCellNumbers = {"10,11"};
  CrosswordBoard board;
  // Key words get tiles even when this flag keeps them out of the hint order, so cells 10 and 11
  // can be revealed below.
  board.PlaceTiles(level, false, kWidth, kHeight);

  EXPECT_TRUE(board.Reveal(1));
  EXPECT_FALSE(board.Reveal(1));
  EXPECT_FALSE(board.IsWon(true));
  board.Reveal(2);
  EXPECT_TRUE(board.IsWon(true));
  EXPECT_FALSE(board.IsWon(false));
  board.Reveal(10);
  EXPECT_FALSE(board.IsWon(false));
  EXPECT_FALSE(board.AreDiscovered({10, 11}));
  board.Reveal(11);
  EXPECT_TRUE(board.IsWon(false));
  EXPECT_TRUE(board.AreDiscovered({10, 11}));
  // Cell 99 has no tile, and such a cell counts as not discovered.
  EXPECT_FALSE(board.AreDiscovered({10, 99}));
}

TEST(CrosswordBoard, MalformedCellListFailsTheLoad) {
  CookieLevel level;
  level.Answers = {"ab"};
  level.AnswersCellNumbers = {"1,x"};
  CrosswordBoard board;
  EXPECT_THROW(board.PlaceTiles(level, false, kWidth, kHeight), std::invalid_argument);
  EXPECT_TRUE(board.allTiles().empty());
}

}  // namespace
}  // namespace tarvix
