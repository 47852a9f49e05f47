/*
 * Works out places, angles, given letters, paths and the following level from the arguments alone,
 * with no state kept between calls. LevelFault builds on DistinctCells and ParsePath, and its
 * checks secure what the level loader then takes for granted.
 */
#include "grid/GridRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tarvix::grid {

CellPlace DonutCellPlace(int cell) { return {cell % kDonutCellsPerRow + 1, -(cell / kDonutCellsPerRow + 1)}; }

// Cell 1 gives column 9, row -1, and cell 10 starts row -2 at column 9. Multiples of 9 need their
// own branch: cell 9 belongs in column 1, row -1, but the general formula would put it in column
// 10, row -2.
CellPlace BonzaCellPlace(int cell) {
  const int m = cell % kBonzaCellsPerRow;
  if (m == 0) return {1, -(cell / kBonzaCellsPerRow)};
  return {kBonzaCellsPerRow + 1 - m, -(cell / kBonzaCellsPerRow + 1)};
}

engine::Vec3 CellLocalPosition(CellPlace place, engine::Vec2 size, float cellsPerRow) {
  return {size.x / cellsPerRow * static_cast<float>(place.column) - size.x / 2,
          size.y / 2 + size.y / cellsPerRow * static_cast<float>(place.row), -1};
}

float ArrowAngle(engine::Vec3 from, engine::Vec3 to) {
  constexpr float kPiOverTwo = 3.1415927f / 2;
  constexpr float kDegreesPerRadian = 180 / 3.1415927f;
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  // A vertical pair has an infinite slope, whose arctangent is ±90°.
  const float slope = dx == 0 ? std::copysign(kPiOverTwo, dy) : std::atan(dy / dx);
  const float degrees = slope * kDegreesPerRadian;
  // The arctangent covers only half a turn, hence the two offsets: straight right gives 0 - 90 =
  // -90, straight left 0 + 90 = 90, straight up 90 - 90 = 0.
  return to.x >= from.x ? degrees - 90 : degrees + 90;
}

std::vector<int> BonzaGivenPositions(int levelNumber, int answerCount, int letterCount) {
  std::vector<int> given;
  // Level 10 with 4 answers and 12 letters: 90 / 25 = 3 tries from position 5, so 5 and 9 are
  // given and 13 is dropped. Past level 100 the quotient is zero or negative and the loop does not
  // run.
  const int tries = (100 - levelNumber) / 25;
  int position = levelNumber % 6 + 1;
  for (int i = 0; i < tries; ++i, position += answerCount)
    if (position < letterCount) given.push_back(position);
  return given;
}

std::vector<int> DistinctCells(const std::vector<int>& cellNumbers) {
  std::vector<int> cells;
  for (int cell : cellNumbers)
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
  return cells;
}

std::optional<std::vector<int>> ParsePath(const std::string& answersIndex) {
  std::vector<int> positions;
  std::size_t start = 0;
  // The `<=` lets an empty last part be read, so an empty path and "3,1," both fail instead of
  // passing as shorter paths.
  while (start <= answersIndex.size()) {
    std::size_t end = answersIndex.find(',', start);
    if (end == std::string::npos) end = answersIndex.size();
    const char* first = answersIndex.data() + start;
    const char* last = answersIndex.data() + end;
    while (first < last && *first == ' ') ++first;
    int value = 0;
    auto [stop, error] = std::from_chars(first, last, value);
    // Characters after the number, a space included, and numbers too large for int end the parse
    // here.
    if (error != std::errc{} || stop != last) return std::nullopt;
    positions.push_back(value);
    start = end + 1;
  }
  return positions;
}

int NextLevelNumber(int completedCount, int levelOnBoard) {
  // With 5 completed, level 12 on the board leads to 13 and level 369 to 5; with nothing completed
  // the result is 0.
  if (completedCount != 0 && levelOnBoard >= 0 && levelOnBoard != kLastFirstVariantLevel) return levelOnBoard + 1;
  return completedCount;
}

bool IsNightStage(int localHour) { return localHour >= 20 || localHour < 6; }

std::string LevelFault(const GeneralLevel& level) {
  const int positions = static_cast<int>(DistinctCells(level.CellNumbers).size());
  const int letters = static_cast<int>(level.CharList.size());
  // LoadLevel measures the distance between the first two tiles, hence the minimum of two.
  if (positions < 2) return "it has " + std::to_string(positions) + " cells, and a board needs two";
  if (letters != positions)
    return std::to_string(letters) + " letters for " + std::to_string(positions) + " cells";
  if (level.AnswersIndex.size() != level.Answers.size())
    return std::to_string(level.AnswersIndex.size()) + " answer paths for " + std::to_string(level.Answers.size()) +
           " answers";
  for (const std::string& path : level.AnswersIndex) {
    auto parsed = ParsePath(path);
    if (!parsed) return "the answer path \"" + path + "\" is not a list of positions";
    for (int position : *parsed)
      if (position < 1 || position > positions)
        return "the answer path \"" + path + "\" names position " + std::to_string(position) + " of " +
               std::to_string(positions);
  }
  // These count from 0 where path positions count from 1: with 9 cells a path may name 1 to 9, a
  // fixed letter -1 to 8.
  for (int fixed : level.FixedLettersIndex)
    if (fixed < -1 || fixed >= positions) return "the fixed letter " + std::to_string(fixed) + " is not a position";
  return {};
}

}  // namespace tarvix::grid
