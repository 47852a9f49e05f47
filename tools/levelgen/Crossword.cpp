/*
 * Places words by trying each cell in both directions and scoring what fits. Board holds the
 * letters laid so far and judges a placement, BestPlacement picks the top score, and the two
 * crossword functions repeat that word by word before centring the result. Every Put must follow a
 * successful Fit, since Put itself tests nothing. Plain rows need no search: their columns come
 * from a table. CellNumber and CellList turn either kind of layout into the numbers stored in a
 * level.
 */
#include "tools/levelgen/Crossword.h"

#include <algorithm>

namespace content {

namespace {

// The letters laid so far; -1 is an empty cell.
class Board {
 public:
  // The two direction maps take their size from letters_, so letters_ must stay declared before
  // them.
  explicit Board(GridSize size)
      : size_(size), letters_(size.columns * size.rows, -1), across_(letters_.size()), down_(letters_.size()) {}

  bool Inside(int row, int column) const { return row >= 0 && row < size_.rows && column >= 0 && column < size_.columns; }
  // A cell off the grid reads as empty, so the neighbour tests in Fit need no special case at the
  // edges.
  int At(int row, int column) const { return Inside(row, column) ? letters_[row * size_.columns + column] : -1; }

  // Number of crossings when `word` fits at `placement`, or -1 when it does not.
  int Fit(const Word& word, const Placement& placement) const {
    // (dr, dc) steps along the word; swapped, it steps to the sides. For a word along a row that
    // is (0, 1), and the side test looks at the rows above and below.
    const int dr = placement.down ? 1 : 0, dc = placement.down ? 0 : 1;
    // The cells just before and just after the word must be empty, or it would run on into another
    // word's letters.
    if (At(placement.row - dr, placement.column - dc) >= 0) return -1;
    if (At(placement.row + dr * word.Length(), placement.column + dc * word.Length()) >= 0) return -1;
    int crossings = 0;
    for (int i = 0; i < word.Length(); ++i) {
      const int r = placement.row + dr * i, c = placement.column + dc * i;
      if (!Inside(r, c)) return -1;
      const int existing = At(r, c);
      if (existing >= 0) {
        // A shared cell must carry the same letter and belong to a word running the other way.
        if (existing != word.ids[i] || (placement.down ? down_[Index(r, c)] : across_[Index(r, c)])) return -1;
        ++crossings;
      } else if (At(r + dc, c + dr) >= 0 || At(r - dc, c - dr) >= 0) {
        return -1;  // a new letter beside another word would spell something unintended
      }
    }
    // A word lying wholly on letters already there would add nothing new to the board, so it
    // counts as no fit.
    return crossings == word.Length() ? -1 : crossings;
  }

  // A crossed cell ends up marked in both directions, after which no further word can pass through
  // it.
  void Put(const Word& word, const Placement& placement) {
    for (int i = 0; i < word.Length(); ++i) {
      const int r = placement.row + (placement.down ? i : 0), c = placement.column + (placement.down ? 0 : i);
      letters_[Index(r, c)] = word.ids[i];
      (placement.down ? down_ : across_)[Index(r, c)] = true;
    }
  }

  // Rows and columns in use once `word` is put at `placement`: a compact layout reads best.
  int Spread(const Word& word, const Placement& placement) const {
    // The bounds start inside out, so the first cell included sets all four.
    int top = size_.rows, bottom = -1, left = size_.columns, right = -1;
    auto include = [&](int r, int c) {
      top = std::min(top, r), bottom = std::max(bottom, r), left = std::min(left, c), right = std::max(right, c);
    };
    for (int r = 0; r < size_.rows; ++r)
      for (int c = 0; c < size_.columns; ++c)
        if (At(r, c) >= 0) include(r, c);
    // The word is straight, so its two ends cover everything between them. A five-letter word
    // along a row of an empty board gives 1 + 5 = 6.
    include(placement.row, placement.column);
    include(placement.row + (placement.down ? word.Length() - 1 : 0), placement.column + (placement.down ? 0 : word.Length() - 1));
    return (bottom - top + 1) + (right - left + 1);
  }

 private:
  int Index(int row, int column) const { return row * size_.columns + column; }
  GridSize size_;
  std::vector<int> letters_;
  std::vector<bool> across_, down_;
};

// Gives nullopt when the word fits nowhere.
std::optional<Placement> BestPlacement(const Board& board, const Word& word, GridSize size, bool first, Random& random) {
  std::optional<Placement> best;
  int bestScore = -1000000;
  for (int down = 0; down < 2; ++down)
    for (int row = 0; row < size.rows; ++row)
      for (int column = 0; column < size.columns; ++column) {
        const Placement placement{row, column, down == 1};
        const int crossings = board.Fit(word, placement);
        // The first word must cross nothing, as the board is empty; every later one must cross at
        // least one word, which keeps the crossword in one piece.
        if (crossings < 0 || (crossings == 0) != first) continue;
        // A crossing is worth between six and seven extra rows or columns. One crossing with
        // spread 10 scores -20 to -11, two with spread 12 score 8 to 17. The random part varies
        // the choice between near equals.
        const int score = crossings * 40 - board.Spread(word, placement) * 6 + random.Below(10);
        if (score > bestScore) bestScore = score, best = placement;
      }
  return best;
}

// Moves the whole crossword to the middle of the grid; the board draws the grid as it is.
void CentreOnGrid(std::vector<Placement>& placements, const std::vector<const Word*>& words, GridSize size) {
  int top = size.rows, bottom = -1, left = size.columns, right = -1;
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    const int last = words[i]->Length() - 1;
    top = std::min(top, p.row), left = std::min(left, p.column);
    bottom = std::max(bottom, p.row + (p.down ? last : 0)), right = std::max(right, p.column + (p.down ? 0 : last));
  }
  // A crossword in rows 0 to 2 of six moves down by (6 - 3) / 2 - 0 = 1; an odd spare row or
  // column is left at the end. With no placements the bounds mean nothing, but then nothing is
  // moved either.
  const int dr = (size.rows - (bottom - top + 1)) / 2 - top, dc = (size.columns - (right - left + 1)) / 2 - left;
  for (Placement& p : placements) p.row += dr, p.column += dc;
}

}  // namespace

std::optional<std::vector<Placement>> LayOutCrossword(const std::vector<const Word*>& words, GridSize size,
                                                     int attempts, Random& random) {
  if (words.empty()) return std::nullopt;
  // Indexes are sorted rather than the words, so that each placement can be stored at its word's
  // original position.
  std::vector<int> order(words.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    // Long words first, so that short ones find letters to cross; ties in a new order each try.
    random.Shuffle(order);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return words[a]->Length() > words[b]->Length(); });
    Board board(size);
    std::vector<Placement> placements(words.size());
    bool complete = true;
    for (size_t k = 0; k < order.size() && complete; ++k) {
      const Word& word = *words[order[k]];
      // One word without a place ends this try, and the next starts again from an empty board.
      auto placement = BestPlacement(board, word, size, k == 0, random);
      if (!placement) complete = false;
      else board.Put(word, *placement), placements[order[k]] = *placement;
    }
    if (complete) {
      CentreOnGrid(placements, words, size);
      return placements;
    }
  }
  return std::nullopt;
}

// A single pass: a word that does not fit is skipped and not tried again, even if later words
// would give it something to cross. The result can therefore be shorter than `wanted`, or empty.
std::vector<std::pair<int, Placement>> LayOutFromPool(const std::vector<const Word*>& pool, int wanted, GridSize size,
                                                      Random& random) {
  Board board(size);
  std::vector<std::pair<int, Placement>> taken;
  for (size_t i = 0; i < pool.size() && static_cast<int>(taken.size()) < wanted; ++i) {
    auto placement = BestPlacement(board, *pool[i], size, taken.empty(), random);
    if (!placement) continue;
    board.Put(*pool[i], *placement);
    taken.emplace_back(static_cast<int>(i), *placement);
  }
  std::vector<Placement> placements;
  std::vector<const Word*> words;
  // CentreOnGrid wants placements and words as parallel lists, so the pairs are split here and the
  // moved placements written back below.
  for (const auto& [index, placement] : taken) placements.push_back(placement), words.push_back(pool[index]);
  CentreOnGrid(placements, words, size);
  for (size_t i = 0; i < taken.size(); ++i) taken[i].second = placements[i];
  return taken;
}

std::optional<std::vector<Placement>> LayOutRows(const std::vector<const Word*>& words, GridSize size, Language language) {
  if (words.empty() || static_cast<int>(words.size()) > size.rows) return std::nullopt;
  std::vector<Placement> placements;
  // Rounds down, so two words in five rows start at row 1, just as three do.
  const int top = (size.rows - static_cast<int>(words.size())) / 2;
  for (size_t i = 0; i < words.size(); ++i) {
    const int length = words[i]->Length();
    // Also guards the tables below, which end at length 9 and so serve grids of up to nine
    // columns.
    if (length > size.columns) return std::nullopt;
    // First columns (counted from the right, 1-based) that the board's half-cell shift centres.
    static constexpr int kPersianFirst[] = {0, 5, 5, 4, 3, 3, 2, 2, 1, 1};
    static constexpr int kEnglishFirst[] = {0, 5, 5, 6, 6, 7, 7, 8, 8, 9};
    const int first = language == Language::Persian ? kPersianFirst[length] : kEnglishFirst[length];
    // Turns a column counted from the right into one in reading order. Four letters start at 3 in
    // Persian and 6 in English, giving reading columns 2 and 3, yet both cover columns 3 to 6 from
    // the right.
    const int readingColumn = language == Language::Persian ? first - 1 : size.columns - first;
    placements.push_back({top + static_cast<int>(i), readingColumn, false});
  }
  return placements;
}

// With nine columns, the first letter at row 1, reading column 2 is 9 + 3 = 12 in Persian and 9 +
// 7 = 16 in English. The next letter along the row is 13 or 15.
int CellNumber(const Placement& placement, int letterIndex, int columns, Language language) {
  const int row = placement.row + (placement.down ? letterIndex : 0);
  const int readingColumn = placement.column + (placement.down ? 0 : letterIndex);
  const int fromRight = language == Language::Persian ? readingColumn + 1 : columns - readingColumn;
  return row * columns + fromRight;
}

// Numbers follow the letters of the word, so along a row they rise in Persian and fall in English,
// while a word going down steps by `columns` in both.
std::string CellList(const Placement& placement, int length, int columns, Language language) {
  std::string list;
  for (int i = 0; i < length; ++i) list += (i ? "," : "") + std::to_string(CellNumber(placement, i, columns, language));
  return list;
}

}  // namespace content
