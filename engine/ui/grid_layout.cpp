/*
 * Lays out active children as equal cells by overwriting their x, y and size on each rebuild, so
 * other changes to these do not last.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

void GridLayout::Rebuild() {
  std::vector<Node*> cells;
  for (const auto& child : node().children()) {
    if (child->activeSelf() && !child->isDestroyed()) cells.push_back(child.get());
  }
  int perRow = std::max(columns, 1);
  // Rounds up: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows.
  int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
  int usedColumns = std::min(perRow, static_cast<int>(cells.size()));
  float width = usedColumns * cellSize.x + std::max(usedColumns - 1, 0) * spacing.x;
  float height = rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
  if (resizeNode) node().size.y = height;
  // Positions are cell centres: three 100 wide columns with spacing 10 make width 320, so x runs
  // -110, 0, 110.
  float left = -width / 2 + cellSize.x / 2;
  float top = height / 2 - cellSize.y / 2;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    int row = static_cast<int>(i) / perRow, column = static_cast<int>(i) % perRow;
    float x = left + column * (cellSize.x + spacing.x);
    Node& cell = *cells[i];
    cell.localPosition.x = rightToLeft ? -x : x;
    cell.localPosition.y = top - row * (cellSize.y + spacing.y);
    cell.size = cellSize;
  }
}

}  // namespace engine
