// Lays words out on a small grid, either as one crossword (every word crossing another) or as
// separate centred rows. Columns are counted in reading order, so the same layout serves both
// reading directions; cell numbers then follow the game's right-to-left numbering.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/Lexicon.h"
#include "tools/levelgen/Random.h"

namespace content {

struct Placement {
  int row = 0;
  int column = 0;     // 0 = the first column in reading order
  bool down = false;  // false: along the row in reading order; true: top to bottom
};

struct GridSize {
  int columns = 9;
  int rows = 6;
};

// One placement per word, in the order of `words`, every word crossing the rest; nullopt
// when no layout was found within `attempts` tries.
std::optional<std::vector<Placement>> LayOutCrossword(const std::vector<const Word*>& words, GridSize size,
                                                     int attempts, Random& random);

// Picks up to `wanted` words of `pool`, in pool order, each crossing those before it: the
// indexes of the words taken, with their placements.
std::vector<std::pair<int, Placement>> LayOutFromPool(const std::vector<const Word*>& pool, int wanted, GridSize size,
                                                      Random& random);

// One word a row, the rows centred vertically and each word centred as the word-connect
// board draws it (its half-cell shift rule); at most size.rows words.
std::optional<std::vector<Placement>> LayOutRows(const std::vector<const Word*>& words, GridSize size, Language language);

// The game's cell number (from 1, nine to a row, starting at the right) of a letter.
int CellNumber(const Placement& placement, int letterIndex, int columns, Language language);
std::string CellList(const Placement& placement, int length, int columns, Language language);  // "4,5,6"

}  // namespace content
