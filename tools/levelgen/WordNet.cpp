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
  // cntlist.rev has no offsets; the index files list each lemma's senses, most frequent first.
  for (const auto& [pos, name] : {std::pair{'n', "index.noun"}, {'v', "index.verb"}, {'a', "index.adj"}, {'r', "index.adv"}}) {
    for (const auto& line : ReadLines(dir / name)) {
      auto fields = SplitSpaces(line);
      // The licence at the top of each file is indented text, which the trimmed lines no longer show.
      if (fields.size() < 6 || fields[1].size() != 1 || !std::isdigit(static_cast<unsigned char>(fields[2][0]))) continue;
      const int synsets = std::stoi(fields[2]), pointers = std::stoi(fields[3]);
      const int tagged = std::stoi(fields[5 + pointers]);
      const size_t firstOffset = 6 + pointers;
      if (synsets < 1 || firstOffset >= fields.size()) continue;
      Sense sense{pos, std::stol(fields[firstOffset]), tagged};
      auto [it, added] = index.first.try_emplace(fields[0], sense);
      if (!added && tagged > it->second.count) it->second = sense;
    }
  }
  for (const char* name : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"})
    for (const auto& line : ReadLines(dir / name)) index.exceptions.insert(line.substr(0, line.find(' ')));
  return index;
}

WordNetData::WordNetData(const std::filesystem::path& dir)
    : noun_(OpenOrThrow(dir / "data.noun")), verb_(OpenOrThrow(dir / "data.verb")),
      adj_(OpenOrThrow(dir / "data.adj")), adv_(OpenOrThrow(dir / "data.adv")) {}

// The data files are addressed by byte offset, so one seek finds a synset.
Synset WordNetData::Read(const Sense& sense) {
  std::ifstream& in = sense.pos == 'n' ? noun_ : sense.pos == 'v' ? verb_ : sense.pos == 'a' ? adj_ : adv_;
  in.clear();
  in.seekg(sense.offset);
  std::string line;
  std::getline(in, line);
  auto fields = SplitSpaces(line.substr(0, 40));
  Synset synset;
  if (fields.size() > 1) synset.lexFile = std::stoi(fields[1]);
  if (size_t bar = line.find(" | "); bar != std::string::npos) {
    std::string gloss = line.substr(bar + 3);
    synset.gloss = Trim(gloss.substr(0, gloss.find(';')));
  }
  return synset;
}

}  // namespace content
