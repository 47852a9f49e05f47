/*
 * Turns a level's words and cell lists into a grid of unique cells and answers questions about it.
 * PlaceTiles clears everything, then Build adds normal words, then key words, and last derives the
 * hint order, which needs the finished cells. Reveal changes the discovered flags that
 * AreDiscovered and IsWon read.
 */
#include "cookie/CrosswordBoard.h"

#include <algorithm>

#include "cookie/WordText.h"

namespace tarvix {

namespace {

constexpr int kColumns = 9;
constexpr int kHintPasses = 12;  // letters beyond the 12th of a word are never hinted

}  // namespace

// Half a cell of shift centres words that cannot be centred on whole columns. Four letters from
// column 3 fill 3 to 6, with their middle at 4.5; the shift brings it to column 5, the board's
// centre. Three letters from column 6 move from middle 7 to 7.5, the centre of columns 6 to 9.
bool IsMidAlign(bool isConnected, int letterCount, int firstCellNumber) {
  if (isConnected) return false;
  int f = firstCellNumber % kColumns;
  if (letterCount == 3) return f == 1 || f == 6;
  if (letterCount % 2 == 1) return false;
  return f == 2 || f == 3;
}

// Cells count from 1, nine to a row: cell 9 is row 1, column 9, and cell 10 is row 2, column 1.
// With width 990, column 1 lies at x = 440 and column 9 at -440.
TilePoint CalculateTilePosition(int cellNumber, bool midAlign, bool isConnected, float width, float height) {
  const int rows = isConnected ? 6 : 5;
  const int row = (cellNumber + kColumns - 1) / kColumns;
  const int column = cellNumber % kColumns == 0 ? kColumns : cellNumber % kColumns;
  float x = (5 - column) * width / kColumns;
  if (midAlign) x -= width / (2 * kColumns);
  // Rows are centred: with 6 rows the middle falls between rows 3 and 4.
  float y = ((rows + 1) / 2.0f - row) * height / rows;
  return {x, y};
}

void CrosswordBoard::PlaceTiles(const CookieLevel& level, bool includeKeyAnswersInSortedTiles, float width,
                                float height) {
  // Ends the life of the old cells: tiles that keep a pointer to a CrosswordCell must not be used
  // past this point.
  cells_.clear();
  sorted_.clear();
  try {
    Build(level, includeKeyAnswersInSortedTiles, width, height);
  } catch (...) {
    // A malformed level leaves an empty board, never half of one.
    cells_.clear();
    sorted_.clear();
    throw;
  }
}

void CrosswordBoard::Build(const CookieLevel& level, bool includeKeyAnswersInSortedTiles, float width, float height) {
  auto addWords = [&](const std::vector<std::string>& words, const std::vector<std::string>& cellLists,
                      bool isKey) {
    for (size_t i = 0; i < words.size() && i < cellLists.size(); ++i) {
      std::vector<int> cells = SplitCellNumbers(cellLists[i]);
      // The word's first cell on the board, whichever way its list runs (English lists descend).
      bool midAlign = !cells.empty() && IsMidAlign(level.IsConnected, LetterCount(words[i]), std::ranges::min(cells));
      AddAnswerTiles(words[i], cells, isKey, midAlign, level.IsConnected, width, height);
    }
  };
  // Normal words go first, so on a cell shared with a key word their letter and position win.
  addWords(level.Answers, level.AnswersCellNumbers, false);
  addWords(level.KeyAnswers, level.KeyAnswersCellNumbers, true);
  SortCookieTiles(level, includeKeyAnswersInSortedTiles);
}

void CrosswordBoard::AddAnswerTiles(const std::string& answer, const std::vector<int>& cells, bool isKeyLetter,
                                    bool midAlign, bool isConnected, float width, float height) {
  std::vector<std::string> letters = SplitLetters(answer);
  for (size_t j = 0; j < letters.size() && j < cells.size(); ++j) {
    // A tile shared by two words keeps the place and letter of the word that made it first.
    if (int existing = FindTile(cells[j]); existing >= 0) {
      // Once a key, a cell stays a key, even if a normal word uses it too.
      cells_[existing].isKeyLetter = cells_[existing].isKeyLetter || isKeyLetter;
      continue;
    }
    cells_.push_back({cells[j], letters[j], CalculateTilePosition(cells[j], midAlign, isConnected, width, height),
                      isKeyLetter, false});
  }
}

void CrosswordBoard::SortCookieTiles(const CookieLevel& level, bool includeKeyAnswers) {
  sorted_.clear();
  std::vector<std::vector<int>> words;
  for (const auto& cells : level.AnswersCellNumbers) words.push_back(SplitCellNumbers(cells));
  if (includeKeyAnswers)
    for (const auto& cells : level.KeyAnswersCellNumbers) words.push_back(SplitCellNumbers(cells));
  // Lists 1,2,3 and 3,12 give the cells 1,3,2,12,3: a shared cell can appear twice, so readers
  // must expect repeats.
  for (int pass = 0; pass < kHintPasses; ++pass)
    for (const auto& cells : words)
      if (pass < static_cast<int>(cells.size()))
        if (int tile = FindTile(cells[pass]); tile >= 0) sorted_.push_back(tile);
}

int CrosswordBoard::FindTile(int cellNumber) const {
  auto found = std::find_if(cells_.begin(), cells_.end(),
                            [cellNumber](const CrosswordCell& cell) { return cell.CellNumber == cellNumber; });
  return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
}

bool CrosswordBoard::Reveal(int cellNumber) {
  int tile = FindTile(cellNumber);
  if (tile < 0 || cells_[tile].isDiscovered) return false;
  cells_[tile].isDiscovered = true;
  return true;
}

// An empty list counts as discovered.
bool CrosswordBoard::AreDiscovered(const std::vector<int>& cellNumbers) const {
  return std::all_of(cellNumbers.begin(), cellNumbers.end(), [this](int cell) {
    int tile = FindTile(cell);
    return tile >= 0 && cells_[tile].isDiscovered;
  });
}

// With just key cells still hidden, the frontier level is won but a replayed level is not. A board
// without cells also returns true.
bool CrosswordBoard::IsWon(bool isFrontierLevel) const {
  bool normalShown = std::all_of(cells_.begin(), cells_.end(),
                                 [](const CrosswordCell& c) { return c.isKeyLetter || c.isDiscovered; });
  bool allShown = std::all_of(cells_.begin(), cells_.end(), [](const CrosswordCell& c) { return c.isDiscovered; });
  return normalShown && (allShown || isFrontierLevel);
}

}  // namespace tarvix
