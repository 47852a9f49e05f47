#include "tools/levelgen/WordNet.h"

#include <cctype>

#include "tools/levelgen/WordFiles.h"

namespace content {

WordNetIndex ReadWordNetIndex(const std::filesystem::path& dir) {
  WordNetIndex index;
  for (const auto& line : ReadLines(dir / "cntlist.rev")) {
    auto fields = SplitSpaces(line);
    if (fields.size() == 3) index.count[fields[0].substr(0, fields[0].find('%'))] += std::stoi(fields[2]);
  }
  for (const char* name : {"index.noun", "index.verb", "index.adj", "index.adv"}) {
    for (const auto& line : ReadLines(dir / name)) {
      auto fields = SplitSpaces(line);
      // The licence at the top of each file is indented text, which the trimmed lines no longer show.
      if (fields.size() < 6 || fields[1].size() != 1 || !std::isdigit(static_cast<unsigned char>(fields[2][0]))) continue;
      index.lemmas.insert(fields[0]);
    }
  }
  for (const char* name : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"})
    for (const auto& line : ReadLines(dir / name)) index.exceptions.insert(line.substr(0, line.find(' ')));
  return index;
}

}  // namespace content
