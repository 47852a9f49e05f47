// Small text helpers of the word-connect mode: letters of a word and cell lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvix {

// The letters of a UTF-8 word, one code point each (Persian letters are several bytes).
std::vector<std::string> SplitLetters(std::string_view word);

// Number of letters of a UTF-8 word.
int LetterCount(std::string_view word);

// "12,13,14" -> {12, 13, 14}; an empty text gives no cell. Throws std::invalid_argument on an
// entry that is not a decimal number, so a malformed level fails loudly when it is loaded.
std::vector<int> SplitCellNumbers(std::string_view cellNumbers);

// Whether `list` holds `word`, compared by exact character equality.
bool Contains(const std::vector<std::string>& list, std::string_view word);

}  // namespace tarvix
