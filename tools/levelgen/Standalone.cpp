#include "tools/levelgen/Standalone.h"

#include <regex>
#include <utility>

#include "tools/levelgen/Utf8.h"

namespace content {

namespace {

constexpr size_t kShortestStem = 3;  // letters; shorter "stems" are mostly words of their own ("کمان")

// Plurals and the pronoun endings, longest first so that "هایم" is tried before "م".
const char* const kPersianEndings[] = {"هایمان", "هایتان", "هایشان", "هایم", "هایت", "هایش", "هایی", "های", "ها",
                                       "یمان", "یتان", "یشان", "مان", "تان", "شان", "ان", "ات", "ام", "اش",
                                       "یم", "یت", "یش", "م", "ت", "ش"};

// WordNet's detachment rules: an ending and what replaces it in the dictionary form.
const std::pair<const char*, const char*> kEnglishEndings[] = {
    {"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"},
    {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}, {"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool PersianInflected(const std::string& word, const std::set<std::string>& dictionary) {
  // "بازیی" is "بازی" with the indefinite ending written as a second ی; the right spelling is
  // "بازی‌ای". After ا, آ or و a double ی is the proper adjective or verb ending ("دمایی").
  const auto letters = SplitLetters(word);
  if (letters.size() >= 3 && letters[letters.size() - 1] == "ی" && letters[letters.size() - 2] == "ی" &&
      letters[letters.size() - 3] != "ا" && letters[letters.size() - 3] != "آ" && letters[letters.size() - 3] != "و" &&
      dictionary.contains(word.substr(0, word.size() - std::string("ی").size())))
    return true;
  for (const char* ending : kPersianEndings) {
    if (!EndsWith(word, ending)) continue;
    const std::string stem = word.substr(0, word.size() - std::string(ending).size());
    if (SplitLetters(stem).size() >= kShortestStem && dictionary.contains(stem)) return true;
  }
  return false;
}

bool EnglishStandalone(const std::string& word, const WordNetIndex& index) {
  if (word.find_first_of("aeiouy") == std::string::npos) return false;
  static const std::regex roman("m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})");
  const auto counted = index.count.find(word);
  const bool common = counted != index.count.end() && counted->second >= kCommonEnglishCount;
  if (std::regex_match(word, roman) && !common) return false;
  if (index.lemmas.contains(word) || index.exceptions.contains(word)) return true;
  for (const auto& [ending, replacement] : kEnglishEndings)
    if (EndsWith(word, ending) && index.lemmas.contains(word.substr(0, word.size() - std::string(ending).size()) + replacement))
      return true;
  return false;
}

}  // namespace content
