// The crossword on the screen: builds one CookieTile per cell of the level and reveals them.
#pragma once

#include <functional>
#include <vector>

#include "cookie/CookieTile.h"
#include "cookie/CrosswordBoard.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class TileManager : public engine::Component, public engine::SingleInstance<TileManager> {
 public:
  engine::Vec2 tileArea{1000, 620};       // the crossword's area, centred on this node
  engine::Vec3 coinContainerPosition{};   // world position the coin of a key cell flies to
  std::function<void(int cellNumber)> onCellDiscovered;  // a hidden cell was just revealed

  std::vector<CookieTile*> allTiles;           // one per cell, in creation order
  std::vector<CookieTile*> sortedCookieTiles;  // hint order; a shared cell appears once per word

  void Awake() override { ClaimInstance(this); }

  // Replaces the tiles with those of `level` (its words stripped of spaces).
  void PlaceTiles(const CookieLevel& level, bool includeKeyAnswersInSortedTiles);
  // Reveals the tiles of the listed cells.
  void RevealRange(const std::vector<int>& cellNumbers);
  // Reveals one tile; `isKeyLetterFirstTime` when its key word is found for the first time.
  void RevealLetter(CookieTile& tile, bool isKeyLetterFirstTime);

  CookieTile* FindTile(int cellNumber) const;
  const CrosswordBoard& board() const { return board_; }

 private:
  CrosswordBoard board_;
};

}  // namespace tarvix
