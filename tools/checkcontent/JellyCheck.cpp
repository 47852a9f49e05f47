// The jelly record: every tile must be a letter of some accepted word in its column's place.
#include <algorithm>
#include <set>

#include "tools/checkcontent/CheckHelpers.h"
#include "tools/checkcontent/ContentCheck.h"
#include "tools/levelgen/Utf8.h"

namespace content {

using namespace check;

// Works in two stages: the shape of the columns first, then the words against the columns. The
// second stage starts only if the first found nothing.
std::vector<std::string> CheckJellyLevel(const JellyLevel& level) {
  std::vector<std::string> faults;
  const size_t columns = level.CharLists.size();
  if (columns < 2) faults.push_back("fewer than two columns");
  for (const auto& column : level.CharLists) {
    if (column.empty()) faults.push_back("an empty column");
    for (const auto& letter : column)
      if (!IsOneLetter(letter)) faults.push_back("tile " + Quote(letter) + " is not one letter");
  }
  if (level.KeyAnswers.empty()) faults.push_back("there are no key answers");
  if (!faults.empty()) return faults;

  // For each column, the letters that some fitting word takes from it.
  std::vector<std::set<std::string>> usable(columns);
  auto check = [&](const std::string& text) {
    const auto letters = SplitLetters(RemoveSpaces(text));
    if (letters.size() != columns) {
      faults.push_back("answer " + Quote(text) + " does not have one letter per column");
      return;
    }
    // The letters are recorded in a second loop, after the whole word has been found to fit. A
    // word that fails in column 3 must not vouch for the tiles it matched in columns 1 and 2.
    for (size_t c = 0; c < columns; ++c)
      if (std::find(level.CharLists[c].begin(), level.CharLists[c].end(), letters[c]) == level.CharLists[c].end()) {
        faults.push_back("answer " + Quote(text) + " needs " + Quote(letters[c]) + " in column " + std::to_string(c + 1));
        return;
      }
    for (size_t c = 0; c < columns; ++c) usable[c].insert(letters[c]);
  };
  // Key and dummy answers count alike: a tile is justified by a word from either list.
  for (const auto& word : level.KeyAnswers) check(word);
  for (const auto& word : level.DummyAnswers) check(word);
  for (size_t c = 0; c < columns; ++c)
    for (const auto& letter : level.CharLists[c])
      if (!usable[c].contains(letter))
        faults.push_back("tile " + Quote(letter) + " of column " + std::to_string(c + 1) + " is in no answer, so it can never turn correct");
  return faults;
}

}  // namespace content
