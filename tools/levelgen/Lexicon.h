// The word lists a catalog is built from: crossword words, the full dictionary for extra
// words, meanings and themes, with letters turned into small ids for fast wheel tests.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/levelgen/Language.h"

namespace content {

// Maps each letter of the language to an id below 64, so a set of letters is one mask.
class Alphabet {
 public:
  explicit Alphabet(const std::vector<std::string>& letters);
  int IdOf(const std::string& letter) const;  // -1 when the letter is not in the alphabet
  const std::string& LetterOf(int id) const { return letters_[id]; }
  int Size() const { return static_cast<int>(letters_.size()); }

 private:
  std::vector<std::string> letters_;
  std::map<std::string, int> ids_;
};

struct Word {
  std::string text;
  std::vector<std::string> letters;
  std::vector<uint8_t> ids;
  uint64_t mask = 0;
  int Length() const { return static_cast<int>(letters.size()); }
};

// A multiset of letters, such as the letters of a wheel.
struct LetterCounts {
  std::array<uint8_t, 64> count{};
  uint64_t mask = 0;
  void Add(int id) { ++count[id]; mask |= uint64_t{1} << id; }
  bool CanForm(const Word& word) const;  // the word uses each letter at most as often as it is here
};
LetterCounts CountsOf(const std::vector<uint8_t>& ids);

struct Theme {
  std::string question;
  std::vector<Word> words;
};

struct Lexicon {
  Language language = Language::Persian;
  Alphabet alphabet{{}};
  std::vector<Word> common;                      // words a crossword may ask for
  std::vector<Word> full;                        // every dictionary word of 3 to 7 letters
  std::map<std::string, std::string> meanings;   // four-letter words with a meaning for the donut hints
  std::vector<Theme> themes;                     // bonza questions with their words
  std::set<std::string> excluded;                // obscene words and slurs: in no list at all
  std::set<std::string> unasked;                 // drink, drugs, violence: an extra word at most, never asked for

  bool MakeWord(const std::string& text, Word& word) const;  // false when a letter is outside the alphabet
};

struct Sources {
  std::filesystem::path wordsDir;            // content/words
  std::filesystem::path persianDictionary;   // hunspell fa_IR.dic
  std::filesystem::path englishDictionary;   // wamerican's american-english
  std::filesystem::path wordnetDir;          // WordNet's dict folder
};
Sources DefaultSources(const std::filesystem::path& contentDir);

Lexicon LoadPersian(const Sources& sources);  // throws std::runtime_error naming the bad file or word
Lexicon LoadEnglish(const Sources& sources);

}  // namespace content
