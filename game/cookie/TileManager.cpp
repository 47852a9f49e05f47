/*
 * Keeps the tiles on screen in step with the board's cells. allTiles has the same indexes as the
 * board's cells, and both FindTile and the hint order rely on that. Reveals go to the board first
 * and then to the tile's animation.
 */
#include "cookie/TileManager.h"

#include <algorithm>

#include "engine/scene/scene_manager.h"

namespace tarvix {

void TileManager::PlaceTiles(const CookieLevel& level, bool includeKeyAnswersInSortedTiles) {
  for (CookieTile* tile : allTiles) engine::Destroy(tile->node());
  allTiles.clear();
  sortedCookieTiles.clear();

  board_.PlaceTiles(level, includeKeyAnswersInSortedTiles, tileArea.x, tileArea.y);
  const int rows = level.IsConnected ? 6 : 5;
  // With the default 1000 x 620 area and 5 rows, the width decides: min(111.1, 124) * 0.92 is
  // about 102. With 6 rows the height does, giving about 95.
  const float tileSize = std::min(tileArea.x / 9, tileArea.y / rows) * 0.92f;
  // The board's cells stay where they are until the next PlaceTiles, so tiles may point at them.
  for (int index = 0; index < static_cast<int>(board_.allTiles().size()); ++index)
    allTiles.push_back(&CookieTile::Create(node(), board_.tile(index), tileSize));
  for (int index : board_.sortedTiles()) sortedCookieTiles.push_back(allTiles[index]);
}

void TileManager::RevealRange(const std::vector<int>& cellNumbers) {
  for (int cell : cellNumbers)
    if (CookieTile* tile = FindTile(cell)) RevealLetter(*tile, false);
}

void TileManager::RevealLetter(CookieTile& tile, bool isKeyLetterFirstTime) {
  // The callback runs only for a cell that was hidden, and before the animation starts. A tile
  // already shown still replays its animation.
  if (board_.Reveal(tile.CellNumber()) && onCellDiscovered) onCellDiscovered(tile.CellNumber());
  tile.RevealLetter(isKeyLetterFirstTime, coinContainerPosition);
}

CookieTile* TileManager::FindTile(int cellNumber) const {
  int index = board_.FindTile(cellNumber);
  return index < 0 ? nullptr : allTiles[index];
}

}  // namespace tarvix
