#include "cookie/WordText.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

// Length in bytes of the UTF-8 sequence starting with `lead`; stray bytes count as one.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<std::string> SplitLetters(std::string_view word) {
  std::vector<std::string> letters;
  for (size_t at = 0; at < word.size();) {
    size_t length = std::min(SequenceLength(static_cast<unsigned char>(word[at])), word.size() - at);
    letters.emplace_back(word.substr(at, length));
    at += length;
  }
  return letters;
}

int LetterCount(std::string_view word) {
  return static_cast<int>(std::count_if(word.begin(), word.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string RemoveSpaces(std::string_view word) {
  std::string result;
  std::copy_if(word.begin(), word.end(), std::back_inserter(result), [](char c) { return c != ' '; });
  return result;
}

std::vector<int> SplitCellNumbers(std::string_view cellNumbers) {
  std::vector<int> cells;
  while (!cellNumbers.empty()) {
    size_t comma = cellNumbers.find(',');
    std::string_view entry = cellNumbers.substr(0, comma);
    int cell = 0;
    auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), cell);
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
