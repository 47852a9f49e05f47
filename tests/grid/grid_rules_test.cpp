/*
 * Checks the grid rules as plain functions, with no screen or clock: where a cell lies, how arrows
 * turn, which bonza letters are given, which level comes next, when the stage is dark and what
 * makes a level unusable. Most tests walk a table of inputs and expected results, chosen around
 * the points where a rule changes.
 */
#include <gtest/gtest.h>

#include "grid/GridRules.h"

namespace tarvix::grid {
namespace {

TEST(GridRules, CellsLieOnTheirColumnsAndRows) {
  // A place is a column and a negative row, both from 1. Donut cells count from 0, left to right
  // over 96 columns, so 95 ends the first row and 96 starts the second. Bonza cells count from 1,
  // right to left over 9 columns.
  struct Case { bool bonza; int cell; CellPlace place; };
  for (const Case& c : {Case{false, 0, {1, -1}}, Case{false, 96, {1, -2}}, Case{false, 95, {96, -1}},
                        Case{true, 1, {9, -1}}, Case{true, 9, {1, -1}}, Case{true, 10, {9, -2}}, Case{true, 81, {1, -9}}})
    EXPECT_EQ(c.bonza ? BonzaCellPlace(c.cell) : DonutCellPlace(c.cell), c.place) << c.cell;
  // A 960 board with 96 columns has cells of 10, measured from the centre: 1 × 10 − 480 = −470
  // across and 470 up.
  const engine::Vec3 corner = CellLocalPosition({1, -1}, {960, 960}, 96);
  EXPECT_FLOAT_EQ(corner.x, 10 - 480);
  EXPECT_FLOAT_EQ(corner.y, 480 - 10);
  EXPECT_FLOAT_EQ(corner.z, -1);
}

TEST(GridRules, ArrowsPointFromEachLetterToTheNext) {
  // Zero points up and a left turn is positive. Straight down is −180, not 180.
  struct Case { engine::Vec3 from, to; float angle; };
  for (const Case& c : {Case{{100, 0, 0}, {0, 0, 0}, 90}, Case{{0, 0, 0}, {100, 0, 0}, -90},
                        Case{{0, 100, 0}, {0, 0, 0}, -180}, Case{{0, 0, 0}, {0, 100, 0}, 0},
                        Case{{0, 0, 0}, {100, -100, 0}, -135}})
    EXPECT_NEAR(ArrowAngle(c.from, c.to), c.angle, 1e-3) << c.to.x << "," << c.to.y;
}

TEST(GridRules, BonzaGivesFewerLettersAsLevelsGoOn) {
  // Given positions count from 0, and late levels may give none.
  struct Case { int level, answers, letters; std::vector<int> given; };
  for (const Case& c : {Case{0, 5, 14, {1, 6, 11}}, Case{30, 3, 5, {1, 4}}, Case{26, 4, 12, {3, 7}},
                        Case{75, 2, 9, {4}}, Case{80, 3, 12, {}}})
    EXPECT_EQ(BonzaGivenPositions(c.level, c.answers, c.letters), c.given) << c.level;
}

TEST(GridRules, NextLevelFollowsTheBoardExceptAfterTheFirstDonutVariant) {
  EXPECT_EQ(NextLevelNumber(0, -1), 0);
  EXPECT_EQ(NextLevelNumber(0, 0), 0);    // nothing completed yet: the first level again
  EXPECT_EQ(NextLevelNumber(20, 5), 6);   // a replay goes on from the replayed level
  // After level 369 the completed count decides: 373, not 370.
  EXPECT_EQ(NextLevelNumber(373, 369), 373);
  EXPECT_EQ(NextLevelNumber(20, -1), 20);
}

TEST(GridRules, TheStageTurnsToNightAtEightAndToDayAtSix) {
  // Night runs across midnight, so both sides of it and both edges are tried.
  for (int hour : {20, 23, 0, 5}) EXPECT_TRUE(IsNightStage(hour)) << hour;
  for (int hour : {6, 12, 19}) EXPECT_FALSE(IsNightStage(hour)) << hour;
}

TEST(GridRules, LevelsThatBreakTheFormatAreNamed) {
  GeneralLevel good;
  good.CharList = {"a", "b", "c"};
  good.Answers = {"abc"};
  good.AnswersIndex = {"1,2,3"};
  // Cell 11 appears twice but counts once, so three letters fill the board.
  good.CellNumbers = {10, 11, 12, 11};
  good.FixedLettersIndex = {-1};
  EXPECT_EQ(LevelFault(good), "");

  struct Case { const char* what; void (*breakIt)(GeneralLevel&); const char* says; };
  for (const Case& c : {Case{"missing position", [](GeneralLevel& l) { l.AnswersIndex = {"1,2,4"}; }, "position 4 of 3"},
                        Case{"fewer letters", [](GeneralLevel& l) { l.CharList = {"a", "b"}; }, "2 letters for 3 cells"},
                        Case{"not a path", [](GeneralLevel& l) { l.AnswersIndex = {"1,x,3"}; }, "not a list"},
                        Case{"no path", [](GeneralLevel& l) { l.AnswersIndex.clear(); }, "0 answer paths"},
                        Case{"one cell", [](GeneralLevel& l) { l.CellNumbers = {4}; }, "a board needs two"},
                        Case{"bad fixed", [](GeneralLevel& l) { l.FixedLettersIndex = {3}; }, "fixed letter 3"}}) {
    // A fresh copy each time keeps every case to a single fault.
    GeneralLevel broken = good;
    c.breakIt(broken);
    EXPECT_NE(LevelFault(broken).find(c.says), std::string::npos) << c.what << ": " << LevelFault(broken);
  }
}

}  // namespace
}  // namespace tarvix::grid
