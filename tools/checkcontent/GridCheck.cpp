// The grid records: donut and bonza levels and the donut patterns.
#include <algorithm>
#include <cmath>
#include <set>

#include "tools/checkcontent/CheckHelpers.h"
#include "tools/checkcontent/ContentCheck.h"
#include "tools/levelgen/Utf8.h"

namespace content {

using namespace check;

namespace {

// Donut cells run from 0 to 9215, row by row from the left. Bonza cells run from 1 to 81, row by
// row from the right.
constexpr int kDonutGrid = 96;
constexpr int kBonzaGrid = 9;

struct Point {
  double x = 0, y = 0;  // in cells, y growing downwards
};

// Brings both numberings to one system with x growing to the right. Donut cell 100 becomes x 4, y
// 1; bonza cell 1 becomes x 8, y 0, the top right corner, and cell 10 lies below it at x 8, y 1.
Point CellPoint(int cell, GridKind kind) {
  if (kind == GridKind::Donut) return {static_cast<double>(cell % kDonutGrid), static_cast<double>(cell / kDonutGrid)};
  return {static_cast<double>(kBonzaGrid - 1 - (cell - 1) % kBonzaGrid), static_cast<double>((cell - 1) / kBonzaGrid)};
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The distinct cells in order of first appearance are the positions 1, 2, ...
std::vector<int> PositionCells(const std::vector<int>& cellNumbers) {
  // The vector keeps the order and the set spots repeats: cells 7, 3, 7, 5 give 7, 3, 5, so cell 3
  // is position 2.
  std::vector<int> cells;
  std::set<int> seen;
  for (int cell : cellNumbers)
    if (seen.insert(cell).second) cells.push_back(cell);
  return cells;
}

// A step of an answer path reads naturally when it never goes up and never against the
// language's reading direction (right to left in Persian).
bool NaturalStep(Point from, Point to, Language language) {
  // Positive when the step goes forward in the language. A step straight down has 0 here and
  // passes; a step that goes down but backwards fails, and so does staying on the same tile.
  const double along = language == Language::Persian ? from.x - to.x : to.x - from.x;
  return to.y >= from.y && along >= 0 && (to.y > from.y || along > 0);
}

// Needs at least two points and a path whose entries are valid one-based positions;
// CheckGeneralLevel makes sure of both before calling. It reports the first bad step and stops.
void CheckPath(const std::vector<int>& path, const std::vector<Point>& points, GridKind kind, Language language,
               const std::string& answer, std::vector<std::string>& faults) {
  // The distance between positions 1 and 2 is the yardstick for neighbours, as tiles may lie
  // several cells apart.
  const double spacing = Distance(points[0], points[1]);
  for (size_t i = 1; i < path.size(); ++i) {
    const Point from = points[path[i - 1] - 1], to = points[path[i] - 1];
    // With square spacing a diagonal neighbour is about 1.41 spacings away and passes, while a
    // tile two places on is 2 away and fails. The tiny addition absorbs rounding.
    if (Distance(from, to) > spacing * 1.5 + 1e-9) {
      faults.push_back("answer " + Quote(answer) + " jumps between tiles that are not neighbours");
      return;
    }
    if (!NaturalStep(from, to, language)) {
      faults.push_back("answer " + Quote(answer) + " reads against the reading direction");
      return;
    }
    // The distance limit lets diagonal steps through, which suits donuts, so bonza needs this
    // further test.
    if (kind == GridKind::Bonza && from.x != to.x && from.y != to.y) {
      faults.push_back("answer " + Quote(answer) + " leaves its row or column");
      return;
    }
  }
}

}  // namespace

// Starts from a position set by the level number and moves on by the number of answers. Level 10
// with 4 answers and 12 letters has (100 - 10) / 25 = 3 tries at 5, 9 and 13, and 13 is dropped,
// leaving 5 and 9. From level 76 on there are no tries, so nothing is given.
std::vector<int> BonzaGivenPositions(int levelNumber, int answerCount, int letterCount) {
  std::vector<int> given;
  const int tries = (100 - levelNumber) / 25;
  for (int k = 0, position = levelNumber % 6 + 1; k < tries; ++k, position += answerCount)
    if (position < letterCount) given.push_back(position);
  return given;
}

std::vector<std::string> CheckGeneralLevel(const GeneralLevel& level, GridKind kind, Language language, bool needsHints) {
  std::vector<std::string> faults;
  const int letterCount = static_cast<int>(level.CharList.size());
  for (const auto& letter : level.CharList)
    if (!IsOneLetter(letter)) faults.push_back("CharList entry " + Quote(letter) + " is not one letter");
  const std::vector<int> cells = PositionCells(level.CellNumbers);
  if (static_cast<int>(cells.size()) != letterCount)
    faults.push_back(std::to_string(cells.size()) + " distinct cells for " + std::to_string(letterCount) + " letters");
  if (letterCount < 2) faults.push_back("fewer than two letters");
  if (level.Answers.empty() || level.Answers.size() != level.AnswersIndex.size())
    faults.push_back("Answers and AnswersIndex differ in length or are empty");
  // Where hints are not required, an empty list is accepted, but a partly filled one is still a
  // fault.
  if (needsHints ? level.Hints.size() != level.Answers.size()
                 : !level.Hints.empty() && level.Hints.size() != level.Answers.size())
    faults.push_back("Hints do not give one meaning per answer");
  for (const auto& hint : level.Hints)
    if (needsHints && hint.empty()) faults.push_back("an answer has an empty meaning");
  const int lastCell = kind == GridKind::Donut ? kDonutGrid * kDonutGrid - 1 : kBonzaGrid * kBonzaGrid;
  for (int cell : cells)
    if (cell < (kind == GridKind::Donut ? 0 : 1) || cell > lastCell)
      faults.push_back("cell " + std::to_string(cell) + " is outside the grid");
  if (kind == GridKind::Bonza && level.Question.empty()) faults.push_back("the bonza level has no question");
  // What follows reads points[0] and points[1] and pairs answers with paths by index, so it relies
  // on the checks above having passed.
  if (!faults.empty()) return faults;

  std::vector<Point> points;
  for (int cell : cells) points.push_back(CellPoint(cell, kind));
  // Distinct cells can still be too close to show as separate tiles, so two positions nearer than
  // half the yardstick count as overlapping.
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j)
      if (Distance(points[i], points[j]) < Distance(points[0], points[1]) * 0.5)
        faults.push_back("positions " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " overlap");

  std::vector<bool> onPath(letterCount, false);
  for (size_t a = 0; a < level.Answers.size(); ++a) {
    const std::string answer = RemoveSpaces(level.Answers[a]);
    std::vector<int> path;
    if (!ParseNumbers(level.AnswersIndex[a], path)) {
      faults.push_back("answer " + Quote(answer) + " has a malformed path");
      continue;
    }
    // Must come before the spelling loop, which uses these numbers to index CharList and onPath.
    if (std::any_of(path.begin(), path.end(), [&](int p) { return p < 1 || p > letterCount; })) {
      faults.push_back("answer " + Quote(answer) + " names a position that does not exist");
      continue;
    }
    std::string spelled;
    for (int p : path) spelled += level.CharList[p - 1], onPath[p - 1] = true;
    if (spelled != answer) faults.push_back("the path of " + Quote(answer) + " spells " + Quote(spelled));
    CheckPath(path, points, kind, language, answer, faults);
  }
  for (int p = 0; p < letterCount; ++p)
    if (!onPath[p]) faults.push_back("position " + std::to_string(p + 1) + " is on no answer path, so it can never be fixed");

  // Zero-based, unlike the paths. For bonza they are computed from the level number, and
  // FixedLettersIndex is not consulted.
  std::set<int> fixed;
  if (kind == GridKind::Bonza) {
    for (int p : BonzaGivenPositions(level.LevelNumber, static_cast<int>(level.Answers.size()), letterCount)) fixed.insert(p);
  } else if (!(level.FixedLettersIndex.size() == 1 && level.FixedLettersIndex[0] == -1)) {
    // A list holding just -1 means that nothing is fixed, so it skips this loop; -1 beside other
    // entries is reported as a position that does not exist.
    for (int p : level.FixedLettersIndex) {
      if (p < 0 || p >= letterCount) faults.push_back("fixed position " + std::to_string(p) + " does not exist");
      else if (!fixed.insert(p).second) faults.push_back("fixed position " + std::to_string(p) + " is listed twice");
    }
  }
  // A single loose tile has no other tile to swap with. Of 6 letters, 4 may be fixed, but 5 are
  // too many.
  if (static_cast<int>(fixed.size()) >= letterCount - 1) faults.push_back("the level starts solved: too few loose tiles");
  return faults;
}

// Unlike a level's CellNumbers, which may repeat a cell, a pattern lists its positions directly,
// so a repeat is a fault here.
std::vector<std::string> CheckPattern(const Pattern& pattern) {
  std::vector<std::string> faults;
  const int positions = static_cast<int>(pattern.DonutCellNumbers.size());
  if (PositionCells(pattern.DonutCellNumbers).size() != pattern.DonutCellNumbers.size()) faults.push_back("two positions share a cell");
  if (pattern.WordCount != static_cast<int>(pattern.AnswersIndex.size())) faults.push_back("WordCount differs from the paths");
  for (const auto& entry : pattern.AnswersIndex) {
    std::vector<int> path;
    if (!ParseNumbers(entry, path) || std::any_of(path.begin(), path.end(), [&](int p) { return p < 1 || p > positions; }))
      faults.push_back("path " + Quote(entry) + " names a position that does not exist");
  }
  for (int cell : pattern.DonutCellNumbers)
    if (cell < 0 || cell >= kDonutGrid * kDonutGrid) faults.push_back("cell " + std::to_string(cell) + " is outside the grid");
  return faults;
}

}  // namespace content
