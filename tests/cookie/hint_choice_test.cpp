#include "hints/CookieHintChoice.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace {

TEST(CookieHintChoice, FirstLettersOfAllWordsComeBeforeAnySecondLetter) {
  CookieLevel level;
  level.IsConnected = true;
  level.Answers = {"کار", "رخت"};
  level.AnswersCellNumbers = {"1,2,3", "3,12,21"};
  level.KeyAnswers = {"تب"};
  level.KeyAnswersCellNumbers = {"21,22"};
  const std::vector<std::string> cellLists = {"1,2,3", "3,12,21", "21,22"};
  CrosswordBoard board;
  board.PlaceTiles(level, false, 900, 600);

  std::vector<HintTarget> given;
  while (auto target = ChooseHintTarget(board, cellLists)) {
    given.push_back(*target);
    board.Reveal(target->cellNumber);
  }
  // Cell 3 is the second word's first letter; cell 21 belongs first to the second word.
  EXPECT_EQ(given, (std::vector<HintTarget>{{1, 0}, {3, 0}, {2, 0}, {12, 1}, {21, 1}}));
  EXPECT_FALSE(board.allTiles()[board.FindTile(22)].isDiscovered);  // key words are not in this order
}

}  // namespace
}  // namespace tarvix
