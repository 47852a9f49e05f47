/*
 * Finds the first undiscovered tile in the board's sorted order, then scans the answers' cell
 * lists for one that contains its cell.
 */
#include "hints/CookieHintChoice.h"

#include <algorithm>

#include "cookie/WordText.h"

namespace tarvix {

std::optional<HintTarget> ChooseHintTarget(const CrosswordBoard& board,
                                           const std::vector<std::string>& allAcceptableAnswersCellNumbers) {
  const auto& tiles = board.allTiles();
  // sortedTiles holds indices into allTiles, not cell numbers, hence the lookup before the answers
  // are searched.
  auto hidden = std::find_if(board.sortedTiles().begin(), board.sortedTiles().end(),
                             [&](int tile) { return !tiles[tile].isDiscovered; });
  if (hidden == board.sortedTiles().end()) return std::nullopt;
  int cell = tiles[*hidden].CellNumber;
  for (size_t i = 0; i < allAcceptableAnswersCellNumbers.size(); ++i) {
    std::vector<int> cells = SplitCellNumbers(allAcceptableAnswersCellNumbers[i]);
    // Where words cross, the lower index wins: if answers 1 and 4 share the cell, 1 is returned.
    if (std::find(cells.begin(), cells.end(), cell) != cells.end()) return HintTarget{cell, static_cast<int>(i)};
  }
  return HintTarget{cell, -1};
}

}  // namespace tarvix
