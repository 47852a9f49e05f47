// WordNet's dictionary files: which lemmas it knows and how often their senses occur.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace content {

// A common English word is one whose senses WordNet's tagged corpus counts this often.
constexpr int kCommonEnglishCount = 10;

struct WordNetIndex {
  std::map<std::string, int> count;    // tagged occurrences of all the lemma's senses
  std::set<std::string> lemmas;        // every word the index files list
  std::set<std::string> exceptions;    // irregular forms ("geese", "taken") that the *.exc files list
};
WordNetIndex ReadWordNetIndex(const std::filesystem::path& dir);

}  // namespace content
