// Donut layouts: tile points on the donut grid (96 cells a side) and the paths of the words
// over them, each path in reading order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/Language.h"
#include "tools/levelgen/Random.h"

namespace content {

struct GridPoint {
  int x = 0, y = 0;
  bool operator==(const GridPoint&) const = default;
};

struct DonutLayout {
  std::string name;
  std::vector<GridPoint> points;
  std::vector<std::vector<int>> paths;  // indexes into points, one list per word
};

// A regular shape of the first variant by name ("single", "chain", "ring", ...); every word
// has four letters.
DonutLayout RegularLayout(const std::string& shape, Language language);

// A layout of the second variant: words of four letters that step along the row or
// diagonally down, always in reading order, over a staggered grid, some crossing one another.
std::optional<DonutLayout> IrregularLayout(int words, Language language, Random& random);

// Moves the layout so that its tiles sit in the middle of the grid.
void CentreOnGrid(DonutLayout& layout);
int DonutCell(const GridPoint& point);

}  // namespace content
