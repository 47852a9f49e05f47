// The word-connect record: wheel, crossword cells and extra words.
#include <algorithm>
#include <set>

#include "tools/checkcontent/CheckHelpers.h"
#include "tools/checkcontent/ContentCheck.h"
#include "tools/levelgen/Utf8.h"

namespace content {

using namespace check;

namespace {

// Cells are numbered from 1, row by row: 1 to 9 are the first row, 10 to 18 the second.
constexpr int kCrosswordColumns = 9;

// One word on the board, where letters[i] belongs in cells[i]. The two vectors can differ in
// length until CheckCrosswordCells has compared them.
struct CrosswordWord {
  std::string text;
  std::vector<std::string> letters;
  std::vector<int> cells;
};

// Tests the count, then the range, then the direction, and stops at the first of these that fails,
// since each test relies on the one before.
void CheckCrosswordCells(const CrosswordWord& word, const tarvix::CookieLevel& level, Language language,
                         std::vector<std::string>& faults) {
  // A connected crossword has six rows, so 54 cells; separate rows have five, so 45.
  const int lastCell = kCrosswordColumns * (level.IsConnected ? 6 : 5);
  if (word.cells.size() != word.letters.size()) {
    faults.push_back("word " + Quote(word.text) + " has " + std::to_string(word.letters.size()) + " letters but " +
                     std::to_string(word.cells.size()) + " cells");
    return;
  }
  // Cell numbers rise in Persian reading order, so a Persian word along a row has cells such as 3,
  // 4, 5 and an English one 5, 4, 3.
  const int along = language == Language::Persian ? 1 : -1;
  for (size_t i = 0; i < word.cells.size(); ++i) {
    const int cell = word.cells[i];
    if (cell < 1 || cell > lastCell) {
      faults.push_back("word " + Quote(word.text) + " has cell " + std::to_string(cell) + " outside the board");
      return;
    }
  }
  // A single letter has no direction to check, and cells[1] below needs a second cell.
  if (word.cells.size() < 2) return;
  // The first two cells fix the step, and every later pair must repeat it. Down a column it is +9;
  // a word running upwards is a fault.
  const int step = word.cells[1] - word.cells[0];
  bool straight = step == kCrosswordColumns || step == along;
  for (size_t i = 1; i < word.cells.size() && straight; ++i) {
    const int previous = word.cells[i - 1], cell = word.cells[i];
    // The row test stops a word from wrapping round the edge: cells 9 and 10 differ by 1, but (9 -
    // 1) / 9 is 0 and (10 - 1) / 9 is 1. A column changes row at each step, so it skips this test.
    straight = cell - previous == step && (step == kCrosswordColumns || (previous - 1) / 9 == (cell - 1) / 9);
  }
  if (!straight) faults.push_back("word " + Quote(word.text) + " does not run along one row in reading order or down one column");
}

// Spreads out from the first word to every word that shares a cell with one already reached. Words
// that merely lie side by side do not count as joined.
bool Connected(const std::vector<CrosswordWord>& words) {
  if (words.empty()) return true;
  std::vector<bool> reached(words.size(), false);
  // The braces make a stack with one element, the index 0; parentheses would make an empty one.
  std::vector<size_t> stack{0};
  reached[0] = true;
  while (!stack.empty()) {
    const size_t current = stack.back();
    stack.pop_back();
    const std::set<int> cells(words[current].cells.begin(), words[current].cells.end());
    for (size_t other = 0; other < words.size(); ++other) {
      // A word is marked when it is pushed, so it enters the stack at most once and the loop ends.
      if (reached[other]) continue;
      for (int cell : words[other].cells)
        if (cells.contains(cell)) { reached[other] = true, stack.push_back(other); break; }
    }
  }
  return std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
}

}  // namespace

// Works in two stages: faults in the shape of the record are returned at once, and only a record
// without them has its words, cells and extra words checked, with those faults gathered together.
std::vector<std::string> CheckCookieLevel(const tarvix::CookieLevel& level, Language language, ExtraWords extras) {
  std::vector<std::string> faults;
  for (const auto& letter : level.Letters)
    if (!IsOneLetter(letter)) faults.push_back("wheel entry " + Quote(letter) + " is not one letter");
  if (level.Letters.size() < 2) faults.push_back("the wheel has fewer than two letters");
  if (level.Answers.empty()) faults.push_back("there are no answers");
  if (level.Answers.size() != level.AnswersCellNumbers.size()) faults.push_back("Answers and AnswersCellNumbers differ in length");
  if (level.KeyAnswers.size() != level.KeyAnswersCellNumbers.size())
    faults.push_back("KeyAnswers and KeyAnswersCellNumbers differ in length");
  // collect reads one cell list for each word by index, so lists of unequal length must not get
  // past here.
  if (!faults.empty()) return faults;

  const auto wheel = CountLetters(level.Letters);
  std::vector<CrosswordWord> words;
  // Spaces take no cell, so they go before the word is split. A word with a malformed cell list is
  // still added, so that its letters are checked too.
  auto collect = [&](const std::vector<std::string>& texts, const std::vector<std::string>& cellLists) {
    for (size_t i = 0; i < texts.size(); ++i) {
      CrosswordWord word{RemoveSpaces(texts[i]), {}, {}};
      word.letters = SplitLetters(word.text);
      if (!ParseNumbers(cellLists[i], word.cells)) faults.push_back("word " + Quote(word.text) + " has a malformed cell list");
      words.push_back(std::move(word));
    }
  };
  collect(level.Answers, level.AnswersCellNumbers);
  collect(level.KeyAnswers, level.KeyAnswersCellNumbers);

  // Holds answers and key words together, so a word that appears once in each list is reported as
  // a duplicate.
  std::set<std::string> crossword;
  std::map<int, std::string> cellLetters;
  for (const auto& word : words) {
    if (!crossword.insert(word.text).second) faults.push_back("word " + Quote(word.text) + " is on the crossword twice");
    if (!Traceable(word.letters, wheel)) faults.push_back("word " + Quote(word.text) + " cannot be traced from the wheel letters");
    CheckCrosswordCells(word, level, language, faults);
    // CheckCrosswordCells reports a differing count but does not stop this loop, so both lengths
    // bound the index.
    for (size_t i = 0; i < word.cells.size() && i < word.letters.size(); ++i) {
      // The first word to use a cell sets its letter. A later word with the same letter there is a
      // proper crossing; another letter is a fault.
      auto [it, added] = cellLetters.try_emplace(word.cells[i], word.letters[i]);
      if (!added && it->second != word.letters[i])
        faults.push_back("cell " + std::to_string(word.cells[i]) + " holds both " + Quote(it->second) + " and " +
                         Quote(word.letters[i]));
    }
  }
  if (level.IsConnected && !Connected(words)) faults.push_back("the crossword is marked connected but falls apart");

  std::set<std::string> listed;
  for (const auto& text : level.DummyAnswers) {
    const std::string word = RemoveSpaces(text);
    if (!Traceable(SplitLetters(word), wheel)) faults.push_back("extra word " + Quote(word) + " cannot be traced from the wheel letters");
    if (extras == ExtraWords::OffTheCrossword && crossword.contains(word))
      faults.push_back("extra word " + Quote(word) + " is also a crossword word");
    if (!listed.insert(word).second) faults.push_back("extra word " + Quote(word) + " is listed twice");
  }
  // Needs the finished listed set, so it follows the loop over the extra words.
  if (extras == ExtraWords::EveryWord)
    for (const auto& word : crossword)
      if (!listed.contains(word)) faults.push_back("crossword word " + Quote(word) + " is not among the extra words, so a match would not score it");
  return faults;
}

}  // namespace content
