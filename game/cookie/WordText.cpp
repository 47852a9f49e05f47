/*
 * Cuts words into code points and comma-separated lists into cell numbers, and looks words up in a
 * list. The functions keep no state.
 */
#include "cookie/WordText.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/text/utf8.h"

namespace tarvix {

std::vector<std::string> SplitLetters(std::string_view word) {
  std::vector<std::string> letters;
  for (char32_t point : engine::DecodeUtf8(word)) letters.push_back(engine::EncodeUtf8(std::u32string_view(&point, 1)));
  return letters;
}

int LetterCount(std::string_view word) {
  return static_cast<int>(engine::CountCodePoints(word));
}

std::vector<int> SplitCellNumbers(std::string_view cellNumbers) {
  std::vector<int> cells;
  // Each pass takes the text before the first comma: "12,13" gives 12 and leaves "13", whose
  // missing comma makes it the last entry.
  while (!cellNumbers.empty()) {
    size_t comma = cellNumbers.find(',');
    std::string_view entry = cellNumbers.substr(0, comma);
    int cell = 0;
    auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), cell);
    // from_chars stops at the first character that does not fit, so the end check rejects "12x",
    // while the error check catches an empty entry or a number too large for int.
    if (error != std::errc() || end != entry.data() + entry.size())
      throw std::invalid_argument("not a cell number: \"" + std::string(entry) + "\"");
    cells.push_back(cell);
    cellNumbers = comma == std::string_view::npos ? std::string_view() : cellNumbers.substr(comma + 1);
  }
  return cells;
}

bool Contains(const std::vector<std::string>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace tarvix
