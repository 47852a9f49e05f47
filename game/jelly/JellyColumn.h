// A sliding column of the jelly screen: its letters in a shuffled order, one tile per step, an
// arrow at each end, and the tile that stands on the reading line.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "jelly/JellyTile.h"

namespace tarvix {

class JellyColumn : public engine::Component {
 public:
  static constexpr float kStep = 150;  // canvas units between two reference rows, and two tiles

  std::vector<std::string> CharList;
  int columnIndex = 0;
  std::vector<JellyTile*> allTiles;
  JellyTile* activeTile = nullptr;
  engine::Node* upArrow = nullptr;
  engine::Node* downArrow = nullptr;

  void SetCharacters();   // lays the tiles out from CharList, then finds the active tile
  void GetActiveTile();   // the tile on the reading line at the column's present offset
  float Offset() const;   // vertical offset, in steps
  void SetOffset(float steps);
};

}  // namespace tarvix
