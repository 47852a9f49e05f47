/*
 * Parses and counts the small values inside level records, so that the checks can report a bad
 * value as a fault. Malformed letters or numbers give false instead of an exception.
 */
#include "tools/checkcontent/CheckHelpers.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "tools/levelgen/Utf8.h"

namespace content::check {

bool IsOneLetter(const std::string& text) {
  try {
    return SplitLetters(text).size() == 1 && text != " ";
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// False on anything that is not a comma-separated list of integers.
bool ParseNumbers(const std::string& list, std::vector<int>& numbers) {
  numbers.clear();
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');) {
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character it cannot use, so "5x" is caught by comparing the
    // end.
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return false;
    numbers.push_back(value);
  }
  return !numbers.empty();
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::map<std::string, int> CountLetters(const std::vector<std::string>& letters) {
  std::map<std::string, int> counts;
  for (const auto& letter : letters) ++counts[letter];
  return counts;
}

// The wheel is a copy to be used up; a letter it lacks starts at 0 and fails at -1.
bool Traceable(const std::vector<std::string>& word, std::map<std::string, int> wheel) {
  for (const auto& letter : word)
    if (--wheel[letter] < 0) return false;
  return true;
}

}  // namespace content::check
