// Word-connect levels: a wheel holding the letters of one base word, crossword words from the
// common list, harder key words, and every other dictionary word the wheel can make as an
// extra word. No wheel comes back within a catalogue, and no word is asked for too often.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"
#include "tools/checkcontent/CatalogCheck.h"
#include "tools/checkcontent/ContentCheck.h"
#include "tools/levelgen/Lexicon.h"
#include "tools/levelgen/Random.h"

namespace content {

// What the difficulty curve asks of one level.
struct CookieShape {
  int letters = 3;
  int words = 2;   // crossword words in all, key words included
  int keys = 0;
  bool connected = false;
};
CookieShape CookieShapeFor(int levelNumber);

// A level whose content is named elsewhere (the tutorial talks about it).
struct CookieRequirement {
  std::string base;                  // its letters are on the wheel
  std::vector<std::string> answers;  // must be among the answers
  std::vector<std::string> keys;     // must be among the key answers
  std::optional<bool> connected;
  bool onlyNamedWords = false;       // the crossword holds the named words and nothing else
};

class CookieLevelMaker {
 public:
  CookieLevelMaker(const Lexicon& lexicon, std::string idPrefix, ExtraWords extras = ExtraWords::OffTheCrossword);

  // Keeps the wheel of a level named elsewhere (the letters of `base`) for that level alone.
  void Reserve(const std::string& base);

  // A level that has passed the content check; throws when none could be made.
  tarvix::CookieLevel Make(int levelNumber, const CookieShape& shape, Random& random, const CookieRequirement* requirement = nullptr);

 private:
  std::optional<tarvix::CookieLevel> TryWheel(int levelNumber, const CookieShape& shape, const std::vector<uint8_t>& wheel,
                                      const Word& base, const CookieRequirement* requirement, int leastWords,
                                      Random& random) const;
  std::vector<uint8_t> WheelFrom(const Word& base, int size, Random& random) const;
  std::vector<const Word*> BasesFor(int letters, Random& random);
  const Word& Require(const std::string& text) const;
  std::vector<std::string> LettersOf(const std::vector<uint8_t>& ids) const;

  const Lexicon& lexicon_;
  std::string idPrefix_;
  ExtraWords extras_;
  std::vector<int> letterFrequency_;                 // letters per dictionary word, for judging how hard a word is
  std::map<std::string, const Word*> common_;        // the common list by text
  std::map<const Word*, int> asked_;                 // how often this catalogue has asked for each word
  PuzzleMemory puzzles_;
  std::set<std::string> reserved_;                   // wheel keys of the named levels
  std::map<int, std::vector<const Word*>> spareBases_;  // by length: other dictionary words, richest wheels first
};

std::string LevelId(const std::string& prefix, int levelNumber);  // "f04-0001" for level 0

}  // namespace content
