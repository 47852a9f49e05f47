// Jelly levels: columns of letters whose reading line spells words; every tile is a letter
// of some accepted word in its column's place.
#pragma once

#include <map>
#include <string>

#include "Level_Scripts/JellyLevel.h"
#include "tools/levelgen/Lexicon.h"
#include "tools/levelgen/Random.h"

namespace content {

class JellyLevelMaker {
 public:
  explicit JellyLevelMaker(const Lexicon& lexicon) : lexicon_(lexicon) {}
  JellyLevel Make(int levelNumber, const std::string& id, Random& random);

 private:
  const Lexicon& lexicon_;
  std::map<std::string, int> wordUses_;
};

}  // namespace content
