// Rules that hold across a whole catalogue rather than within one level: no excluded word
// anywhere, asked words only from the common list and none asked too often, and no
// word-connect puzzle twice.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/levelgen/Lexicon.h"

namespace content {

// How often one catalogue may ask for the same word. Word-connect wheels share their short
// words, and the grid catalogues are long and made of four-letter or themed words only.
constexpr int kMostAskedWordConnect = 10;
constexpr int kMostAskedGrid = 12;
// A wheel that asks for this many words of one earlier level plays as that level again.
constexpr int kMostSharedWords = 2;

// The words a language's levels may hold, as content/words and the dictionaries give them.
struct WordPolicy {
  std::set<std::string> excluded;  // in no level at all
  std::set<std::string> unasked;   // an extra word at most
  std::set<std::string> common;    // the only words a level may ask for
  std::set<std::string> themed;    // bonza theme words, which bonza levels may ask for too
};
WordPolicy PolicyOf(const Lexicon& lexicon);

struct WordPolicies {
  WordPolicy persian, english;
  const WordPolicy& For(Language language) const { return language == Language::Persian ? persian : english; }
};
WordPolicies LoadWordPolicies(const Sources& sources);  // throws std::runtime_error naming a missing list

// What one level asks for and accepts.
struct LevelWords {
  std::string where;                  // "level 12 (f04-0013)"
  std::vector<std::string> asked;     // the words the level is solved with
  std::vector<std::string> accepted;  // every other word it takes
  std::vector<std::string> wheel;     // word-connect letters; empty for the grid modes
};

struct CatalogRule {
  int mostAsked = kMostAskedGrid;
  bool themed = false;     // bonza: theme words count as common
  bool wheels = false;     // word-connect: no puzzle twice
};

// (where, reason) for each fault, in level order.
std::vector<std::pair<std::string, std::string>> CheckCatalog(const std::vector<LevelWords>& levels, const WordPolicy* policy,
                                                              const CatalogRule& rule);

// The same letters in any order give the same key: the wheel a player sees.
std::string WheelKey(std::vector<std::string> letters);

// Remembers the word-connect puzzles of a catalogue so that none comes back.
class PuzzleMemory {
 public:
  // The earlier level this one repeats: the same wheel letters, or more than
  // kMostSharedWords of the words one earlier level asked for.
  std::optional<int> RepeatOf(const std::vector<std::string>& wheel, const std::vector<std::string>& asked) const;
  bool WheelUsed(const std::vector<std::string>& wheel) const;
  const std::vector<int>& LevelsAsking(const std::string& word) const;
  void Add(int level, const std::vector<std::string>& wheel, const std::vector<std::string>& asked);

 private:
  std::map<std::string, int> wheels_;                  // sorted letters -> the first level with them
  std::map<std::string, std::vector<int>> asking_;     // word -> the levels that asked for it
};

}  // namespace content
