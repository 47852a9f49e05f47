// Places the active children of its node in a grid of equal cells, row by row from the top left
// (or top right for right-to-left), centred on the node. Runs every LateUpdate, or on Rebuild().
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class GridLayout : public Component {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 1;               // cells per row
  bool rightToLeft = false;      // first cell at the top right
  bool resizeNode = false;       // the node's height follows the rows (scroll view content)

  void Rebuild();
  void LateUpdate() override { Rebuild(); }
};

}  // namespace engine
