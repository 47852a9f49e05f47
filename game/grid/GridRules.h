// The arithmetic of the grid board, kept free of scenes so it can be checked alone: where a cell
// lies, how an arrow turns, which bonza letters are given, which level comes next, and whether a
// level's data agrees with itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Level_Scripts/GeneralLevel.h"
#include "engine/core/math.h"

namespace tarvix::grid {

inline constexpr int kDonutCellsPerRow = 96;
inline constexpr int kBonzaCellsPerRow = 9;
// The last level of the first donut variant; after it the completed count decides what follows.
inline constexpr int kLastFirstVariantLevel = 369;

struct CellPlace {
  int column = 0;
  int row = 0;  // negative: rows count downwards from the top
  friend bool operator==(CellPlace, CellPlace) = default;
};

// Donut cells count from 0, left to right; bonza cells from 1, right to left; both top to bottom.
CellPlace DonutCellPlace(int cell);
CellPlace BonzaCellPlace(int cell);

// A cell's local position in a tile holder of `size`, with `cellsPerRow` cells per row and column.
engine::Vec3 CellLocalPosition(CellPlace place, engine::Vec2 size, float cellsPerRow);

// The turn about the depth axis (degrees) of an arrow that points up at 0, pointing from `from`
// to `to`.
float ArrowAngle(engine::Vec3 from, engine::Vec3 to);

// The 0-based positions a bonza level gives away: fewer as the levels go on, none from 76.
std::vector<int> BonzaGivenPositions(int levelNumber, int answerCount, int letterCount);

// The distinct cells in order of first appearance: entry p - 1 is the cell of position p.
std::vector<int> DistinctCells(const std::vector<int>& cellNumbers);

// The 1-based positions of one answer path ("3,1,2"); nothing when a part is not a number.
std::optional<std::vector<int>> ParsePath(const std::string& answersIndex);

// What comes after a result: the completed count, but the level on the board + 1 once something is
// completed, except after the last level of the first donut variant. `levelOnBoard` is -1 when none.
int NextLevelNumber(int completedCount, int levelOnBoard);

// The grid screen's stage is a night one from 20:00 to 05:59 local time.
bool IsNightStage(int localHour);

// Why a level cannot be laid out on the board, or empty when it can.
std::string LevelFault(const GeneralLevel& level);

}  // namespace tarvix::grid
