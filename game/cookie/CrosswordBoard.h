// The crossword of one word-connect level as data: one cell per tile, its layout, the hint
// order, revealing and the winning rule. TileManager draws it.
#pragma once

#include <string>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"

namespace tarvix {

// A tile's place in the tile area (width x height, centred on the origin, y up).
struct TilePoint {
  float x = 0;
  float y = 0;
  bool operator==(const TilePoint&) const = default;
};

struct CrosswordCell {
  int CellNumber = 0;
  std::string letter;  // one letter
  TilePoint position;
  bool isKeyLetter = false;
  bool isDiscovered = false;
};

// Whether a word is drawn half a cell to the left so that a short word sits centred.
bool IsMidAlign(bool isConnected, int letterCount, int firstCellNumber);

// Where a cell's tile stands. Column 1 is at the right edge (right-to-left reading), row 1 on top.
TilePoint CalculateTilePosition(int cellNumber, bool midAlign, bool isConnected, float width, float height);

class CrosswordBoard {
 public:
  // Rebuilds the cells of `level` (its words already stripped of spaces) in a tile area. A cell
  // list that is not numbers throws std::invalid_argument and leaves the board empty.
  void PlaceTiles(const CookieLevel& level, bool includeKeyAnswersInSortedTiles, float width, float height);

  const std::vector<CrosswordCell>& allTiles() const { return cells_; }
  CrosswordCell& tile(int index) { return cells_.at(index); }
  // Hint order as indexes into allTiles(): every word's first letter, then every second letter...
  const std::vector<int>& sortedTiles() const { return sorted_; }

  // The index of the cell's tile in allTiles(), or -1.
  int FindTile(int cellNumber) const;
  // Marks the cell discovered; true when it was hidden before.
  bool Reveal(int cellNumber);
  // Whether every cell of the list is discovered (unknown cells count as hidden).
  bool AreDiscovered(const std::vector<int>& cellNumbers) const;
  // Every tile that is not a key tile is shown, and also the key tiles unless `isFrontierLevel`.
  bool IsWon(bool isFrontierLevel) const;

 private:
  void Build(const CookieLevel& level, bool includeKeyAnswersInSortedTiles, float width, float height);
  void AddAnswerTiles(const std::string& answer, const std::vector<int>& cells, bool isKeyLetter,
                      bool midAlign, bool isConnected, float width, float height);
  void SortCookieTiles(const CookieLevel& level, bool includeKeyAnswers);

  std::vector<CrosswordCell> cells_;
  std::vector<int> sorted_;
};

}  // namespace tarvix
