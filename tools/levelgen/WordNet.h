// WordNet's dictionary files: how often each lemma's senses occur, and the gloss and
// lexicographer file (its topic: animals, food, ...) of its most frequent sense.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace content {

// A common English word is one whose senses WordNet's tagged corpus counts this often.
constexpr int kCommonEnglishCount = 10;

struct Sense {
  char pos = 'n';  // n, v, a or r: which data file holds it
  long offset = 0;
  int count = 0;
};

struct WordNetIndex {
  std::map<std::string, int> count;    // tagged occurrences of all the lemma's senses
  std::map<std::string, Sense> first;  // the lemma's most frequent sense
  std::set<std::string> exceptions;    // irregular forms ("geese", "taken") that the *.exc files list
};
WordNetIndex ReadWordNetIndex(const std::filesystem::path& dir);

struct Synset {
  int lexFile = -1;
  std::string gloss;  // the definition, without the examples
};

class WordNetData {
 public:
  explicit WordNetData(const std::filesystem::path& dir);
  Synset Read(const Sense& sense);

 private:
  std::ifstream noun_, verb_, adj_, adv_;
};

}  // namespace content
